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

    WaveformBarsItem {
        anchors.centerIn: parent
        width: implicitWidth
        height: bars.height
        animating: bars.animating
        level: bars.level
        barCount: bars.barCount
        barWidth: 2.5
        spacing: 2.5
        topColor: Color.tinted(Color.accent, 0.95)
        bottomColor: Color.tinted(Color.accent, 0.55)
    }
}
