import QtQuick
import Orvinta.Foundation

// The pulsing ring behind a badge: a filled circle scaled about the badge's
// centre. It may grow past the badge, so it is clipped to the pill or card it
// sits in (`clipCapsule`, in the badge's coordinates).
// The circle is one still shape whose scale and opacity a Beat moves
// (`circle` is its target), never a canvas repainted each frame: the HUD runs
// beside the transcriber. The clip is the capsule's bounding box; where the
// capsule's round end would cut the ring further (a pixel or so), the ring
// has all but faded.
Item {
    id: ring
    property size badgeSize: Qt.size(28, 28)
    property color color: Color.accent
    property rect clipCapsule: Qt.rect(0, 0, 0, 0)
    readonly property alias circle: circle

    readonly property bool clipped: ring.clipCapsule.width > 0 && ring.clipCapsule.height > 0
    x: ring.clipped ? ring.clipCapsule.x : 0
    y: ring.clipped ? ring.clipCapsule.y : 0
    width: ring.clipped ? ring.clipCapsule.width : ring.badgeSize.width
    height: ring.clipped ? ring.clipCapsule.height : ring.badgeSize.height
    clip: ring.clipped

    Rectangle {
        id: circle
        x: -ring.x
        y: -ring.y
        width: ring.badgeSize.width
        height: ring.badgeSize.height
        radius: Math.min(width, height) / 2
        antialiasing: true
        color: ring.color
        opacity: 0
    }
}
