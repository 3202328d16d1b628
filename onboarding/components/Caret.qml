import QtQuick
import Orvinta.Onboarding

// The text cursor after a typed text: a thin bar that blinks each half
// second while on screen.
Rectangle {
    id: caret

    implicitWidth: 1
    implicitHeight: 14
    opacity: blink.on ? 1 : 0

    OnScreen { id: screen }
    CaretBlink {
        id: blink
        active: screen.shown
    }
}
