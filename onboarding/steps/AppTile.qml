import QtQuick
import Orvinta.Foundation
import Orvinta.Onboarding

// One sample application of the everywhere step: its symbol on its colour;
// the active one lifts a little and glows in the accent colour.
Item {
    id: tile

    // {icon, name, background, foreground, text, monospaced}
    required property var sample
    required property bool active

    signal clicked()

    // 0 at rest, 1 active: the lift and the glow follow it together.
    Glide {
        id: lift
        to: tile.active ? 1 : 0
        duration: 200
        easing: Easing.OutQuad
    }
    Glide {
        id: edge
        to: tile.active ? Color.accent : Color.divider
        duration: 200
        easing: Easing.OutQuad
    }

    Item {
        id: body
        width: tile.width
        height: tile.height
        y: -2 * lift.value

        // The glow of the active tile: soft accent rings, as plain Qt Quick
        // has no blur.
        Item {
            anchors.fill: parent
            opacity: lift.value
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    x: -(index + 1) * 3
                    y: -(index + 1) * 3
                    width: parent ? parent.width + 2 * (index + 1) * 3 : 0
                    height: parent ? parent.height + 2 * (index + 1) * 3 : 0
                    radius: 12 + (index + 1) * 3
                    color: "transparent"
                    border.width: 3
                    border.color: Color.accentSoft
                    opacity: 0.5 - index * 0.15
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: tile.sample.background
            border.width: tile.active ? 1.5 : 1
            border.color: edge.value

            SymbolIcon {
                anchors.centerIn: parent
                name: tile.sample.icon
                pointSize: 22
                color: tile.active ? Color.accent : Qt.rgba(1, 1, 1, 0.7)
            }
        }
    }

    TapHandler {
        onTapped: tile.clicked()
    }
    FocusRing {
        radius: 12
        group: "sampleApps"
        onActivated: tile.clicked()
    }
}
