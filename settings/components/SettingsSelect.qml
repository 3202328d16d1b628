import QtQuick
import QtQuick.Controls.Basic
import Orvinta.Foundation

// A drop-down choice: the field shows the current option; the menu lists
// every option, the current one checked, disabled ones dimmed.
Item {
    id: select
    required property var options
    required property int currentIndex
    // One flag per option; every option is enabled when empty.
    property var enabledOptions: []
    property real minWidth: 120
    signal chosen(int index)

    readonly property string currentText: select.currentIndex >= 0 && select.currentIndex < select.options.length
                                          ? select.options[select.currentIndex] : ""
    implicitWidth: Math.max(select.minWidth, field.implicitWidth + 20)
    implicitHeight: field.implicitHeight + 10

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Color.tinted(Color.controlFill, 0.5)
        border.width: 1
        border.color: Color.divider
    }
    Row {
        id: field
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: select.currentText
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Color.secondaryText
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.down"
            pointSize: 10
            color: Color.tertiaryText
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: select.open()
    }
    FocusRing {
        id: ring
        radius: 6
        onActivated: select.open()
    }

    // Opens the menu with the current option highlighted, so the arrow keys
    // start from it.
    function open() {
        menu.popup(select, 0, select.height + 2)
        menu.currentIndex = select.currentIndex
        // The keys reach the list (and its arrows) from the entry that has
        // the focus, or from the list when the current entry is disabled.
        menu.contentItem.forceActiveFocus(Qt.PopupFocusReason)
        const current = menu.itemAt(menu.currentIndex)
        if (current && current.enabled)
            current.forceActiveFocus(Qt.PopupFocusReason)
    }

    // One entry per option, carrying what its menu item shows and whom it
    // tells, so the items need nothing from outside their own entry. The
    // entries do not follow the current option: rebuilt, they would destroy
    // the item being triggered before the menu could close.
    readonly property var entries: {
        const list = []
        for (let i = 0; i < select.options.length; ++i) {
            list.push({ text: select.options[i], index: i, owner: select,
                        enabled: select.enabledOptions.length === 0 || select.enabledOptions[i] === true })
        }
        return list
    }
    // The open menu is taller than the room it has: its list scrolls and
    // its bar stays drawn, in a lane of its own beside the texts.
    readonly property bool menuScrolls: menu.contentHeight > menu.availableHeight + 1
    readonly property real barLane: 10
    Menu {
        id: menu
        // A menu opened from the keyboard hands the focus back to the field.
        property bool refocus: false
        onAboutToShow: menu.refocus = ring.activeFocus
        onClosed: if (menu.refocus) ring.forceActiveFocus(Qt.PopupFocusReason)

        // As wide as its longest entry, never narrower than the field, and
        // inside the window: a long translation such as the two Chinese
        // scripts' names must be read whole to be told apart.
        readonly property real widest: {
            let widest = 0
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                if (item)
                    widest = Math.max(widest, item.implicitWidth)
            }
            return widest
        }
        readonly property real room: select.Window.window ? select.Window.window.width - menu.leftMargin
                                                             - menu.rightMargin : 100000
        margins: 8
        // The style's own colours stay light in a dark window: the menu
        // takes the app's scheme like the field it opens from.
        palette.window: Color.surface
        palette.dark: Color.controlBorder
        palette.light: Color.controlFill
        palette.midlight: Color.controlBorder
        palette.active.windowText: Color.primaryText
        palette.inactive.windowText: Color.primaryText
        palette.disabled.windowText: Color.tertiaryText
        width: Math.min(Math.max(select.width, menu.widest + menu.leftPadding + menu.rightPadding), menu.room)

        contentItem: ListView {
            objectName: "selectMenuList"
            implicitHeight: contentHeight
            model: menu.contentModel
            interactive: select.menuScrolls
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: menu.currentIndex
            ScrollBar.vertical: ScrollBar {
                policy: select.menuScrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
            // The arrows move to the next entry that can be chosen: a
            // disabled one highlighted would take Enter and do nothing.
            Keys.onUpPressed: (event) => { event.accepted = true; menu.step(-1) }
            Keys.onDownPressed: (event) => { event.accepted = true; menu.step(1) }
        }

        function step(delta) {
            for (let i = menu.currentIndex + delta; i >= 0 && i < menu.count; i += delta) {
                const item = menu.itemAt(i)
                if (item && item.enabled) {
                    menu.currentIndex = i
                    return
                }
            }
        }

        Repeater {
            model: select.entries
            MenuItem {
                id: entry
                required property var modelData
                readonly property bool current: entry.modelData.index === entry.modelData.owner.currentIndex
                text: entry.modelData.text
                checkable: true
                checked: entry.current
                enabled: entry.modelData.enabled
                // The scroll bar has a lane of its own beside the texts.
                rightPadding: entry.padding + (entry.modelData.owner.menuScrolls ? entry.modelData.owner.barLane : 0)
                onTriggered: {
                    // A click toggles the item; the check shows the current
                    // option, whatever the owner made of the choice.
                    entry.checked = Qt.binding(() => entry.current)
                    entry.modelData.owner.chosen(entry.modelData.index)
                }
            }
        }
    }
}
