import QtQuick
import Orvinta.Foundation
import Orvinta.Settings

// The shortcut recorder as the pages show it: a rounded field with its prompt.
HotkeyRecorder {
    id: field

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: field.armed ? Qt.rgba(Color.accent.r, Color.accent.g, Color.accent.b, 0.3) : SettingsTone.controlFill
        border.width: 1
        border.color: SettingsTone.controlBorder
    }
    Text {
        anchors.centerIn: parent
        // Narrow fields cut a long translation short rather than spill over.
        width: Math.min(implicitWidth, field.width - 8)
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        text: field.armed
              //% "Press a shortcut…"
              ? qsTrId("settings.recorder.armed")
              //% "Click to record"
              : qsTrId("settings.recorder.idle")
        font.pixelSize: 12
        color: SettingsTone.secondaryText
    }
}
