import QtQuick
import Orvinta.Foundation
import Orvinta.Onboarding

// A small accent dot that pulses while a recording runs: full, then faint,
// then full again, every 1.2 s while on screen; a new dot starts at full.
Rectangle {
    id: dot

    implicitWidth: 10
    implicitHeight: 10
    radius: 5
    color: Color.accent

    OnScreen { id: screen }

    SequentialAnimation on opacity {
        running: screen.shown
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 0.3; duration: 600; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 0.3; to: 1; duration: 600; easing.type: Easing.InOutQuad }
    }
}
