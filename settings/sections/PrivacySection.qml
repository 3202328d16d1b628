import QtQuick
import Orvinta.Foundation

// What stays on the computer: three claims, each with a check badge.
SettingsSectionBody {
    id: page
    //% "Privacy"
    title: qsTrId("settings.sidebar.privacy")
    //% "What leaves your computer (spoiler: nothing)."
    subtitle: qsTrId("settings.privacy.subtitle")

    Item { width: 1; height: 4 }
    Column {
        width: page.width
        spacing: 10
        Repeater {
            model: [
                //% "Audio is never uploaded. It's processed on-device."
                qsTrId("settings.privacy.claim.audio"),
                //% "Transcripts stay on your computer. We don't see them."
                qsTrId("settings.privacy.claim.transcripts"),
                //% "No analytics, no accounts required."
                qsTrId("settings.privacy.claim.analytics")
            ]
            Row {
                id: claim
                required property string modelData
                spacing: 10
                Rectangle {
                    width: 16
                    height: 16
                    radius: 8
                    y: Math.max(0, (claimText.fontInfo.pixelSize * 1.2 - 16) / 2)
                    color: Color.accent
                    SymbolIcon {
                        anchors.centerIn: parent
                        name: "checkmark"
                        pointSize: 9
                        color: Color.inkOnAccent
                    }
                }
                Text {
                    id: claimText
                    width: claim.parent.width - 26
                    text: claim.modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pointSize: 12.5 * 72 / (Screen.logicalPixelDensity * 25.4)
                    color: Color.primaryText
                }
            }
        }
    }
}
