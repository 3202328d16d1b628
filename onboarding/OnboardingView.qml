import QtQuick
import Orvinta.Foundation
import Orvinta.Onboarding

// The frame around the guide's steps: the progress dots, the step of the
// moment (made anew each time it is entered) and the navigation bar.
Rectangle {
    id: root

    required property OnboardingController controller
    required property QtObject settings
    required property StepModels models

    implicitWidth: 760
    implicitHeight: 580
    color: Color.dark ? Qt.rgba(0.039, 0.039, 0.047, 1) : Qt.rgba(0.98, 0.98, 0.972, 1)

    function dotStates(step: int): var {
        let states = []
        for (let i = 0; i < 6; ++i)
            states.push(i === step ? 2 : i < step ? 1 : 0)
        return states
    }

    function loadStep() {
        const files = ["WelcomeStep.qml", "EverywhereStep.qml", "PermissionsStep.qml",
                       "DownloadStep.qml", "HotkeyStep.qml", "DemoStep.qml"]
        const file = files[root.controller.step]
        if (file === undefined || file === "PermissionsStep.qml" || file === "DownloadStep.qml")
            stepLoader.source = ""
        else
            stepLoader.setSource("steps/" + file, { controller: root.controller, models: root.models })
    }
    Component.onCompleted: root.loadStep()
    Connections {
        target: root.controller
        function onStepChanged() { root.loadStep() }
    }

    Column {
        anchors.fill: parent

        Row {
            id: dots
            height: 44
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Repeater {
                // Per dot: 2 the current step, 1 a step passed, 0 one ahead.
                model: root.dotStates(root.controller.step)
                Rectangle {
                    required property int modelData
                    anchors.verticalCenter: parent.verticalCenter
                    width: modelData === 2 ? 20 : 6
                    height: 6
                    radius: 3
                    color: modelData > 0 ? Color.accent : Color.controlFill
                }
            }
        }

        Loader {
            id: stepLoader
            objectName: "step"
            x: 56
            width: root.width - 112
            height: root.height - 44 - 64
        }

        Rectangle {
            width: root.width
            height: 64
            color: Color.dark ? Qt.rgba(0.075, 0.075, 0.086, 1) : "white"
            Text {
                objectName: "backButton"
                visible: root.controller.step >= 1
                anchors.verticalCenter: parent.verticalCenter
                x: 24
                //% "Back"
                text: qsTrId("onboarding.nav.back")
                color: Color.secondaryText
                font.pixelSize: 13
                TapHandler { onTapped: root.controller.step = root.controller.step - 1 }
            }
            Rectangle {
                objectName: "primaryButton"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 24
                width: 120
                height: 36
                radius: 18
                color: Color.accent
                Text {
                    anchors.centerIn: parent
                    //% "Finish"
                    readonly property string finish: qsTrId("onboarding.nav.finish")
                    //% "Continue"
                    readonly property string proceed: qsTrId("onboarding.nav.continue")
                    text: root.controller.step === 5 ? finish : proceed
                    font.pixelSize: 14
                }
                TapHandler { onTapped: root.controller.next() }
            }
        }
    }
}
