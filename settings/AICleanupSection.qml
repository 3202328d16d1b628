import QtQuick
import Orvinta.Foundation
import Orvinta.Settings

// AI cleanup: the filler-word switch, the tone, and whether the local model
// can run it.
SettingsSectionBody {
    id: page
    required property AICleanupSectionModel model
    //% "AI cleanup"
    title: qsTrId("settings.sidebar.aiCleanup")
    //% "Make transcripts send-ready automatically."
    subtitle: qsTrId("settings.aiCleanup.subtitle")

    SettingsRow {
        //% "Remove filler words"
        title: qsTrId("settings.aiCleanup.fillerWords.title")
        //% "Drop “um”, “uh”, “like”, and false starts."
        subtitle: qsTrId("settings.aiCleanup.fillerWords.subtitle")
        PillSwitch {
            checked: page.model.cleanupEnabled
            enabled: page.model.switchEnabled
            onToggled: (on) => { page.model.cleanupEnabled = on }
        }
    }
    SettingsRow {
        //% "Tone"
        title: qsTrId("settings.aiCleanup.tone.title")
        //% "How much to polish. “Off” disables cleanup entirely."
        subtitle: qsTrId("settings.aiCleanup.tone.subtitle")
        SettingsSelect {
            options: page.model.toneNames
            currentIndex: page.model.toneIndex
            minWidth: 150
            onChosen: (index) => page.model.chooseTone(index)
        }
    }
    Item { width: 1; height: 16 }
    Rectangle {
        width: page.width
        height: card.height + 24
        radius: 8
        color: page.model.cardWarning ? Color.tinted(Color.warn, 0.06) : Color.surface
        border.width: 1
        border.color: page.model.cardWarning ? Color.tinted(Color.warn, 0.35)
                                              : Color.divider
        Column {
            id: card
            x: 12
            y: 12
            width: page.width - 24
            spacing: 6
            Row {
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: page.model.cardSymbol
                    pointSize: 11
                    color: Color.primaryText
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("settings.aiCleanup.infoCard.title")
                    font.pointSize: 12.5 * 72 / (Screen.logicalPixelDensity * 25.4)
                    font.weight: Font.DemiBold
                    color: Color.primaryText
                }
            }
            Text {
                width: card.width
                text: page.model.cardText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                lineHeight: 1.15
                color: Color.secondaryText
            }
            Row {
                visible: page.model.cardHasButton
                topPadding: 2
                spacing: 4
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow.up.forward.app"
                    pointSize: 12
                    color: Color.accent
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    //% "Open Settings"
                    text: qsTrId("settings.aiCleanup.openSettings")
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Color.accent
                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.model.openSettings()
                    }
                    FocusRing {
                        radius: 3
                        onActivated: page.model.openSettings()
                    }
                }
            }
        }
    }
}
