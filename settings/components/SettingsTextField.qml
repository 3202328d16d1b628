import QtQuick
import Orvinta.Foundation

// A one-line text entry in the settings' look. It shows `value` (what is in
// use) until the user types; the edit then stays, whatever else changes,
// until the page takes it (and calls revert()) or Escape puts the value back.
// Enter hands the text over; the window's common focus ring shows where the
// keyboard is.
Rectangle {
    id: field
    property string value: ""
    // What the entry holds: the value, or the user's edit of it.
    readonly property alias text: input.text
    readonly property bool edited: input.text !== field.value
    property string placeholder: ""
    signal accepted()
    implicitWidth: 210
    implicitHeight: 24
    radius: 5
    color: Color.controlFill
    border.width: 1
    border.color: Color.controlBorder

    function revert() {
        input.text = field.value
    }
    onValueChanged: field.revert()
    Component.onCompleted: field.revert()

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
        // Escape first drops an edit; with none, it closes the window as
        // everywhere else.
        Keys.onEscapePressed: (event) => {
            if (field.edited)
                field.revert()
            else
                event.accepted = false
        }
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
