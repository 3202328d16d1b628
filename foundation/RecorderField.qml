import QtQuick
import Orvinta.Foundation

// The shortcut recorder as the pages show it: a rounded field with its prompt.
HotkeyRecorder {
    id: field
    implicitWidth: prompt.implicitWidth + 16

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: field.armed ? Color.tinted(Color.accent, 0.3) : Color.controlFill
        border.width: 1
        border.color: Color.controlBorder
    }
    Text {
        id: prompt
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
        color: Color.secondaryText
    }
    FocusRing {
        takesKeys: false
        shownFocus: field.activeFocus
    }
}
