import QtQuick
import Orvinta.Foundation
import Orvinta.Hud

// The listening badge: a green orb with a microphone and a ring that keeps
// growing out of it and fading.
Item {
    id: orb
    // 0 to 1 over one beat of the pulse, eased out; stepped 30 times a
    // second by a timer rather than on every frame of an animation: the HUD
    // runs beside the transcriber, and each frame costs it.
    property real pulse
    property alias clipCapsule: ring.clipCapsule

    implicitWidth: 28
    implicitHeight: 28

    // Each badge starts its beat from the beginning.
    readonly property double startedAt: Date.now()
    Timer {
        interval: 33
        repeat: true
        running: orb.visible
        onTriggered: orb.pulse = HUDFormulas.easeOut(((Date.now() - orb.startedAt) % 1400) / 1400)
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
