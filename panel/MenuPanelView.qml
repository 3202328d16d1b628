import QtQuick
import QtQuick.Window
import Orvinta.Foundation
import Orvinta.Panel

// The tray panel: readiness, the dictation's state, the translation target,
// the cleanup switch, the week's figures and the commands. It only binds to
// its model and asks its controller for the picker.
// X11 gives a popup no keys: its controller drives its rings instead.
Rectangle {
    id: root
    required property MenuPanelModel model
    required property MenuPanelController controller

    readonly property bool shown: root.Window.visibility !== Window.Hidden

    width: 300
    height: Math.max(100, sections.implicitHeight + 12)
    color: Color.surface
    // Without a compositor the corners would draw black: the card is square then.
    radius: root.controller.composited ? 10 : 0
    border.width: 1
    border.color: Color.controlBorder

    Column {
        id: sections
        x: 6
        y: 6
        width: 288

        // 1: readiness
        Column {
            width: parent.width
            visible: !root.model.ready
            Item {
                width: parent.width
                height: banner.implicitHeight + 14
                ReadinessBanner {
                    id: banner
                    x: 10
                    y: 10
                    width: parent.width - 20
                    model: root.model
                }
            }
            MenuDivider { width: parent.width }
        }

        // 2: header
        Item {
            width: parent.width
            height: Math.max(orb.height + 2, header.implicitHeight) + 20
            StatusOrb {
                id: orb
                x: 10
                y: 12
                stateName: root.model.stateName
                label: root.model.orbLabel
                animating: root.shown
            }
            Column {
                id: header
                x: 48
                y: 10
                width: parent.width - 48 - 16
                spacing: 2
                Text {
                    width: parent.width
                    text: root.model.title
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    font.letterSpacing: -0.13
                    color: Color.primaryText
                }
                Column {
                    visible: root.model.stateName === "idle"
                    spacing: 3
                    width: parent.width
                    Text {
                        width: parent.width
                        text: root.model.subtitle
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        color: Color.tertiaryText
                    }
                    KbdCap {
                        text: root.model.hotkeyName
                        size: "sm"
                        maximumWidth: parent.width
                    }
                }
                Text {
                    visible: root.model.stateName !== "idle"
                    width: parent.width
                    text: root.model.subtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: 11
                    color: root.model.stateName === "error" ? Color.warn : Color.tertiaryText
                }
            }
        }
        MenuDivider { width: parent.width }

        // 4: translation target
        LanguagePickerRow {
            id: targetRow
            objectName: "targetRow"
            width: parent.width
            systemIcon: "globe"
            //% "Translate to"
            title: qsTrId("menu.translateTo")
            currentDisplay: root.model.targetCurrent
            trailingShortcut: root.model.translateShortcut
            onClicked: root.controller.togglePicker(targetRow)
        }
        MenuDivider { width: parent.width }

        // 6: cleanup
        Column {
            width: parent.width
            ToggleRow {
                width: parent.width
                enabled: root.model.aiAvailable
                opacity: root.model.aiAvailable ? 1 : 0.55
                systemIcon: "wand.and.sparkles"
                //% "AI cleanup"
                title: qsTrId("menu.aiCleanup.title")
                //% "For stutter-heavy speech — leave off if Whisper output already looks clean"
                subtitle: qsTrId("menu.aiCleanup.subtitle")
                isOn: root.model.aiCleanupEnabled
                onClicked: root.model.toggleAiCleanup()
            }
            Item {
                visible: root.model.cleanupLine === MenuPanelModel.Using
                width: parent.width
                height: usingRow.implicitHeight + 8
                Row {
                    id: usingRow
                    x: 38
                    spacing: 6
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "checkmark.circle.fill"
                        pointSize: 10
                        color: Color.accent
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.cleanupUsingText
                        font.pixelSize: 11
                        color: Color.tertiaryText
                    }
                }
            }
            Item {
                visible: root.model.cleanupLine === MenuPanelModel.AiOff
                width: parent.width
                height: offRow.implicitHeight + 8
                Row {
                    id: offRow
                    x: 38
                    spacing: 6
                    width: parent.width - 76
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "exclamationmark.triangle.fill"
                        pointSize: 10
                        color: Color.warn
                    }
                    Text {
                        id: offText
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, offRow.width - 40)
                        //% "Local model is off — open Settings"
                        text: qsTrId("menu.aiOff.openSettings")
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                        font.underline: true
                        color: Color.warn
                        FocusRing {
                            group: "menu"
                            radius: 3
                            onActivated: root.model.openLocalModelSettings()
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: root.model.openLocalModelSettings()
                            onContainsMouseChanged: containsMouse ? ToolTipHelper.show(root.model.footerHelpText, offText)
                                                                  : ToolTipHelper.hide()
                        }
                    }
                    SymbolIcon {
                        id: offInfo
                        anchors.verticalCenter: parent.verticalCenter
                        name: "info.circle"
                        pointSize: 10
                        color: Color.tertiaryText
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onContainsMouseChanged: containsMouse ? ToolTipHelper.show(root.model.footerHelpText, offInfo)
                                                                  : ToolTipHelper.hide()
                        }
                    }
                }
            }
        }
        MenuDivider { width: parent.width }

        // 8: statistics
        StatsCard {
            width: parent.width
            model: root.model
        }
        MenuDivider { width: parent.width }

        // 10, 11: settings and updates
        SimpleMenuItem {
            width: parent.width
            systemIcon: "gearshape"
            //% "Settings…"
            label: qsTrId("menu.settings")
            shortcut: qsTrId("hotkey.key.ctrl") + "+,"
            onClicked: root.model.openSettings()
        }
        SimpleMenuItem {
            width: parent.width
            systemIcon: "arrow.down.circle"
            //% "Check for Updates…"
            label: qsTrId("menu.checkForUpdates")
            onClicked: root.model.checkForUpdates()
        }
        MenuDivider { width: parent.width }

        // 13: quit
        SimpleMenuItem {
            width: parent.width
            systemIcon: "xmark"
            //% "Quit Orvinta"
            label: qsTrId("menu.quit")
            shortcut: qsTrId("hotkey.key.ctrl") + "+Q"
            muted: true
            onClicked: root.model.quit()
        }
    }
}
