import QtQuick
import Orvinta.Foundation
import Orvinta.Hud

// The listening badge: a green orb with a microphone and a ring that keeps
// growing out of it and fading.
Item {
    id: orb
    // 0 to 1 over one beat of the pulse; the animation below drives it.
    property real pulse
    property alias clipCapsule: ring.clipCapsule

    implicitWidth: 28
    implicitHeight: 28

    NumberAnimation on pulse {
        from: 0
        to: 1
        duration: 1400
        loops: Animation.Infinite
        easing.type: Easing.BezierSpline
        easing.bezierCurve: HUDStyle.easeOut
    }

    BadgeRing {
        id: ring
        badgeSize: Qt.size(orb.width, orb.height)
        color: Color.accent
        ringScale: 0.9 + orb.pulse
        ringOpacity: (1 - orb.pulse) * 0.35
    }

    BadgeCore {
        badgeSize: Qt.size(orb.width, orb.height)
        highlight: Qt.rgba(0.78, 0.97, 0.75, 1)
        edge: Color.accent
        gradientRadius: 14
        glowColor: Color.accentSoft
        glowRadius: 8
    }

    SymbolIcon {
        anchors.centerIn: parent
        name: "mic.fill"
        pointSize: 12
        color: HUDStyle.ink
    }
}
