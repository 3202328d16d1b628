import QtQuick
import Orvinta.Foundation
import Orvinta.Hud

// The permission card's badge: an amber orb with an exclamation mark and a
// ring that keeps growing out of it and fading.
Item {
    id: badge
    // 0 to 1 over one beat of the pulse, eased out; stepped 30 times a
    // second by a timer rather than on every frame of an animation: the HUD
    // runs beside the transcriber, and each frame costs it.
    property real pulse
    property alias clipCapsule: ring.clipCapsule

    implicitWidth: 32
    implicitHeight: 32

    // Each badge starts its beat from the beginning.
    readonly property double startedAt: Date.now()
    Timer {
        interval: 33
        repeat: true
        running: badge.visible
        onTriggered: badge.pulse = HUDFormulas.easeOut(((Date.now() - badge.startedAt) % 1400) / 1400)
    }

    BadgeRing {
        id: ring
        badgeSize: Qt.size(badge.width, badge.height)
        color: Color.warn
        ringScale: 0.9 + 0.6 * badge.pulse
        ringOpacity: (1 - badge.pulse) * 0.28
    }

    BadgeCore {
        badgeSize: Qt.size(badge.width, badge.height)
        highlight: HUDStyle.withAlpha(Color.warn, 0.95)
        edge: HUDStyle.withAlpha(Color.warn, 0.7)
        gradientRadius: 16
        glowColor: HUDStyle.withAlpha(Color.warn, 0.55)
        glowRadius: 8
    }

    SymbolIcon {
        anchors.centerIn: parent
        name: "exclamationmark"
        pointSize: 14
        color: "white"
    }
}
