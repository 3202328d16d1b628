import QtQuick
import Orvinta.Foundation

// An on/off switch: a click asks for the opposite value through toggled();
// the owner decides, and `checked` shows what it decided.
Item {
    id: sw
    required property bool checked
    signal toggled(bool on)
    implicitWidth: 32
    implicitHeight: 18
    opacity: sw.enabled ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: sw.checked ? Color.accent : SettingsTone.controlFill
        border.width: 1
        border.color: sw.checked ? "transparent" : SettingsTone.controlBorder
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
        color: sw.checked ? SettingsTone.inkOnAccent : SettingsTone.secondaryText
        Behavior on x {
            enabled: sw.visible
            NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: sw.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: sw.toggled(!sw.checked)
    }
}
