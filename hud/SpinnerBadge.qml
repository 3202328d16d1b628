import QtQuick
import Orvinta.Foundation
import Orvinta.Hud

// The working badge: a third of a circle turning on a faint track.
Item {
    id: spinner
    // Degrees; the animation below drives it.
    property real angle

    implicitWidth: 28
    implicitHeight: 28

    NumberAnimation on angle {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: HUDStyle.white(0.08)
    }

    Canvas {
        anchors.centerIn: parent
        width: 18
        height: 18
        rotation: spinner.angle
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
