import QtQuick
import Orvinta.Foundation
import Orvinta.Settings

// The dictation hotkey: the binding in force, four presets, a recorded custom
// binding, the Fn warning and tap-to-toggle.
SettingsSectionBody {
    id: page
    required property HotkeySectionModel model
    //% "Hotkey"
    title: qsTrId("settings.sidebar.hotkey")
    subtitle: page.model.subtitle

    Component.onCompleted: page.model.reset()
    // A choice remakes the preset rows: one made by the keyboard hands the
    // focus on to the new row of the chosen preset.
    property bool presetChosenByKey: false
    Component.onDestruction: page.model.leave()

    // The preset rows' entries, each carrying what its row needs.
    readonly property var presetEntries: {
        const list = []
        const presets = page.model.presets
        for (let i = 0; i < presets.length; ++i) {
            const p = presets[i]
            list.push({ id: p.id, keys: p.keys, label: p.label, recommended: p.recommended, selected: p.selected,
                        index: i, owner: page.model, view: page, showFnWarning: p.id === "fn" && page.model.isFnHold,
                        refusal: p.id === page.model.refusedPreset ? page.model.presetRefusal : "" })
        }
        return list
    }

    Rectangle {
        width: page.width
        height: currentRow.height + 28
        radius: 10
        color: Color.surface
        border.width: 1
        border.color: Color.divider
        Row {
            id: currentRow
            x: 16
            y: 14
            spacing: 12
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("settings.hotkey.currentLabel")
                font.pixelSize: 11
                font.weight: Font.DemiBold
                font.letterSpacing: 0.6
                color: Color.tertiaryText
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: page.model.currentName
                textFormat: Text.PlainText
                font.pixelSize: 14
                font.weight: Font.Medium
                font.family: Typeface.monospace
                color: Color.primaryText
            }
        }
    }
    Item { width: 1; height: 14 }
    Column {
        width: page.width
        spacing: 8
        Repeater {
            model: page.presetEntries
            Column {
                id: presetItem
                required property var modelData
                width: parent.width
                spacing: 8
                ChoiceRow {
                    id: presetRow
                    width: presetItem.width
                    selected: presetItem.modelData.selected
                    group: "hotkeyPreset"
                    startFocused: presetItem.modelData.selected && presetItem.modelData.view.presetChosenByKey
                    onClicked: {
                        presetItem.modelData.view.presetChosenByKey = presetRow.keyboardFocus
                        presetItem.modelData.owner.select(presetItem.modelData.index)
                    }
                    Item {
                        width: parent.width
                        height: Math.max(left.height, right.height)
                        Row {
                            id: left
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 12
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4
                                Repeater {
                                    model: presetItem.modelData.keys
                                    KbdCap {
                                        required property string modelData
                                        text: modelData
                                        size: "md"
                                    }
                                }
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: presetItem.modelData.label
                                textFormat: Text.PlainText
                                font.pixelSize: 13
                                color: Color.primaryText
                            }
                        }
                        Row {
                            id: right
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 12
                            Rectangle {
                                visible: presetItem.modelData.recommended
                                anchors.verticalCenter: parent.verticalCenter
                                width: badgeText.implicitWidth + 12
                                height: 18
                                radius: 9
                                color: Color.tinted(Color.accent, 0.18)
                                Text {
                                    id: badgeText
                                    anchors.centerIn: parent
                                    text: qsTrId("settings.hotkey.preset.defaultBadge")
                                    font.pixelSize: 10
                                    font.weight: Font.DemiBold
                                    font.letterSpacing: 0.3
                                    color: Color.accent
                                }
                            }
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: presetItem.modelData.selected
                                name: "checkmark"
                                pointSize: 13
                                color: Color.accent
                            }
                        }
                    }
                }
                Rectangle {
                    visible: presetItem.modelData.showFnWarning
                    width: presetItem.width
                    height: visible ? fnColumn.height + 24 : 0
                    radius: 8
                    color: Color.tinted(Color.orange, 0.1)
                    border.width: 1
                    border.color: Color.tinted(Color.orange, 0.35)
                    Column {
                        id: fnColumn
                        x: 12
                        y: 12
                        width: presetItem.width - 24
                        spacing: 8
                        Text {
                            width: fnColumn.width
                            //% "Most PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does not start dictation, choose another hotkey."
                            text: qsTrId("settings.hotkey.fnWarning.banner")
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: Color.primaryText
                        }
                    }
                }
                Text {
                    objectName: "presetRefusal-" + presetItem.modelData.id
                    visible: presetItem.modelData.refusal !== ""
                    width: presetItem.width
                    text: presetItem.modelData.refusal
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: Color.warn
                }
            }
        }
        ChoiceRow {
            id: customRow
            width: page.width
            selected: page.model.isCustom
            group: "hotkeyPreset"
            onClicked: page.model.recording = true
            Row {
                width: parent.width
                spacing: 12
                SymbolIcon {
                    id: pencil
                    anchors.verticalCenter: parent.verticalCenter
                    name: "square.and.pencil"
                    pointSize: 13
                    color: Color.primaryText
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - pencil.width - customCheck.width - 24
                    text: page.model.customLabel
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    color: Color.primaryText
                }
                SymbolIcon {
                    id: customCheck
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: page.model.isCustom ? 1 : 0
                    name: "checkmark"
                    pointSize: 13
                    color: Color.accent
                }
            }
        }
    }
    Item { width: 1; height: 16 }
    SettingsRow {
        //% "Tap to toggle"
        title: qsTrId("settings.hotkey.tapToToggle.title")
        subtitle: page.model.tapToToggleSubtitle
        PillSwitch {
            checked: page.model.tapToToggle
            enabled: !page.model.isFnHold
            opacity: page.model.isFnHold ? 0.4 : 1
            onToggled: (on) => { page.model.tapToToggle = on }
        }
    }
    Column {
        objectName: "recorderBlock"
        visible: page.model.recording
        // A capture closes the block: the keys go back to Custom…, which
        // now shows the chord.
        readonly property Item focusHandOn: customRow
        width: page.width
        topPadding: 12
        spacing: 6
        RecorderField {
            width: page.width
            height: 40
            host: page.model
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
        Text {
            width: page.width
            wrapMode: Text.Wrap
            text: qsTrId("settings.hotkey.recorderHint")
            font.pixelSize: 11
            color: Color.tertiaryText
        }
    }
}
