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

    OnScreen { id: screen }

    WaveBarsMotion {
        id: motion
        count: bars.count
        speed: bars.speed
        minHeight: bars.minHeight
        maxHeight: bars.maxHeight
        running: screen.shown
    }

    BarRow {
        objectName: "barRow"
        anchors.fill: parent
        heights: motion.heights
        color: bars.color
        spacing: bars.spacing
        radius: 1
    }
}
