import QtQuick
import Orvinta.Onboarding

// A row of bars rising and falling on waves of their own, suggesting a voice
// while a recording runs. It listens to nothing; it takes the size it is
// given and moves only while on screen.
Item {
    id: bars

    property int count: 10
    property real speed: 1
    property color color: "black"
    property real minHeight: 0.3
    property real maxHeight: 1
    property real spacing: 2

    // The bars are drawn into a texture of their own, so a step dirties one
    // small rectangle of the window rather than the outline of every bar.
    layer.enabled: true

    OnScreen { id: screen }

    WaveBarsMotion {
        id: motion
        count: bars.count
        speed: bars.speed
        minHeight: bars.minHeight
        maxHeight: bars.maxHeight
        running: screen.shown
        onHeightsChanged: bars.layOut()
    }
    onWidthChanged: bars.layOut()
    onHeightChanged: bars.layOut()
    onColorChanged: bars.layOut()

    // Sets every bar at once, each tick, rather than a binding per bar.
    function layOut() {
        const heights = motion.heights
        const barWidth = bars.count > 0 ? (bars.width - bars.spacing * (bars.count - 1)) / bars.count : 0
        for (let i = 0; i < row.count; ++i) {
            const bar = row.itemAt(i)
            if (!bar)
                continue
            bar.x = i * (barWidth + bars.spacing)
            bar.width = Math.max(0, barWidth)
            bar.height = bars.height * (i < heights.length ? heights[i] : 0)
            bar.y = (bars.height - bar.height) / 2
            bar.color = bars.color
        }
    }

    Repeater {
        id: row
        model: Math.max(0, bars.count)
        onItemAdded: bars.layOut()
        Rectangle {
            radius: 1
            antialiasing: true
        }
    }
}
