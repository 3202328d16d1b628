import QtQuick
import Orvinta.Foundation

// A one-line text entry in the settings' look. Enter hands the text over;
// the window's common focus ring shows where the keyboard is.
Rectangle {
    id: field
    property alias text: input.text
    property string placeholder: ""
    signal accepted()
    implicitWidth: 210
    implicitHeight: 24
    radius: 5
    color: Color.controlFill
    border.width: 1
    border.color: Color.controlBorder

    TextInput {
        id: input
        objectName: "input"
        x: 8
        width: field.width - 16
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        activeFocusOnTab: true
        selectByMouse: true
        font.pixelSize: 12
        color: Color.primaryText
        selectionColor: Color.accent
        selectedTextColor: Color.inkOnAccent
        onAccepted: field.accepted()
    }
    Text {
        x: input.x
        width: input.width
        anchors.verticalCenter: parent.verticalCenter
        visible: input.text.length === 0
        text: field.placeholder
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 12
        color: Color.tertiaryText
    }
    FocusRing {
        radius: 5
        takesKeys: false
        shownFocus: input.activeFocus
    }
}
