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
        onClicked: menu.popup(select, 0, select.height + 2)
    }
    // One entry per option, carrying what its menu item shows and whom it
    // tells, so the items need nothing from outside their own entry.
    readonly property var entries: {
        const list = []
        for (let i = 0; i < select.options.length; ++i) {
            list.push({ text: select.options[i], index: i, owner: select,
                        checked: i === select.currentIndex,
                        enabled: select.enabledOptions.length === 0 || select.enabledOptions[i] === true })
        }
        return list
    }
    Menu {
        id: menu
        Repeater {
            model: select.entries
            MenuItem {
                required property var modelData
                text: modelData.text
                checkable: true
                checked: modelData.checked
                enabled: modelData.enabled
                onTriggered: modelData.owner.chosen(modelData.index)
            }
        }
    }
}
