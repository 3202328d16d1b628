import QtQuick
import Orvinta.Foundation
import Orvinta.Hud

// A row of level bars that ripple continuously and grow with the level. The
// row is centred on this item and may be wider than it.
Item {
    id: bars
    property bool animating: true
    property real level: 0
    property int barCount: 28

    // The level the bars draw; it follows `level` over 80 ms.
    property real shownLevel: level
    Behavior on shownLevel {
        NumberAnimation {
            duration: 80
            easing.type: Easing.BezierSpline
            easing.bezierCurve: HUDStyle.easeOut
        }
    }

    // Seconds since 1 January 2001 UTC; advanced up to 30 times a second.
    property real time: HUDFormulas.referenceSeconds(new Date())
    Timer {
        interval: 33
        repeat: true
        running: bars.visible
        onTriggered: bars.time = Date.now() / 1000 - 978307200
    }

    Row {
        anchors.centerIn: parent
        spacing: 2.5
        Repeater {
            model: Math.max(0, bars.barCount)
            // A delegate sees nothing outside itself, so each bar's height is
            // bound here as the bar is made.
            onItemAdded: (index, item) => {
                item.height = Qt.binding(() => HUDFormulas.barHeight(index, bars.time, bars.shownLevel,
                                                                     bars.animating))
            }
            Rectangle {
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: 2.5
                radius: width / 2
                antialiasing: true
                gradient: Gradient {
                    GradientStop { position: 0; color: HUDStyle.withAlpha(Color.accent, 0.95) }
                    GradientStop { position: 1; color: HUDStyle.withAlpha(Color.accent, 0.55) }
                }
            }
        }
    }
}
