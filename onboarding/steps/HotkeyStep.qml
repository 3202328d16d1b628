import QtQuick
import QtQuick.Controls.Basic as Controls
import Orvinta.Foundation
import Orvinta.Onboarding

// The push-to-talk key: four ready-made hotkeys, or a custom one recorded
// from the keyboard. A choice is stored at once; the Fn row warns that the
// key may not reach the desktop.
Item {
    id: root

    required property OnboardingController controller
    required property StepModels models

    readonly property HotkeyStepModel hotkey: root.models.hotkey
    // The rows' entries: the preset and the model, so each row reads its own
    // selection and takes its click from inside its delegate.
    readonly property var presetEntries: {
        const list = []
        const presets = root.hotkey.presets
        for (let i = 0; i < presets.length; ++i)
            list.push({ index: i, preset: presets[i], owner: root.hotkey })
        return list
    }

    Component.onCompleted: root.hotkey.enter()
    Component.onDestruction: root.hotkey.leave()

    // Centred while it fits; with the Fn warning or the recorder open it may
    // not, and then it scrolls from its top with its scroll bar in sight.
    Flickable {
        id: scroller
        objectName: "hotkeyScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, content.height)
        interactive: content.height > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Controls.ScrollBar.vertical: Controls.ScrollBar {
            policy: scroller.interactive ? Controls.ScrollBar.AlwaysOn : Controls.ScrollBar.AlwaysOff
        }

        // An opened recorder is scrolled into view, once the list has grown.
        function revealRecorder() {
            if (root.hotkey.recording)
                scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
        }
        onContentHeightChanged: scroller.revealRecorder()

        Column {
            id: content
            x: (scroller.width - width) / 2
            y: Math.max(0, (scroller.height - height) / 2)
            width: Math.min(scroller.width, 520)
            spacing: 0
            // Room for the last row's focus ring, drawn 3 outside the row.
            bottomPadding: 3

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                //% "Pick your push-to-talk key"
                text: qsTrId("onboarding.hotkey.title")
                color: Color.primaryText
                font.pixelSize: 30
                font.bold: true
                font.letterSpacing: -0.6
            }
            Item { width: 1; height: 10 }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                text: root.hotkey.body
                color: Color.secondaryText
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: 19
            }
            Item { width: 1; height: 24 }

            Column {
                id: choices
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 460)
                spacing: 8

                Repeater {
                    model: root.presetEntries
                    Column {
                        id: presetItem
                        required property var modelData
                        width: parent ? parent.width : 0
                        spacing: 8
                        PresetRow {
                            objectName: "preset-" + presetItem.modelData.preset.id
                            width: presetItem.width
                            preset: presetItem.modelData.preset
                            description: presetItem.modelData.owner.descriptions[presetItem.modelData.index] ?? ""
                            selected: presetItem.modelData.owner.selectedPresetId === presetItem.modelData.preset.id
                            onChosen: presetItem.modelData.owner.select(presetItem.modelData.index)
                        }
                        FnWarningBanner {
                            width: presetItem.width
                            visible: presetItem.modelData.preset.id === "fn" && presetItem.modelData.owner.fnWarningShown
                        }
                        Text {
                            objectName: "presetRefusal-" + presetItem.modelData.preset.id
                            visible: presetItem.modelData.preset.id === presetItem.modelData.owner.refusedPreset
                                     && presetItem.modelData.owner.presetRefusal !== ""
                            width: presetItem.width
                            horizontalAlignment: Text.AlignHCenter
                            text: presetItem.modelData.owner.presetRefusal
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: Color.warn
                        }
                    }
                }

                CustomRow {
                    objectName: "customRow"
                    width: choices.width
                    text: root.hotkey.customText
                    onChosen: root.hotkey.recordCustom()
                }

                Rectangle {
                    objectName: "recorderBox"
                    visible: root.hotkey.recording
                    width: choices.width
                    height: recorderColumn.height + 20
                    radius: 10
                    color: Color.controlFill
                    Column {
                        id: recorderColumn
                        x: 14
                        y: 10
                        width: parent.width - 28
                        spacing: 6
                        RecorderField {
                            width: parent.width
                            height: 50
                            host: root.hotkey
                        }
                        Text {
                            objectName: "chordRefusal"
                            visible: root.hotkey.refusal !== ""
                            width: parent.width
                            text: root.hotkey.refusal
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: Color.warn
                        }
                    }
                }
            }
        }
    }
}
