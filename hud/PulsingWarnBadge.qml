import QtQuick
import Orvinta.Foundation
import Orvinta.Hud

// The permission card's badge: an amber orb with an exclamation mark and a
// ring that keeps growing out of it and fading.
Item {
    id: badge
    property alias clipCapsule: ring.clipCapsule

    implicitWidth: 32
    implicitHeight: 32

    // 0 to 1 over one beat of the pulse, eased out; each badge starts its
    // beat from the beginning.
    Beat {
        id: pulse
        period: 1400
        eased: true
        target: ring.circle
        scaleFrom: 0.9
        scaleTo: 1.5
        opacityFrom: 0.28
        opacityTo: 0
        // The card may stand for a long time, and every frame costs the
        // process about the same however little changes: its faint ring
        // moves by at least a twelfth of the beat (under a pixel of radius
        // and 6 of 255 levels of opacity a step), about 8 frames a second
        // instead of 25, and the window sleeps in between.
        minimumStep: 1 / 12
    }

    BadgeRing {
        id: ring
        badgeSize: Qt.size(badge.width, badge.height)
        color: Color.warn
    }

    BadgeCore {
        badgeSize: Qt.size(badge.width, badge.height)
        highlight: Color.tinted(Color.warn, 0.95)
        edge: Color.tinted(Color.warn, 0.7)
        gradientRadius: 16
        glowColor: Color.tinted(Color.warn, 0.55)
        glowRadius: 8
    }

    SymbolIcon {
        anchors.centerIn: parent
        name: "exclamationmark"
        pointSize: 14
        color: "white"
    }
}
