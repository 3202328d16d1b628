import QtQuick
import Orvinta.Foundation
import Orvinta.Hud

// The card that asks for a missing permission, or says what the display or
// session lacks. Only its buttons take clicks; the Settings button shows only
// where a desktop page can help.
Item {
    id: card
    property int kind: DictationHUDState.Microphone
    // Replaces the kind's own line under the title when set.
    property string detail: ""
    property bool canOpenSettings: true
    signal dismiss()
    signal openSettings()

    readonly property bool microphone: card.kind === DictationHUDState.Microphone
    // The HUD window is 560 wide; the card stays inside it with its outline,
    // so long translations give way in the texts, never in the buttons.
    readonly property real maximumWidth: 540
    readonly property real textRoom: card.maximumWidth - row.x - 10 - badge.width - spacer.width
                                     - openButton.width - closeButton.width - row.spacing * 4

    width: row.width + 14 + 10
    height: row.height + 10 + 10

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Color.hudBackground
    }

    Row {
        id: row
        x: 14
        y: 10
        spacing: 14

        PulsingWarnBadge {
            id: badge
            width: 32
            height: 32
            anchors.verticalCenter: parent.verticalCenter
            // The card's outline clips the badge's ring.
            clipCapsule: Qt.rect(-row.x - badge.x, -row.y - badge.y, card.width, card.height)
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.max(title.implicitWidth, subtitle.implicitWidth), card.textRoom)
            spacing: 2
            Text {
                id: title
                width: parent.width
                // A translation longer than the room takes a second line.
                wrapMode: Text.Wrap
                text: card.microphone
                    //% "Microphone access needed"
                    ? qsTrId("hud.permission.mic.title")
                    : card.kind === DictationHUDState.X11WindowsOnly
                      //% "Hotkeys and typing work only in X11 windows here"
                      ? qsTrId("hud.permission.x11Only.title")
                      // Nothing grants what the display lacks: the card
                      // says so, and its line what helps.
                      //% "Typing and hotkeys can't work on this display"
                      : qsTrId("hud.permission.display.title")
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Color.white(0.95)
            }
            Text {
                id: subtitle
                width: parent.width
                wrapMode: Text.Wrap
                text: card.detail !== "" ? card.detail
                    //% "Click to open Settings and grant it"
                    : qsTrId("hud.permission.subtitle")
                font.pixelSize: 11
                color: Color.white(0.6)
            }
        }

        // The spacer at its minimum length.
        Item {
            id: spacer
            width: 8
            height: 1
        }

        Item {
            id: openButton
            objectName: "openSettingsButton"
            visible: card.canOpenSettings
            anchors.verticalCenter: parent.verticalCenter
            width: visible ? label.width + 14 + 14 : 0
            height: 30

            Canvas {
                // The capsule with its soft accent glow.
                readonly property real margin: 16
                x: -margin
                y: -margin
                width: parent.width + margin * 2
                height: parent.height + margin * 2
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.shadowColor = Color.accentSoft
                    ctx.shadowBlur = 16
                    ctx.fillStyle = Color.accent
                    ctx.beginPath()
                    ctx.roundedRect(margin, margin, openButton.width, openButton.height,
                                    openButton.height / 2, openButton.height / 2)
                    ctx.fill()
                }
            }

            Row {
                id: label
                anchors.centerIn: parent
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.microphone ? "mic.slash.fill" : "cursorarrow.and.square.on.square.dashed"
                    pointSize: 11
                    color: Color.inkOnAccent
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("hud.permission.cta")
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Color.inkOnAccent
                }
            }

            TapHandler {
                onTapped: card.openSettings()
            }
        }

        Item {
            id: closeButton
            objectName: "dismissButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Color.white(0.06)
            }
            SymbolIcon {
                anchors.centerIn: parent
                name: "xmark"
                pointSize: 11
                color: Color.white(0.55)
            }

            HoverHandler {
                id: closeHover
            }
            Timer {
                // Tooltips appear after the usual short rest of the pointer.
                interval: 700
                running: closeHover.hovered
                onTriggered: ToolTipHelper.show(
                                 //% "Dismiss"
                                 qsTrId("hud.permission.dismiss"), closeButton)
            }
            Connections {
                target: closeHover
                function onHoveredChanged() {
                    if (!closeHover.hovered)
                        ToolTipHelper.hide()
                }
            }
            TapHandler {
                onTapped: card.dismiss()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Color.tinted(Color.warn, 0.5)
    }
}
