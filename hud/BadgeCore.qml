import QtQuick

// A badge's lit core: a circle filled with a radial gradient that starts at
// a highlight point and reaches its edge colour at `gradientRadius`, with a
// soft glow around it.
Canvas {
    id: core
    property size badgeSize: Qt.size(28, 28)
    property color highlight
    property color edge
    property point highlightAt: Qt.point(0.35, 0.3)
    property real gradientRadius: 14
    property color glowColor
    property real glowRadius: 8

    readonly property real margin: glowRadius * 2
    x: -margin
    y: -margin
    width: badgeSize.width + margin * 2
    height: badgeSize.height + margin * 2

    onHighlightChanged: requestPaint()
    onEdgeChanged: requestPaint()
    onGlowColorChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const w = badgeSize.width
        const h = badgeSize.height
        const gx = margin + w * highlightAt.x
        const gy = margin + h * highlightAt.y
        const gradient = ctx.createRadialGradient(gx, gy, 0, gx, gy, gradientRadius)
        gradient.addColorStop(0, highlight)
        gradient.addColorStop(1, edge)
        ctx.shadowColor = glowColor
        ctx.shadowBlur = glowRadius * 2
        ctx.shadowOffsetX = 0
        ctx.shadowOffsetY = 0
        ctx.fillStyle = gradient
        ctx.beginPath()
        ctx.ellipse(margin, margin, w, h)
        ctx.fill()
    }
}
