import QtQuick
import Orvinta.Foundation
import Orvinta.Onboarding

// One ready-made hotkey: its key caps, its name (with the recommended
// badge), a one-line description and a radio mark.
Rectangle {
    id: row

    // {id, keys, label, recommended}
    required property var preset
    // One line on how the key is used, in the hotkey's mode.
    required property string description
    required property bool selected

    signal chosen()

    implicitHeight: Math.max(caps.height, texts.implicitHeight, radio.height) + 28
    radius: 10
    color: row.selected ? Color.tinted(Color.accent, 0.08) : Color.surface
    border.width: 1.5
    border.color: row.selected ? Color.tinted(Color.accent, 0.6) : Color.divider
    Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutQuad } }
    Behavior on border.color { ColorAnimation { duration: 160; easing.type: Easing.OutQuad } }

    KeyCapRow {
        id: caps
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        keys: row.preset.keys
    }

    Column {
        id: texts
        anchors.left: caps.right
        anchors.leftMargin: 14
        anchors.right: radio.left
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Row {
            spacing: 6
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: row.preset.label
                textFormat: Text.PlainText
                color: Color.primaryText
                // A half size: in points at the screen's density.
                font.pointSize: 13.5 * 72 / (Screen.logicalPixelDensity * 25.4)
                font.weight: Font.DemiBold
                font.letterSpacing: -0.13
            }
            // Scaled to 85 % about its leading edge, so the row keeps its place.
            Item {
                visible: row.preset.recommended
                anchors.verticalCenter: parent.verticalCenter
                width: badge.implicitWidth * 0.85
                height: badge.implicitHeight * 0.85
                Pill {
                    id: badge
                    transformOrigin: Item.TopLeft
                    scale: 0.85
                    //% "Recommended"
                    text: qsTrId("onboarding.hotkey.preset.recommended")
                    variant: Pill.Accent
                }
            }
        }
        Text {
            width: parent.width
            text: row.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Color.tertiaryText
            font.pixelSize: 12
        }
    }

    // The radio mark.
    Rectangle {
        id: radio
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        radius: 9
        color: "transparent"
        border.width: 2
        border.color: row.selected ? Color.accent : Qt.rgba(0.4, 0.4, 0.4, 1)
        Rectangle {
            anchors.centerIn: parent
            width: 8
            height: 8
            radius: 4
            color: row.selected ? Color.accent : "transparent"
        }
    }

    TapHandler {
        onTapped: row.chosen()
    }
    FocusRing {
        radius: row.radius
        group: "guideHotkey"
        onActivated: row.chosen()
    }
}
