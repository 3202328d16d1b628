import QtQuick
import Orvinta.Foundation
import Orvinta.Hud

// The listening badge: a green orb with a microphone and a ring that keeps
// growing out of it and fading.
Item {
    id: orb
    property alias clipCapsule: ring.clipCapsule

    implicitWidth: 28
    implicitHeight: 28

    // 0 to 1 over one beat of the pulse, eased out; each badge starts its
    // beat from the beginning.
    Beat {
        id: pulse
        period: 1400
        eased: true
        target: ring.circle
        scaleFrom: 0.9
        scaleTo: 1.9
        opacityFrom: 0.35
        opacityTo: 0
    }

    BadgeRing {
        id: ring
        badgeSize: Qt.size(orb.width, orb.height)
        color: Color.accent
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
        color: Color.inkOnAccent
    }
}
