import QtQuick
import Orvinta.Foundation

// A small bordered button.
Rectangle {
    id: button
    required property string text
    signal clicked()
    implicitWidth: label.implicitWidth + 16
    implicitHeight: 22
    radius: 5
    color: Color.controlFill
    border.width: 1
    border.color: Color.controlBorder
    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        font.pixelSize: 12
        color: Color.primaryText
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
    FocusRing {
        radius: button.radius
        onActivated: button.clicked()
    }
}
