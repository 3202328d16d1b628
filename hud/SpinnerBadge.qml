import QtQuick
import Orvinta.Foundation
import Orvinta.Hud

// The working badge: a third of a circle turning on a faint track.
Item {
    id: spinner
    // Degrees. The outline turns once in 900 ms, stepped 30 times a second
    // by a timer rather than on every frame of an animation: the HUD runs
    // beside the transcriber, and each frame costs it.
    property real angle

    implicitWidth: 28
    implicitHeight: 28

    // Each badge starts its beat from the beginning.
    readonly property double startedAt: Date.now()
    Timer {
        interval: 33
        repeat: true
        running: spinner.visible
        onTriggered: spinner.angle = ((Date.now() - spinner.startedAt) % 900) * 360 / 900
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
