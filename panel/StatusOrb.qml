import QtQuick
import Orvinta.Foundation

// The header's 28 px badge of the dictation's state; its animations run only
// while the panel is on screen.
Item {
    id: orb
    required property string stateName
    required property string label
    required property bool animating

    implicitWidth: 28
    implicitHeight: 28
    Accessible.role: Accessible.Graphic
    Accessible.name: orb.label

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Color.controlFill
        visible: orb.stateName !== "recording"
    }

    // The pulse ring: grows from 0.8 to 1.6 times its size while fading out.
    Rectangle {
        id: ring
        property real phase
        anchors.fill: parent
        radius: 14
        visible: orb.stateName === "recording"
        color: Color.tinted(Color.accent, 0.25)
        scale: 0.8 + 0.8 * ring.phase
        opacity: 0.5 - 0.5 * ring.phase
        NumberAnimation on phase {
            from: 0
            to: 1
            duration: 1200
            easing.type: Easing.OutQuad
            loops: Animation.Infinite
            running: ring.visible && orb.animating
        }
    }
    Rectangle {
        visible: orb.stateName === "recording"
        anchors.centerIn: parent
        width: 16
        height: 16
        radius: 8
        color: Color.accent
        border.width: 2
        border.color: Color.accentSoft
    }

    // The spinner: a third of a circle, one turn every 0.9 s.
    Item {
        id: spinner
        visible: orb.stateName === "transcribing"
        anchors.centerIn: parent
        width: 14
        height: 14
        // A quarter of the ring, cut out of a whole one.
        Item {
            x: 7
            width: 7
            height: 7
            clip: true
            Rectangle {
                x: -7
                width: 14
                height: 14
                radius: 7
                color: "transparent"
                border.width: 2
                border.color: Color.accent
            }
        }
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.visible && orb.animating
        }
    }

    SymbolIcon {
        anchors.centerIn: parent
        visible: orb.stateName === "idle" || orb.stateName === "error"
        name: orb.stateName === "error" ? "exclamationmark.triangle.fill" : "mic"
        pointSize: 14
        color: orb.stateName === "error" ? Color.warn : Color.secondaryText
    }
}
