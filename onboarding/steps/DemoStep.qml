import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Shapes
import Orvinta.Foundation
import Orvinta.Onboarding

// The live demo: hold the hotkey anywhere, or the button below, speak and
// let go; the words show up in the card. The step only shows the demo and
// forwards the button's press and release; the controller records.
Item {
    id: root

    required property OnboardingController controller
    required property StepModels models

    readonly property DemoStepModel demo: root.models.demo
    readonly property PermissionsModel permissions: root.controller.permissions
    // Without the microphone or a display that lets the app listen and type
    // the demo cannot run: cards that say what is missing instead, until
    // both are there.
    readonly property bool locked: root.permissions.anyMissing

    // The most the output card may take: what the step leaves beside the
    // title, the instruction and the button. A longer transcript scrolls in
    // the card rather than pushing the rest out of the step.
    readonly property real cardRoom: Math.max(140, root.height - demoTitle.height - 10 - instruction.height - 24 - 22
                                                    - holdButton.height)

    // A press of the button still held as the step goes ends with it.
    Component.onDestruction: root.demo.leave()

    Column {
        anchors.centerIn: parent
        width: Math.min(root.width, 560)
        spacing: 0

        Text {
            id: demoTitle
            anchors.horizontalCenter: parent.horizontalCenter
            //% "Try it out"
            text: qsTrId("onboarding.demo.title")
            color: Color.primaryText
            font.pixelSize: 30
            font.bold: true
            font.letterSpacing: -0.6
        }
        Item { width: 1; height: 10 }

        Column {
            objectName: "permissionBlock"
            visible: root.locked
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            topPadding: 4
            spacing: 14
            Text {
                objectName: "missingBody"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 460)
                bottomPadding: 10
                //% "The demo can't run without what is missing below. It unlocks by itself once that is there."
                text: qsTrId("onboarding.demo.missing.body.checked")
                color: Color.secondaryText
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: 19
            }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 520)
                spacing: 10
                PermissionGrantCard {
                    objectName: "demoMicCard"
                    visible: root.permissions.micCardState !== PermissionsModel.Granted
                    width: parent.width
                    icon: "mic.fill"
                    //% "Microphone access"
                    benefit: qsTrId("onboarding.demo.missing.mic.title")
                    why: root.demo.microphoneNeed
                    cardState: root.permissions.micCardState
                    openSettingsAvailable: root.permissions.micSettingsAvailable
                    onAllow: root.permissions.allowMicrophone()
                    onOpenSettings: root.permissions.openMicrophoneSettings()
                }
                PermissionGrantCard {
                    objectName: "demoAxCard"
                    visible: root.permissions.axCardState !== PermissionsModel.Granted
                    width: parent.width
                    icon: "cursorarrow.and.square.on.square.dashed"
                    //% "Typing and hotkeys can't work on this display"
                    benefit: qsTrId("onboarding.demo.missing.ax.display")
                    why: root.permissions.axStatusText
                    cardState: root.permissions.axCardState
                    // What the display lacks no desktop setting adds: nothing to open.
                    allowAvailable: false
                    openSettingsAvailable: false
                }
            }
        }

        // The demo itself, once both permissions are there.
        Column {
            objectName: "demoBlock"
            visible: !root.locked
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            spacing: 0

            Text {
                id: instruction
                objectName: "instruction"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 460)
                text: root.demo.instructionMarkup
                textFormat: Text.StyledText
                color: Color.secondaryText
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: 19
            }
            Item { width: 1; height: 24 }

            // The output card, only as tall as its content, in a reserve of 140.
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 520)
                height: Math.max(140, card.height)

                Rectangle {
                    id: card
                    objectName: "outputCard"
                    width: parent.width
                    height: content.height + 32
                    radius: 10
                    color: Color.surface
                    border.width: 1
                    border.color: Color.divider

                    Item {
                        id: content
                        x: 16
                        y: 16
                        width: card.width - 32
                        height: childrenRect.height

                        Text {
                            visible: root.demo.output === DemoPhase.Idle
                            //% "Your words will appear here."
                            text: qsTrId("onboarding.demo.output.idle")
                            color: Color.tertiaryText
                            font.pixelSize: 14
                            font.italic: true
                        }
                        Row {
                            visible: root.demo.output === DemoPhase.Recording
                            spacing: 10
                            // Live while the microphone is; once it is lost,
                            // the loss instead, as dictation's HUD says it.
                            Loader {
                                anchors.verticalCenter: parent.verticalCenter
                                active: root.demo.output === DemoPhase.Recording && !root.demo.microphoneLost
                                visible: active
                                sourceComponent: LiveDot {}
                            }
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: root.demo.microphoneLost
                                name: "mic.slash.fill"
                                pointSize: 14
                                color: Color.warn
                            }
                            Text {
                                objectName: "recordingText"
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, content.width - 24)
                                text: root.demo.recordingText
                                wrapMode: Text.Wrap
                                color: root.demo.microphoneLost ? Color.warn : Color.secondaryText
                                font.pixelSize: 14
                            }
                        }
                        Column {
                            visible: root.demo.output === DemoPhase.Transcribing
                            spacing: 6
                            Row {
                                spacing: 10
                                Spinner {
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: Color.secondaryText
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    //% "Transcribing…"
                                    text: qsTrId("onboarding.demo.output.transcribing")
                                    color: Color.secondaryText
                                    font.pixelSize: 14
                                }
                            }
                            Text {
                                visible: root.demo.showsWarmup
                                width: content.width
                                //% "The first transcription also loads the speech model, so it takes a little longer."
                                text: qsTrId("onboarding.demo.output.warmup")
                                wrapMode: Text.Wrap
                                color: Color.tertiaryText
                                font.pixelSize: 11
                            }
                        }
                        Flickable {
                            id: transcriptView
                            visible: root.demo.output === DemoPhase.Done
                            width: content.width
                            height: Math.min(transcript.contentHeight,
                                             root.cardRoom - 32 - (cutShortNote.visible ? cutShortNote.height + 8 : 0))
                            contentWidth: width
                            contentHeight: transcript.contentHeight
                            interactive: contentHeight > height
                            boundsBehavior: Flickable.StopAtBounds
                            clip: true
                            Controls.ScrollBar.vertical: Controls.ScrollBar {
                                policy: transcriptView.interactive ? Controls.ScrollBar.AlwaysOn : Controls.ScrollBar.AlwaysOff
                            }
                            TextEdit {
                                id: transcript
                                objectName: "transcript"
                                // Room for the scroll bar a long transcript shows.
                                width: transcriptView.width - 12
                                readOnly: true
                                selectByMouse: true
                                text: root.demo.output === DemoPhase.Done ? root.demo.outputText : ""
                                textFormat: TextEdit.PlainText
                                wrapMode: TextEdit.Wrap
                                color: Color.primaryText
                                selectionColor: Color.tinted(Color.accent, 0.35)
                                selectedTextColor: Color.primaryText
                                font.pixelSize: 14
                            }
                        }
                        // What was heard stops where the microphone went.
                        Text {
                            id: cutShortNote
                            objectName: "cutShortNote"
                            visible: root.demo.output === DemoPhase.Done && text !== ""
                            y: transcriptView.height + 8
                            width: content.width
                            text: root.demo.cutShortNote
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Color.warn
                            font.pixelSize: 12
                        }
                        Text {
                            objectName: "modelMissingText"
                            visible: root.demo.output === DemoPhase.ModelMissing
                            width: content.width
                            text: root.demo.output === DemoPhase.ModelMissing ? root.demo.outputText : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Color.secondaryText
                            font.pixelSize: 14
                        }
                        Text {
                            objectName: "errorText"
                            visible: root.demo.output === DemoPhase.Error
                            width: content.width
                            text: root.demo.output === DemoPhase.Error ? root.demo.outputText : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Color.warn
                            font.pixelSize: 13
                        }
                    }
                }
            }
            Item { width: 1; height: 22 }

            HoldButton {
                id: holdButton
                objectName: "holdButton"
                anchors.horizontalCenter: parent.horizontalCenter
                recording: root.demo.buttonRecording
                done: root.demo.buttonDone
                hotkeyLabel: root.demo.hotkeyLabel
                onPressStarted: root.demo.press()
                onPressEnded: root.demo.release()
            }
        }
    }

    // The small spinning indicator of the transcribing line.
    component Spinner: Shape {
        id: spinner
        property color color: "grey"
        width: 14
        height: 14
        OnScreen { id: spinnerScreen }
        RotationAnimator on rotation {
            running: spinnerScreen.shown
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
        ShapePath {
            strokeColor: spinner.color
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 7; startY: 1
            PathArc { x: 1; y: 7; radiusX: 6; radiusY: 6; useLargeArc: true }
        }
    }
}
