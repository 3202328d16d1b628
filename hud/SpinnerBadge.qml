import QtQuick
import Orvinta.Foundation
import Orvinta.Hud

// The working badge: a third of a circle turning on a faint track.
Item {
    id: spinner

    implicitWidth: 28
    implicitHeight: 28

    // The outline turns once in 900 ms; each badge starts from the beginning.
    Beat {
        id: turn
        period: 900
        target: arc
        turns: true
    }

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: Color.white(0.08)
    }

    Canvas {
        id: arc
        anchors.centerIn: parent
        width: 18
        height: 18
        // Drawn once, then only turned.
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = Color.accent
            ctx.lineWidth = 2
            ctx.lineCap = "round"
            ctx.beginPath()
            // The outline from its start at three o'clock, a third of the way round.
            ctx.arc(width / 2, height / 2, width / 2, 0, 0.33 * 2 * Math.PI, false)
            ctx.stroke()
        }
    }
}
