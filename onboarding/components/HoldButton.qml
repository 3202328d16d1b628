import QtQuick
import Orvinta.Foundation
import Orvinta.Onboarding

// The large push-to-talk button of the demo: pressing it down reports
// pressStarted, letting go (or the press being cut short) pressEnded, once
// each. It draws what the caller passes in: the hotkey and a hold text while
// waiting, moving bars while recording, a check mark once a result is shown.
Item {
    id: button

    required property bool recording
    required property bool done
    // Shown literally in a key cap.
    required property string hotkeyLabel

    signal pressStarted()
    signal pressEnded()

    readonly property color ink: button.recording ? Color.inkOnAccent : Color.primaryText

    implicitWidth: label.implicitWidth + 44
    implicitHeight: 48

    // Pressed, the whole button shrinks a little.
    Item {
        anchors.fill: parent
        scale: area.pressed ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: 100; easing.type: Easing.OutQuad } }

        // The glow while recording: soft accent rings around the capsule, as
        // plain Qt Quick has no blur.
        Item {
            anchors.fill: parent
            visible: button.recording
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    x: -(index + 1) * 2.5
                    y: -(index + 1) * 2.5
                    width: parent ? parent.width + 2 * (index + 1) * 2.5 : 0
                    height: parent ? parent.height + 2 * (index + 1) * 2.5 : 0
                    radius: height / 2
                    color: "transparent"
                    border.width: 2.5
                    border.color: Color.accentSoft
                    opacity: 0.55 - index * 0.17
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: button.recording ? Color.accent : Color.surface
            border.width: 1.5
            border.color: button.recording ? Color.accent : Color.controlBorder
            Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
            Behavior on border.color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }

            Row {
                id: label
                anchors.centerIn: parent
                spacing: 10

                // Made anew for each recording, so its bars draw new waves.
                Loader {
                    active: button.recording
                    visible: active
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: WaveBars {
                        width: 36
                        height: 14
                        count: 10
                        speed: 3.0
                        color: Color.inkOnAccent
                        minHeight: 0.3
                        maxHeight: 1.0
                        spacing: 2
                    }
                }
                SymbolIcon {
                    visible: !button.recording && button.done
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark"
                    pointSize: 14
                    color: button.ink
                }
                KbdCap {
                    visible: !button.recording && !button.done
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.hotkeyLabel
                    size: "sm"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.recording
                          //% "Listening…"
                          ? qsTrId("onboarding.demo.button.recording")
                          : button.done
                            //% "Try again"
                            ? qsTrId("onboarding.demo.button.tryAgain")
                            //% "Hold to talk"
                            : qsTrId("onboarding.demo.button.hold")
                    color: button.ink
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    HoldArea {
        id: area
        anchors.fill: parent
        onPressStarted: button.pressStarted()
        onPressEnded: button.pressEnded()
    }
}
