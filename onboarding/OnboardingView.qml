import QtQuick
import Orvinta.Foundation
import Orvinta.Onboarding

// The onboarding window's content until the guide's steps arrive: the
// welcome title and the model download as it stands.
Rectangle {
    id: root

    required property OnboardingController controller
    required property QtObject settings

    implicitWidth: 760
    implicitHeight: 580
    color: system.window

    SystemPalette { id: system }

    Column {
        anchors.centerIn: parent
        width: 360
        spacing: 14

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            //% "Welcome to Orvinta"
            text: qsTrId("onboarding.window.title")
            color: system.windowText
            font.pixelSize: 28
            font.weight: Font.DemiBold
        }

        Item { width: 1; height: 14 }

        Row {
            width: parent.width
            Text {
                width: parent.width / 2
                //% "Speech model"
                text: qsTrId("onboarding.download.fileRow.name")
                color: system.windowText
                font.pixelSize: 13
            }
            Text {
                objectName: "sizeLabel"
                width: parent.width / 2
                horizontalAlignment: Text.AlignRight
                text: root.controller.downloadSizeLabel
                textFormat: Text.PlainText
                color: system.windowText
                opacity: 0.7
                font.pixelSize: 13
            }
        }

        Rectangle {
            width: parent.width
            height: 6
            radius: 3
            color: Color.accentSoft
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, root.controller.downloadProgress))
                height: parent.height
                radius: 3
                color: Color.accent
            }
        }

        Row {
            width: parent.width
            Text {
                objectName: "statusText"
                width: parent.width / 2
                text: root.controller.downloadStatusText
                textFormat: Text.PlainText
                color: system.windowText
                font.pixelSize: 13
            }
            Text {
                objectName: "progressLabel"
                width: parent.width / 2
                horizontalAlignment: Text.AlignRight
                text: root.controller.downloadProgressLabel
                textFormat: Text.PlainText
                color: system.windowText
                opacity: 0.7
                font.pixelSize: 12
            }
        }

        Text {
            objectName: "failureText"
            visible: root.controller.downloadFailed
            width: parent.width
            wrapMode: Text.Wrap
            text: root.controller.downloadFailureMessage
            textFormat: Text.PlainText
            color: Color.warn
            font.pixelSize: 12
        }

        Rectangle {
            objectName: "retryButton"
            visible: root.controller.downloadFailed
            anchors.horizontalCenter: parent.horizontalCenter
            width: retryText.implicitWidth + 32
            height: 30
            radius: 6
            color: Color.accent

            Text {
                id: retryText
                anchors.centerIn: parent
                //% "Retry"
                text: qsTrId("onboarding.download.retry")
                color: "white"
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            TapHandler {
                onTapped: root.controller.retryDownload()
            }
        }
    }
}
