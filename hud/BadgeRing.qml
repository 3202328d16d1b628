import QtQuick
import Orvinta.Foundation

// The pulsing ring behind a badge: a filled circle scaled about the badge's
// centre. It may grow past the badge, so it clips itself to the capsule of
// the pill or card it sits in (`clipCapsule`, in the badge's coordinates).
Canvas {
    id: ring
    property size badgeSize: Qt.size(28, 28)
    property color color: Color.accent
    property real ringScale: 1
    property real ringOpacity: 0
    property rect clipCapsule: Qt.rect(0, 0, 0, 0)

    readonly property real extent: Math.max(badgeSize.width, badgeSize.height)
    x: (badgeSize.width - width) / 2
    y: (badgeSize.height - height) / 2
    width: extent * 2
    height: extent * 2

    onRingScaleChanged: requestPaint()
    onRingOpacityChanged: requestPaint()
    onClipCapsuleChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        if (ringOpacity <= 0)
            return
        if (clipCapsule.width > 0 && clipCapsule.height > 0) {
            const r = Math.min(clipCapsule.width, clipCapsule.height) / 2
            const cx = clipCapsule.x - x
            const cy = clipCapsule.y - y
            ctx.beginPath()
            ctx.roundedRect(cx, cy, clipCapsule.width, clipCapsule.height, r, r)
            ctx.clip()
        }
        ctx.globalAlpha = ringOpacity
        ctx.fillStyle = color
        ctx.beginPath()
        ctx.ellipse(width / 2 - badgeSize.width * ringScale / 2, height / 2 - badgeSize.height * ringScale / 2,
                    badgeSize.width * ringScale, badgeSize.height * ringScale)
        ctx.fill()
    }
}
