import QtQuick
import Orvinta.Foundation

// A full-width button of the guide's in-window question: plain, prominent
// (the answer Return would choose) or destructive (red text).
Rectangle {
    id: button

    property string label
    property bool prominent
    property bool destructive

    signal clicked()

    implicitHeight: 30
    radius: 7
    color: prominent ? Color.accent : Color.controlFill
    border.width: prominent ? 0 : 1
    border.color: Color.controlBorder

    Text {
        anchors.centerIn: parent
        text: button.label
        textFormat: Text.PlainText
        color: button.prominent ? Color.inkOnAccent
             : button.destructive ? Qt.rgba(1.0, 0.231, 0.188, 1)
             : Color.primaryText
        font.pixelSize: 13
        font.weight: Font.Medium
    }
    TapHandler { onTapped: button.clicked() }
    FocusRing {
        radius: button.radius
        onActivated: button.clicked()
    }
}
