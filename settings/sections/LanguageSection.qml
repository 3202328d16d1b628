import QtQuick
import Orvinta.Foundation
import Orvinta.Settings

// The spoken language, translation and its target, and the translate shortcut.
SettingsSectionBody {
    id: page
    required property LanguageSectionModel model
    //% "Language"
    title: qsTrId("settings.sidebar.language")
    //% "What language you're speaking, and how to output it."
    subtitle: qsTrId("settings.language.subtitle")

    Component.onCompleted: page.model.reset()

    SettingsRow {
        //% "Source language"
        title: qsTrId("settings.language.sourceLanguage.title")
        //% "Auto-detect works for 99+ languages."
        subtitle: qsTrId("settings.language.sourceLanguage.subtitle")
        SettingsSelect {
            options: page.model.sourceNames
            currentIndex: page.model.sourceIndex
            minWidth: 160
            onChosen: (index) => page.model.chooseSource(index)
        }
    }
    SettingsRow {
        //% "Translate"
        title: qsTrId("settings.language.translate.title")
        //% "Speak in one language, get the output in another."
        subtitle: qsTrId("settings.language.translate.subtitle")
        PillSwitch {
            checked: page.model.translateEnabled
            onToggled: (on) => { page.model.translateEnabled = on }
        }
    }
    SettingsRow {
        visible: page.model.translateEnabled
        height: visible ? implicitHeight : 0
        //% "Translate to"
        title: qsTrId("settings.language.translateTo.title")
        //% "The local model handles most; others fall back to Whisper (English only)."
        subtitle: qsTrId("settings.language.translateTo.subtitle")
        SettingsSelect {
            options: page.model.targetNames
            enabledOptions: page.model.targetEnabled
            currentIndex: page.model.targetIndex
            minWidth: 160
            onChosen: (index) => page.model.chooseTarget(index)
        }
    }
    SettingsRow {
        //% "Translate shortcut"
        title: qsTrId("settings.language.translateToggle.title")
        //% "Press to switch translation on or off. Click the field to record a new shortcut."
        subtitle: qsTrId("settings.language.translateToggle.subtitle")
        Row {
            spacing: 8
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: page.model.hasShortcut
                width: shortcutText.implicitWidth + 16
                height: shortcutText.implicitHeight + 8
                radius: 6
                color: Color.surface
                border.width: 1
                border.color: Color.divider
                Text {
                    id: shortcutText
                    anchors.centerIn: parent
                    text: page.model.shortcutName
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    font.family: Typeface.monospace
                    color: Color.primaryText
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.model.startRecording()
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: !page.model.hasShortcut
                text: page.model.shortcutName
                font.pixelSize: 12
                color: Color.tertiaryText
            }
            SmallButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: !page.model.recording
                //% "Click to record"
                text: qsTrId("settings.language.translateToggle.recordHint")
                onClicked: page.model.startRecording()
            }
            RecorderField {
                anchors.verticalCenter: parent.verticalCenter
                visible: page.model.recording
                // Wider when its prompt needs it, so the prompt stays whole.
                width: Math.max(130, implicitWidth)
                height: 28
                host: page.model
            }
            SmallButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: page.model.hasShortcut
                //% "Clear"
                text: qsTrId("settings.language.translateToggle.clear")
                onClicked: page.model.clearShortcut()
            }
        }
    }
    Text {
        visible: page.model.refusal.length > 0
        width: page.width
        wrapMode: Text.Wrap
        text: page.model.refusal
        textFormat: Text.PlainText
        font.pixelSize: 11
        color: Color.warn
    }
}
