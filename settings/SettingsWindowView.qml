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
    // The keys nothing inside took end here: Escape (after a menu or an armed
    // recorder had its turn) and Ctrl+W close the window.
    focus: true
    Keys.onPressed: (event) => {
        const mods = event.modifiers & ~Qt.KeypadModifier
        if ((event.key === Qt.Key_Escape && mods === Qt.NoModifier)
                || (event.key === Qt.Key_W && mods === Qt.ControlModifier)) {
            event.accepted = true
            view.windowModel.requestClose()
        }
    }

    // The sidebar's entries, each carrying what its row needs. They do not
    // follow the selection: rebuilt, the rows would lose the keyboard focus.
    readonly property var sidebarEntries: {
        const list = []
        const sections = view.windowModel.sections
        for (let i = 0; i < sections.length; ++i)
            list.push({ title: sections[i].title, icon: sections[i].icon, index: i, owner: view.windowModel })
        return list
    }

    // Only the selected page exists, built afresh each time it is chosen.
    function loadPage() {
        flick.contentY = 0
        switch (view.windowModel.selectedIndex) {
        case 0: pageLoader.setSource("sections/GeneralSection.qml", { model: view.general }); break
        case 1: pageLoader.setSource("sections/HotkeySection.qml", { model: view.hotkey }); break
        case 2: pageLoader.setSource("sections/LanguageSection.qml", { model: view.language }); break
        case 3: pageLoader.setSource("sections/AICleanupSection.qml", { model: view.ai }); break
        default: pageLoader.setSource("sections/PrivacySection.qml", {}); break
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
                    isSelected: modelData.index === modelData.owner.selectedIndex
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
    // Above every page while the settings cannot be saved: each change then
    // lasts only until the app quits, which the user must not learn at the
    // next start.
    Rectangle {
        id: saveNotice
        objectName: "saveWarning"
        visible: view.windowModel.saveWarning.length > 0
        x: sidebar.width
        width: view.width - sidebar.width
        height: visible ? saveText.height + 20 : 0
        color: Color.tinted(Color.warn, 0.10)
        SymbolIcon {
            id: saveIcon
            x: 28
            y: saveText.y + 1
            name: "exclamationmark.triangle"
            pointSize: 11
            color: Color.warn
        }
        Text {
            id: saveText
            x: saveIcon.x + saveIcon.width + 8
            y: 10
            width: saveNotice.width - saveText.x - 28
            text: view.windowModel.saveWarning
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: 12
            color: Color.primaryText
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Color.tinted(Color.warn, 0.35)
        }
    }
    Flickable {
        id: flick
        objectName: "pageScroll"
        x: sidebar.width
        y: saveNotice.height
        width: view.width - sidebar.width
        height: view.height - saveNotice.height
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
            // A control of the page that goes while it has the keys (Clear,
            // a switch disabled, a row hidden) hands them to its nearest
            // neighbour on the page (FocusKeeper).
            readonly property bool focusHandsOnNearest: true
            x: 28
            y: 24
            width: flick.width - 56
        }
    }
}
