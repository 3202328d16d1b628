import QtQuick
import Orvinta.Foundation
import Orvinta.Hud

// A row of level bars that ripple continuously and grow with the level. The
// row is centred on this item and may be wider than it.
Item {
    id: bars
    property bool animating: true
    onAnimatingChanged: bars.layOut()
    property real level: 0
    property int barCount: 28

    // The level the bars draw: it follows `level` over 80 ms, eased out,
    // stepped with the ripple below, so the bars change once a tick and not
    // on every frame as well.
    property real shownLevel: level
    property real levelFrom: level
    property double levelChangedAt: 0
    onLevelChanged: {
        bars.levelFrom = bars.shownLevel
        bars.levelChangedAt = Date.now()
    }

    // Seconds since 1 January 2001 UTC; advanced up to 30 times a second.
    property real time: HUDFormulas.referenceSeconds(new Date())
    Timer {
        interval: 33
        repeat: true
        running: bars.visible
        onTriggered: {
            const now = Date.now()
            const progress = Math.min(1, (now - bars.levelChangedAt) / 80)
            bars.shownLevel = bars.levelFrom + (bars.level - bars.levelFrom) * HUDFormulas.easeOut(progress)
            bars.time = now / 1000 - 978307200
            bars.layOut()
        }
    }

    // Sets every bar's height at once, rather than through a binding per bar
    // that would run for each of the two values a tick changes.
    function layOut() {
        for (let i = 0; i < ripple.count; ++i) {
            // Bars still being made are laid out as they arrive.
            const bar = ripple.itemAt(i)
            if (bar)
                bar.height = HUDFormulas.barHeight(i, bars.time, bars.shownLevel, bars.animating)
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 2.5
        Repeater {
            id: ripple
            model: Math.max(0, bars.barCount)
            onItemAdded: bars.layOut()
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
