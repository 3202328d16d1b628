import QtQuick
import QtQuick.Controls.Basic as Controls
import Orvinta.Foundation
import Orvinta.Onboarding

// The speech model's download as the engine reports it: the
// ring, the status line, the byte counter, the file card and, after a
// failure, its message with Retry. Showing the step starts a download that
// stopped.
Item {
    id: root

    required property OnboardingController controller
    required property StepModels models

    readonly property DownloadStepModel download: root.controller.download

    Component.onCompleted: root.download.shown()

    // The ring gives up height for a failure message, down to its least;
    // a message longer than what is left then scrolls, so Retry and the
    // title stay on the step whatever the message says.
    readonly property real minRing: 96
    // What the ring and the message share: the step less everything else.
    readonly property real room: root.height - head.height - 28 - 20 - status.height - 4 - bytes.height - 24
                                 - fileRow.height - (root.download.failed ? 16 + 10 + retry.height : 0)
    readonly property real ringSize: Math.max(root.minRing, Math.min(140, root.room - failureView.wanted))

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(520, root.width)

        Column {
            id: head
            width: column.width
            Text {
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                //% "Download the speech model"
                text: qsTrId("onboarding.download.title")
                wrapMode: Text.Wrap
                color: Color.primaryText
                font.pixelSize: 30
                font.bold: true
                font.letterSpacing: -0.6
            }
            Item { width: 1; height: 10 }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(460, column.width)
                horizontalAlignment: Text.AlignHCenter
                //% "Orvinta transcribes on your computer with a Whisper speech model. It downloads once; your audio never leaves this computer."
                text: qsTrId("onboarding.download.body")
                wrapMode: Text.Wrap
                color: Color.secondaryText
                font.pixelSize: 14
                lineHeightMode: Text.FixedHeight
                lineHeight: 19
            }
        }
        Item { width: 1; height: 28 }
        ProgressRing {
            objectName: "ring"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.ringSize
            height: root.ringSize
            progress: root.download.progress
            eases: root.download.ringEases
            done: root.download.done
            failed: root.download.failed
            percentText: root.download.percentText
        }
        Item { width: 1; height: 20 }
        Column {
            id: foot
            width: column.width
            Text {
                id: status
                objectName: "status"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.download.statusText
                textFormat: Text.PlainText
                color: Color.primaryText
                font.pixelSize: 13
                font.weight: Font.Medium
            }
            Item { width: 1; height: 4 }
            Text {
                id: bytes
                objectName: "bytes"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.download.progressLabel
                textFormat: Text.PlainText
                color: Color.tertiaryText
                font.pixelSize: 11
                font.family: Typeface.monospace
            }
            Item { width: 1; height: 24 }
            FileRow {
                id: fileRow
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(360, column.width)
                //% "Speech model"
                name: qsTrId("onboarding.download.fileRow.name")
                sizeLabel: root.download.sizeLabel
                done: root.download.done
            }

            Item { width: 1; height: 16; visible: root.download.failed }
            Flickable {
                id: failureView
                // What the whole message would take, not yet cut.
                readonly property real wanted: root.download.failed ? failure.implicitHeight : 0
                visible: root.download.failed
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(360, column.width)
                // Whole lines: a cut message ends at a line's foot, not
                // through one.
                readonly property real lineHeight: failure.lineCount > 0 ? failure.implicitHeight / failure.lineCount : 1
                readonly property real room: Math.max(0, root.room - root.minRing)
                height: failureView.wanted <= failureView.room
                        ? failureView.wanted
                        : Math.floor(failureView.room / failureView.lineHeight) * failureView.lineHeight
                contentWidth: width
                contentHeight: failure.implicitHeight
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                // A new message, or new room for it, reads from its start.
                onContentHeightChanged: failureView.contentY = 0
                onHeightChanged: failureView.contentY = 0
                Controls.ScrollBar.vertical: Controls.ScrollBar {
                    policy: failureView.interactive ? Controls.ScrollBar.AlwaysOn : Controls.ScrollBar.AlwaysOff
                    // A handle that reads as one over two lines.
                    minimumSize: 0.4
                }
                Text {
                    id: failure
                    objectName: "failure"
                    // Room for the scroll bar a long message shows.
                    width: failureView.width - (failureView.interactive ? 12 : 0)
                    horizontalAlignment: Text.AlignHCenter
                    text: root.download.failureMessage
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Color.warn
                    font.pixelSize: 12
                }
            }
            Item { width: 1; height: 10; visible: root.download.failed }
            Rectangle {
                id: retry
                objectName: "retry"
                visible: root.download.failed
                anchors.horizontalCenter: parent.horizontalCenter
                width: retryText.implicitWidth + 28
                height: 28
                radius: 6
                color: Color.accent
                Text {
                    id: retryText
                    anchors.centerIn: parent
                    //% "Retry"
                    text: qsTrId("onboarding.download.retry")
                    color: Color.inkOnAccent
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                TapHandler { onTapped: root.download.retry() }
                FocusRing {
                    radius: 6
                    onActivated: root.download.retry()
                }
            }
        }
    }
}
