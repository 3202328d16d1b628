import QtQuick
import QtQuick.Controls.Basic
import Orvinta.Foundation
import Orvinta.Settings

// Core behaviour and start-up: interface language, launch at login, tray
// icon, start sound, typewriter delivery and focus protection.
SettingsSectionBody {
    id: page
    required property GeneralSectionModel model
    //% "General"
    title: qsTrId("settings.sidebar.general")
    //% "Core behavior and startup options."
    subtitle: qsTrId("settings.general.subtitle")

    Component.onCompleted: page.model.syncLaunchAtLogin()

    // The focus-protection modes, each carrying what its radio needs. The
    // radios follow the mode in force themselves: rebuilt on a choice, they
    // would lose the keyboard focus.
    readonly property var focusModes: {
        const texts = [
            //% "Try to reactivate original app"
            qsTrId("settings.general.protectFocus.mode.reactivate"),
            //% "Always copy to clipboard"
            qsTrId("settings.general.protectFocus.mode.clipboardOnly")
        ]
        const list = []
        for (let i = 0; i < texts.length; ++i)
            list.push({ text: texts[i], index: i, owner: page.model })
        return list
    }

    SettingsRow {
        //% "Display language"
        title: qsTrId("settings.general.displayLanguage.title")
        //% "Language of the Orvinta interface. Restart required to apply."
        subtitle: qsTrId("settings.general.displayLanguage.subtitle")
        SettingsSelect {
            options: page.model.languageNames
            currentIndex: page.model.languageIndex
            minWidth: 180
            onChosen: (index) => page.model.chooseLanguage(index)
        }
    }
    Item {
        visible: page.model.needsRelaunch
        width: page.width
        height: visible ? banner.height + 4 : 0
        Rectangle {
            id: banner
            y: 4
            width: page.width
            height: bannerRow.height + 16
            radius: 8
            color: Color.tinted(Color.accent, 0.08)
            Row {
                id: bannerRow
                x: 10
                y: 8
                spacing: 12
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow.clockwise.circle.fill"
                    pointSize: 14
                    color: Color.accent
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: banner.width - 20 - 26 - 12 - relaunchButton.width - 12
                    //% "Restart Orvinta to apply the new language."
                    text: qsTrId("settings.general.language.restartBanner")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: Color.secondaryText
                }
                Rectangle {
                    id: relaunchButton
                    anchors.verticalCenter: parent.verticalCenter
                    width: relaunchLabel.implicitWidth + 16
                    height: 22
                    radius: 5
                    color: Color.accent
                    Text {
                        id: relaunchLabel
                        anchors.centerIn: parent
                        //% "Relaunch now"
                        text: qsTrId("settings.general.language.relaunchNow")
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        color: Color.inkOnAccent
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.model.relaunch()
                    }
                    FocusRing {
                        radius: 5
                        onActivated: page.model.relaunch()
                    }
                }
            }
        }
    }
    Text {
        visible: page.model.relaunchError.length > 0
        width: page.width
        topPadding: 4
        text: page.model.relaunchError
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Color.warn
    }
    SettingsRow {
        //% "Launch at login"
        title: qsTrId("settings.general.launchAtLogin.title")
        //% "Start Orvinta automatically when you log in."
        subtitle: qsTrId("settings.general.launchAtLogin.subtitle")
        PillSwitch {
            checked: page.model.launchAtLogin
            onToggled: (on) => page.model.applyLaunchAtLogin(on)
        }
    }
    Text {
        visible: page.model.launchError.length > 0
        width: page.width
        topPadding: 4
        text: page.model.launchError
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Color.warn
    }
    SettingsRow {
        //% "Show in tray"
        title: qsTrId("settings.general.showMenuBarIcon.title")
        //% "Keep the Orvinta icon visible. Turn off for a cleaner tray — the hotkey still works."
        subtitle: qsTrId("settings.general.showMenuBarIcon.subtitle")
        PillSwitch {
            checked: page.model.showMenuBarIcon
            onToggled: (on) => { page.model.showMenuBarIcon = on }
        }
    }
    SettingsRow {
        //% "Sound on start"
        title: qsTrId("settings.general.soundOnStart.title")
        //% "Chime when recording begins. Pick Off to disable, or any of our own sounds. Selecting plays a preview."
        subtitle: qsTrId("settings.general.soundOnStart.subtitle")
        SettingsSelect {
            options: page.model.soundNames
            currentIndex: page.model.soundIndex
            minWidth: 140
            onChosen: (index) => page.model.chooseSound(index)
        }
    }
    SettingsRow {
        //% "Typewriter on short recordings"
        title: qsTrId("settings.general.typewriterMode.title")
        //% "On: short dictations are typed character by character; longer ones paste instantly. Off: everything pastes instantly."
        subtitle: qsTrId("settings.general.typewriterMode.subtitle")
        PillSwitch {
            checked: page.model.typewriter
            onToggled: (on) => { page.model.typewriter = on }
        }
    }
    BlockFrame {
        visible: page.model.typewriter
        width: page.width
        Column {
            width: page.width
            spacing: 8
            Item {
                width: page.width
                height: thresholdLabel.implicitHeight
                Text {
                    id: thresholdLabel
                    //% "Typewriter threshold"
                    text: qsTrId("settings.general.typewriterThreshold.label")
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: Color.primaryText
                }
                Text {
                    anchors.right: parent.right
                    anchors.baseline: thresholdLabel.baseline
                    text: page.model.thresholdLabel
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.family: Typeface.monospace
                    color: Color.secondaryText
                }
            }
            Text {
                width: page.width
                //% "Recordings shorter than this are typed; longer ones are pasted."
                text: qsTrId("settings.general.typewriterThreshold.description")
                wrapMode: Text.Wrap
                font.pointSize: 11.5 * 72 / (Screen.logicalPixelDensity * 25.4)
                color: Color.tertiaryText
            }
            AccentSlider {
                width: page.width
                value: page.model.thresholdSeconds
                onMoved: page.model.thresholdSeconds = Math.round(value)
            }
        }
    }
    SettingsRow {
        //% "Protect focus target"
        title: qsTrId("settings.general.protectFocus.title")
        //% "If you switch apps while dictating, Orvinta brings the original app forward or copies the text to your clipboard instead of typing into the new window."
        subtitle: qsTrId("settings.general.protectFocus.subtitle")
        PillSwitch {
            checked: page.model.protectFocus
            onToggled: (on) => { page.model.protectFocus = on }
        }
    }
    BlockFrame {
        visible: page.model.protectFocus
        width: page.width
        Column {
            spacing: 8
            Repeater {
                model: page.focusModes
                RadioChoice {
                    required property var modelData
                    text: modelData.text
                    checked: modelData.index === modelData.owner.focusModeIndex
                    group: "focusMode"
                    onClicked: modelData.owner.focusModeIndex = modelData.index
                }
            }
        }
    }
}
