import QtQuick
import Orvinta.Foundation

// A capsule showing on or off; it has no action of its own.
Rectangle {
    id: pill
    required property bool on

    implicitWidth: 30
    implicitHeight: 18
    radius: 9
    color: pill.on ? Color.accent : Color.controlFill
    border.width: 1
    border.color: pill.on ? "transparent" : Color.hairline
    Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }

    Rectangle {
        width: 14
        height: 14
        radius: 7
        y: 2
        x: pill.on ? pill.width - 16 : 2
        color: pill.on ? Qt.rgba(0.02, 0.07, 0.05, 1) : Color.iconGrey
        Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
    }
}
