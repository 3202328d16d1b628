import QtQuick
import Orvinta.Foundation
import Orvinta.Onboarding

// The frame around the guide's steps: the progress dots, the step of the
// moment (made anew each time it is entered) and the navigation bar, plus the
// question asked before leaving the permissions step without them. What it
// shows and when the user may go on is the navigation's business.
Rectangle {
    id: root

    required property OnboardingController controller
    required property QtObject settings
    required property StepModels models
    required property OnboardingNavigation navigation

    implicitWidth: 760
    implicitHeight: 580
    color: Color.windowBackground
    // Enter that no focused control took goes to the primary button; Ctrl+W
    // closes the window as its title bar's close button does.
    focus: true
    // A control that goes while it has the keys (Retry once the download
    // runs again, the recorder once it has its chord) hands them to the
    // primary button while it can go on, otherwise to the window.
    readonly property Item focusHandOn: primaryRing
    Keys.onPressed: (event) => {
        const mods = event.modifiers & ~Qt.KeypadModifier
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && mods === Qt.NoModifier) {
            event.accepted = true
            if (root.navigation.canContinue)
                root.navigation.primary()
        } else if (event.key === Qt.Key_W && mods === Qt.ControlModifier) {
            event.accepted = true
            root.Window.window.close()
        }
    }

    function loadStep() {
        const files = ["WelcomeStep.qml", "EverywhereStep.qml", "PermissionsStep.qml",
                       "DownloadStep.qml", "HotkeyStep.qml", "DemoStep.qml"]
        const file = files[root.controller.step]
        if (file === undefined)
            stepLoader.source = ""
        else
            stepLoader.setSource("steps/" + file, { controller: root.controller, models: root.models })
    }
    Component.onCompleted: root.loadStep()
    Connections {
        target: root.controller
        // A new step starts with nothing focused, so Enter goes on.
        function onStepChanged() {
            root.loadStep()
            root.forceActiveFocus()
        }
    }

    Row {
        id: dots
        objectName: "progressDots"
        y: (44 - height) / 2
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Repeater {
            model: root.navigation.dots
            Rectangle {
                required property int modelData
                width: modelData === OnboardingNavigation.Current ? 20 : 6
                height: 6
                radius: 3
                color: modelData === OnboardingNavigation.Ahead ? Color.controlFill : Color.accent
                Behavior on width { NumberAnimation { duration: 240; easing.type: Easing.OutQuad } }
                Behavior on color { ColorAnimation { duration: 240; easing.type: Easing.OutQuad } }
            }
        }
    }
    Rectangle {
        y: 44
        width: root.width
        height: 1
        color: Color.divider
        opacity: 0.6
    }

    Loader {
        id: stepLoader
        objectName: "step"
        x: 56
        y: 45 + 24
        width: root.width - 112
        height: root.height - 45 - 65 - 48
    }

    Rectangle {
        y: root.height - 65
        width: root.width
        height: 1
        color: Color.divider
        opacity: 0.6
    }
    Rectangle {
        id: bar
        y: root.height - 64
        width: root.width
        height: 64
        color: Color.surface

        // A button's box around the label, the label where the bar's inset
        // puts it: the focus ring hugs the label inside the bar.
        Item {
            id: back
            objectName: "backButton"
            visible: root.navigation.showBack
            x: 24 - 8
            anchors.verticalCenter: parent.verticalCenter
            width: backRow.implicitWidth + 16
            height: 32
            Row {
                id: backRow
                anchors.centerIn: parent
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow.left"
                    pointSize: 13
                    color: Color.secondaryText
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    //% "Back"
                    text: qsTrId("onboarding.nav.back")
                    color: Color.secondaryText
                    font.pixelSize: 13
                    font.weight: Font.Medium
                }
            }
            TapHandler { onTapped: root.navigation.back() }
            FocusRing {
                radius: 6
                onActivated: root.navigation.back()
            }
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 24
            height: bar.height

            Text {
                objectName: "hint"
                visible: text !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: root.navigation.hint
                textFormat: Text.PlainText
                color: Color.tertiaryText
                font.pixelSize: 11
            }
            Item { width: 10; height: 1; visible: root.navigation.hint !== "" }
            Text {
                objectName: "stepCounter"
                anchors.verticalCenter: parent.verticalCenter
                text: root.navigation.stepCounterText
                textFormat: Text.PlainText
                color: Color.tertiaryText
                font.pixelSize: 11
            }
            Item { width: 16; height: 1 }
            Rectangle {
                id: primary
                objectName: "primaryButton"
                readonly property bool enabled: root.navigation.canContinue
                anchors.verticalCenter: parent.verticalCenter
                width: primaryRow.implicitWidth + 36
                height: 36
                radius: 18
                color: enabled ? Color.accent : Color.controlFill
                Row {
                    id: primaryRow
                    anchors.centerIn: parent
                    spacing: 6
                    Text {
                        objectName: "primaryTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.navigation.primaryTitle
                        textFormat: Text.PlainText
                        color: primary.enabled ? Color.inkOnAccent : Color.tertiaryText
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow.right"
                        pointSize: 14
                        color: primary.enabled ? Color.inkOnAccent : Color.tertiaryText
                    }
                }
                TapHandler {
                    enabled: primary.enabled
                    onTapped: root.navigation.primary()
                }
                FocusRing {
                    id: primaryRing
                    enabled: primary.enabled
                    radius: primary.radius
                    onActivated: root.navigation.primary()
                }
            }
        }
    }

    SkipConfirmDialog {
        objectName: "skipConfirm"
        anchors.fill: parent
        visible: root.navigation.skipConfirmVisible
        navigation: root.navigation
        // Answered, the question hands the keys back to the window.
        onVisibleChanged: if (!visible) root.forceActiveFocus()
    }
}
