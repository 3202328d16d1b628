import QtQuick
import Orvinta.Foundation

// An on/off switch in the shape of a pill. A click asks for the opposite
// value through toggled(); the owner decides, and `checked` shows what it
// decided. A switch that is not `interactive` only shows its state: the row
// around it takes the click and dims it.
Item {
    id: sw
    required property bool checked
    property bool interactive: true
    signal toggled(bool on)
    implicitWidth: 32
    implicitHeight: 18
    opacity: sw.enabled || !sw.interactive ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: sw.checked ? Color.accent : Color.controlFill
        border.width: 1
        border.color: sw.checked ? "transparent" : Color.controlBorder
        Behavior on color {
            enabled: sw.visible
            ColorAnimation { duration: 150; easing.type: Easing.OutQuad }
        }
    }
    Rectangle {
        width: 14
        height: 14
        radius: 7
        y: 2
        x: sw.checked ? sw.width - width - 2 : 2
        color: sw.checked ? Color.inkOnAccent : Color.secondaryText
        Behavior on x {
            enabled: sw.visible
            NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: sw.enabled && sw.interactive
        cursorShape: Qt.PointingHandCursor
        onClicked: sw.toggled(!sw.checked)
    }
    FocusRing {
        enabled: sw.interactive
        radius: sw.height / 2
        onActivated: sw.toggled(!sw.checked)
    }
}
