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

    // The server's state is asked again only while someone can see it.
    readonly property bool onScreen: page.Window.visibility !== Window.Hidden
                                     && page.Window.visibility !== Window.Minimized
    onOnScreenChanged: page.model.setPageShown(page.onScreen)
    Component.onCompleted: page.model.setPageShown(page.onScreen)
    Component.onDestruction: page.model.setPageShown(false)

    // The typed address and model name together; once taken, the entries
    // show them as stored. A refused edit stays, to be corrected.
    function applyServer() {
        if (page.model.applyServer(addressField.text, modelField.text)) {
            addressField.revert()
            modelField.revert()
        }
    }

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
        }
    }

    // The local model's own settings: the server it is asked on, and what
    // that server answers.
    Item { width: 1; height: 16 }
    Column {
        objectName: "server"
        width: page.width
        SettingsRow {
            //% "Local model server"
            title: qsTrId("settings.aiCleanup.server.address.title")
            //% "An address on this computer."
            subtitle: qsTrId("settings.aiCleanup.server.address.subtitle")
            SettingsTextField {
                id: addressField
                objectName: "serverAddressField"
                value: page.model.serverAddress
                placeholder: "http://127.0.0.1:8080"
                onAccepted: page.applyServer()
            }
        }
        SettingsRow {
            //% "Model name"
            title: qsTrId("settings.aiCleanup.server.model.title")
            //% "Empty: whatever the server serves."
            subtitle: qsTrId("settings.aiCleanup.server.model.subtitle")
            SettingsTextField {
                id: modelField
                objectName: "serverModelField"
                value: page.model.serverModel
                onAccepted: page.applyServer()
            }
        }
        Rectangle {
            width: page.width
            height: 1
            color: Color.divider
        }
        Item { width: 1; height: 10 }
        Row {
            width: page.width
            spacing: 8
            SymbolIcon {
                id: stateIcon
                anchors.verticalCenter: parent.verticalCenter
                name: page.model.serverReady ? "checkmark.circle.fill" : "exclamationmark.triangle"
                pointSize: 11
                color: page.model.serverReady ? Color.accent : Color.warn
            }
            Text {
                objectName: "serverState"
                anchors.verticalCenter: parent.verticalCenter
                width: page.width - stateIcon.width - applyButton.width - 16
                text: page.model.serverStateText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Color.secondaryText
            }
            SmallButton {
                id: applyButton
                objectName: "serverApply"
                anchors.verticalCenter: parent.verticalCenter
                //% "Apply"
                text: qsTrId("settings.aiCleanup.server.apply")
                onClicked: page.applyServer()
            }
        }
        // A file too large to read, or one that could not be read: either
        // way the defaults shown stand until Apply writes a new one.
        Item { width: 1; height: 6; visible: serverFileProblem.visible }
        Text {
            id: serverFileProblem
            objectName: "serverFileProblem"
            visible: text.length > 0
            width: page.width
            text: page.model.fileTooLargeText || page.model.serverFileUnreadable || page.model.serverFileNotAFile
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: 12
            color: Color.warn
        }
        Item { width: 1; height: 6; visible: serverError.visible }
        Text {
            id: serverError
            objectName: "serverError"
            visible: page.model.serverError.length > 0
            width: page.width
            text: page.model.serverError
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: 12
            color: Color.warn
        }
        Item { width: 1; height: 6; visible: serverNotice.visible }
        Text {
            id: serverNotice
            objectName: "serverNotice"
            visible: page.model.serverNotice.length > 0
            width: page.width
            text: page.model.serverNotice
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: 12
            color: Color.secondaryText
        }
        Item { width: 1; height: 6 }
        Text {
            width: page.width
            //% "To start one: llama-server -m model.gguf --port 8080, or Ollama."
            text: qsTrId("settings.aiCleanup.server.howTo")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Color.tertiaryText
        }
        // The languages come from language-model.json alone: the page names
        // them and says how one is added.
        Item { width: 1; height: 12 }
        Text {
            objectName: "serverLanguages"
            width: page.width
            text: page.model.serverLanguages
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Color.secondaryText
        }
        Item { width: 1; height: 4 }
        Text {
            width: page.width
            text: page.model.serverLanguagesHowTo
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: 11
            color: Color.tertiaryText
        }
    }
}
