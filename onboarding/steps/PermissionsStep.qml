import QtQuick
import QtQuick.Controls.Basic as Controls
import Orvinta.Foundation
import Orvinta.Onboarding

// What dictation cannot work without, each on a card with its live state and
// what was found, then either what is lost without it or a note that all is
// set. Nothing here is granted by the user on this desktop: the step says
// what it checked. Showing the step asks for the microphone once if it was
// never asked.
Item {
    id: root

    required property OnboardingController controller
    required property StepModels models

    readonly property PermissionsModel permissions: root.controller.permissions

    Component.onCompleted: root.permissions.stepShown()

    // Longer languages can need more height than the step has: the page may
    // use the frame's inner margins, and beyond them it starts at the top and
    // scrolls, with its scroll bar in sight, instead of spilling over the
    // progress dots and the bar. The warning stays below it, always whole.
    Flickable {
        id: page
        anchors.fill: parent
        anchors.topMargin: -20
        anchors.bottomMargin: skipWarning.visible ? skipWarning.height + 12 - 20 : -20
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, column.height)
        boundsBehavior: Flickable.StopAtBounds
        interactive: column.height > height
        Controls.ScrollBar.vertical: Controls.ScrollBar {
            policy: page.interactive ? Controls.ScrollBar.AlwaysOn : Controls.ScrollBar.AlwaysOff
        }

        Column {
            id: column
            x: (page.width - width) / 2
            y: Math.max(0, (page.height - height) / 2)
            width: Math.min(520, page.width)

            Pill {
                objectName: "checkedPill"
                anchors.horizontalCenter: parent.horizontalCenter
                //% "Checked on this computer"
                text: qsTrId("onboarding.permissions.pill.checked")
                icon: root.permissions.allThere ? "checkmark.circle.fill" : "exclamationmark.triangle.fill"
                variant: root.permissions.allThere ? Pill.Accent : Pill.Warn
                maximumWidth: parent.width
            }
            Item { width: 1; height: 14 }
            Text {
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                objectName: "permissionsTitle"
                //% "What dictation needs"
                text: qsTrId("onboarding.permissions.title.needs")
                wrapMode: Text.Wrap
                color: Color.primaryText
                font.pixelSize: 30
                font.bold: true
                font.letterSpacing: -0.6
            }
            Item { width: 1; height: 10 }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(440, column.width)
                horizontalAlignment: Text.AlignHCenter
                objectName: "permissionsBody"
                //% "Each card says what Orvinta found here. All processing stays on your computer."
                text: qsTrId("onboarding.permissions.body.checked")
                wrapMode: Text.Wrap
                color: Color.secondaryText
                font.pixelSize: 14
                lineHeightMode: Text.FixedHeight
                lineHeight: 19
            }
            Item { width: 1; height: 24 }

            PermissionGrantCard {
                objectName: "micCard"
                width: column.width
                icon: "mic.fill"
                //% "Hear what you say"
                benefit: qsTrId("onboarding.permissions.mic.benefit")
                why: root.models.microphoneWhy
                cardState: root.permissions.micCardState
                status: root.permissions.micStatusText
                openSettingsAvailable: root.permissions.micSettingsAvailable
                onAllow: root.permissions.allowMicrophone()
                onOpenSettings: root.permissions.openMicrophoneSettings()
            }
            Item { width: 1; height: 10 }
            PermissionGrantCard {
                objectName: "axCard"
                width: column.width
                icon: "cursorarrow.and.square.on.square.dashed"
                //% "Type into any app and listen for your hotkey"
                benefit: qsTrId("onboarding.permissions.ax.benefit")
                //% "Drops your transcribed text exactly where your cursor is — a terminal, a chat, an email or your code editor — and detects your push-to-talk key anywhere on the desktop. Orvinta never reads what's on your screen."
                why: qsTrId("onboarding.permissions.ax.why")
                cardState: root.permissions.axCardState
                status: root.permissions.axStatusText
                // What the display lacks no desktop setting adds: nothing to open.
                allowAvailable: false
                openSettingsAvailable: false
            }

            Item { width: 1; height: 16; visible: !root.permissions.anyMissing || root.permissions.x11WindowsOnly }
            Rectangle {
                objectName: "allSet"
                visible: !root.permissions.anyMissing && !root.permissions.x11WindowsOnly
                anchors.horizontalCenter: parent.horizontalCenter
                width: allSetRow.implicitWidth + 28
                height: allSetRow.implicitHeight + 20
                radius: 10
                color: Color.tinted(Color.accent, 0.1)
                border.width: 1
                border.color: Color.tinted(Color.accent, 0.3)
                Row {
                    id: allSetRow
                    anchors.centerIn: parent
                    spacing: 10
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "checkmark.circle.fill"
                        pointSize: 13
                        color: Color.accent
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        //% "You're all set — Orvinta can listen and type."
                        text: qsTrId("onboarding.permissions.allSet")
                        color: Color.accent
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                    }
                }
            }
            // In a Wayland session nothing here makes dictation work
            // everywhere: the step says what the tray says.
            Rectangle {
                id: sessionNote
                objectName: "sessionNote"
                visible: root.permissions.x11WindowsOnly
                width: column.width
                height: sessionRow.implicitHeight + 20
                radius: 10
                color: Color.tinted(Color.warn, 0.1)
                border.width: 1
                border.color: Color.tinted(Color.warn, 0.35)
                Row {
                    id: sessionRow
                    x: 14
                    y: 10
                    width: sessionNote.width - 28
                    spacing: 10
                    SymbolIcon {
                        id: sessionIcon
                        name: "exclamationmark.triangle.fill"
                        pointSize: 13
                        color: Color.warn
                    }
                    Column {
                        width: sessionRow.width - sessionIcon.width - sessionRow.spacing
                        spacing: 2
                        Text {
                            objectName: "sessionText"
                            width: parent.width
                            text: root.permissions.sessionText
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Color.primaryText
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                        }
                        Text {
                            objectName: "sessionHint"
                            width: parent.width
                            text: root.permissions.sessionHint
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Color.secondaryText
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
    }

    Text {
        id: skipWarning
        objectName: "skipWarning"
        visible: root.permissions.anyMissing
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -20
        width: Math.min(440, root.width)
        horizontalAlignment: Text.AlignHCenter
        //% "Without what is missing above, Orvinta can't record or type for you. The tray keeps showing it."
        text: qsTrId("onboarding.permissions.skipWarning.missing")
        wrapMode: Text.Wrap
        color: Color.tertiaryText
        font.pixelSize: 11
        lineHeightMode: Text.FixedHeight
        lineHeight: 15
    }
}
