import QtQuick
import Orvinta.Foundation
import Orvinta.Onboarding

// The question before leaving the permissions step with something dictation
// needs missing, drawn inside the window: a separate popup window would never get
// the keyboard focus on X11. Escape or a click beside it answers "Go back".
Rectangle {
    id: dialog

    required property OnboardingNavigation navigation

    color: Qt.rgba(0, 0, 0, 0.35)
    focus: visible
    onVisibleChanged: if (visible) dialog.forceActiveFocus()
    Keys.onEscapePressed: dialog.navigation.skipCancel()
    // Return with no button focused answers with the prominent one.
    Keys.onReturnPressed: dialog.navigation.skipCancel()
    Keys.onEnterPressed: dialog.navigation.skipCancel()

    // Nothing behind the question can be clicked while it is open.
    MouseArea {
        anchors.fill: parent
        onClicked: dialog.navigation.skipCancel()
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: 380
        height: column.implicitHeight + 40
        radius: 12
        color: Color.surface
        border.width: 1
        border.color: Color.controlBorder

        MouseArea { anchors.fill: parent }

        Column {
            id: column
            x: 20
            y: 20
            width: card.width - 40
            spacing: 8

            Text {
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                objectName: "skipTitle"
                //% "Continue with something missing?"
                text: qsTrId("onboarding.permissions.skipConfirm.title.missing")
                wrapMode: Text.Wrap
                color: Color.primaryText
                font.pixelSize: 14
                font.bold: true
            }
            Text {
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                objectName: "skipMessage"
                //% "Orvinta won't be able to record or type text while it is missing. The tray keeps showing what it is."
                text: qsTrId("onboarding.permissions.skipConfirm.message.missing")
                wrapMode: Text.Wrap
                color: Color.secondaryText
                font.pixelSize: 12
                lineHeightMode: Text.FixedHeight
                lineHeight: 16
            }
            Item { width: 1; height: 6 }

            DialogButton {
                objectName: "skipOpenSettings"
                visible: dialog.navigation.skipOpenSettingsAvailable
                width: column.width
                //% "Open Settings"
                label: qsTrId("onboarding.permissions.skipConfirm.openSettings")
                onClicked: dialog.navigation.skipOpenSettings()
            }
            DialogButton {
                objectName: "skipContinue"
                width: column.width
                //% "Continue anyway"
                label: qsTrId("onboarding.permissions.skipConfirm.cta")
                destructive: true
                onClicked: dialog.navigation.skipContinue()
            }
            DialogButton {
                objectName: "skipCancel"
                width: column.width
                //% "Go back"
                label: qsTrId("onboarding.permissions.skipConfirm.cancel")
                prominent: true
                onClicked: dialog.navigation.skipCancel()
            }
        }
    }
}
