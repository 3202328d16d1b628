import QtQuick
import QtQuick.Controls.Basic
import Orvinta.Foundation
import Orvinta.Settings

// The settings window: the sidebar of pages and the scrolling page shown.
Rectangle {
    id: view
    required property SettingsWindowModel windowModel
    required property GeneralSectionModel general
    required property HotkeySectionModel hotkey
    required property LanguageSectionModel language
    required property AICleanupSectionModel ai
    width: 720
    height: 520
    color: Color.windowBackground

    // The sidebar's entries, each carrying what its row needs.
    readonly property var sidebarEntries: {
        const list = []
        const sections = view.windowModel.sections
        for (let i = 0; i < sections.length; ++i) {
            list.push({ title: sections[i].title, icon: sections[i].icon, index: i, owner: view.windowModel,
                        selected: i === view.windowModel.selectedIndex })
        }
        return list
    }

    // Only the selected page exists, built afresh each time it is chosen.
    function loadPage() {
        flick.contentY = 0
        switch (view.windowModel.selectedIndex) {
        case 0: pageLoader.setSource("GeneralSection.qml", { model: view.general }); break
        case 1: pageLoader.setSource("HotkeySection.qml", { model: view.hotkey }); break
        case 2: pageLoader.setSource("LanguageSection.qml", { model: view.language }); break
        case 3: pageLoader.setSource("AICleanupSection.qml", { model: view.ai }); break
        default: pageLoader.setSource("PrivacySection.qml", {}); break
        }
    }
    Component.onCompleted: view.loadPage()
    Connections {
        target: view.windowModel
        function onSelectionChanged() { view.loadPage() }
    }

    Rectangle {
        id: sidebar
        width: 200
        height: view.height
        color: Color.surface
        Column {
            x: 8
            y: 10
            width: sidebar.width - 16
            spacing: 2
            Repeater {
                model: view.sidebarEntries
                SettingsSidebarItem {
                    required property var modelData
                    width: parent.width
                    icon: modelData.icon
                    label: modelData.title
                    isSelected: modelData.selected
                    onClicked: modelData.owner.select(modelData.index)
                }
            }
        }
        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Color.divider
        }
    }
    Flickable {
        id: flick
        objectName: "pageScroll"
        x: sidebar.width
        width: view.width - sidebar.width
        height: view.height
        clip: true
        contentWidth: width
        contentHeight: pageLoader.height + 24 + 28
        boundsBehavior: Flickable.StopAtBounds
        // A page longer than the window shows that it scrolls.
        ScrollBar.vertical: ScrollBar {
            policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }
        Loader {
            id: pageLoader
            objectName: "page"
            x: 28
            y: 24
            width: flick.width - 56
        }
    }
}
