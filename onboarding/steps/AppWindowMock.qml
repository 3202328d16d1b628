import QtQuick
import Orvinta.Foundation
import Orvinta.Onboarding

// The active sample application's window: a title bar with its name, its
// sample dictation typing itself, and a bar with a small recording pill.
// Its own colours hold in both schemes.
Item {
    id: mock

    // {icon, name, background, foreground, text, monospaced}
    required property var sample

    readonly property color divider: Qt.rgba(0.5, 0.5, 0.5, 0.3)

    implicitHeight: column.implicitHeight

    Glide {
        id: background
        to: mock.sample.background
        duration: 300
        easing: Easing.InOutQuad
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: background.value
    }

    Column {
        id: column
        width: mock.width

        // Title bar.
        Item {
            width: parent.width
            height: 28
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 10
                spacing: 5
                Repeater {
                    model: 3
                    Rectangle {
                        width: 8
                        height: 8
                        radius: 4
                        color: Qt.rgba(1, 1, 1, 0.2)
                    }
                }
                Text {
                    leftPadding: 4
                    text: mock.sample.name
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.5)
                    font.family: Typeface.monospace
                    font.pixelSize: 10
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: mock.divider
            }
        }

        // The text area.
        Item {
            width: parent.width
            height: Math.max(110, typer.height + 36)
            Typewriter {
                id: typer
                objectName: "mockTypewriter"
                x: 20
                y: 18
                maximumWidth: parent.width - 40
                text: mock.sample.text
                speed: 0.03
                showsCaret: true
                color: mock.sample.foreground
                font.pixelSize: 13
                font.family: mock.sample.monospaced ? Typeface.monospace : Typeface.proportional
            }
        }

        // The bottom bar with the recording pill at its leading end.
        Item {
            width: parent.width
            height: pill.height + 20
            // Rounded at the window's bottom corners only: the top corners
            // are cut off.
            Item {
                anchors.fill: parent
                clip: true
                Rectangle {
                    y: -radius
                    width: parent.width
                    height: parent.height + radius
                    radius: 12
                    color: Qt.rgba(0, 0, 0, 0.25)
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: mock.divider
            }
            Rectangle {
                id: pill
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: pillRow.implicitWidth + 20
                height: 24
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.12)
                Row {
                    id: pillRow
                    anchors.centerIn: parent
                    spacing: 8
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        radius: 4
                        color: Color.accent
                    }
                    WaveBars {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 56
                        height: 12
                        count: 12
                        speed: 2.0
                        color: Color.accent
                        minHeight: 0.2
                        maxHeight: 0.9
                        spacing: 2
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        //% "Listening"
                        text: qsTrId("onboarding.everywhere.recording")
                        color: Qt.rgba(1, 1, 1, 0.85)
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.06)
    }
}
