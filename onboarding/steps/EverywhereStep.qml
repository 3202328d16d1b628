import QtQuick
import Orvinta.Foundation
import Orvinta.Onboarding

// Dictation works in any application: six kinds of application in a row and
// the active one's window below, its sample dictation typing itself out. The
// active application changes every 2.6 s while the step is on screen, or at
// once when its tile is clicked.
Item {
    id: root

    required property OnboardingController controller
    required property StepModels models

    readonly property EverywhereStepModel step: root.models.everywhere
    // Each tile's entry carries the model, so the tiles read the active
    // sample and take clicks without reaching out of their delegate.
    readonly property var tileEntries: {
        const list = []
        const samples = root.step.samples
        const side = (Math.min(root.width, 540) - 5 * 8) / samples.length
        for (let i = 0; i < samples.length; ++i)
            list.push({ index: i, sample: samples[i], owner: root.step, side: side })
        return list
    }

    OnScreen { id: screen }
    Binding {
        target: root.step
        property: "cycling"
        value: screen.shown
    }
    Component.onCompleted: root.step.reset()
    Component.onDestruction: root.step.cycling = false

    Column {
        anchors.centerIn: parent
        width: Math.min(root.width, 640)
        spacing: 0

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            //% "Works in every app"
            text: qsTrId("onboarding.everywhere.title")
            color: Color.primaryText
            font.pixelSize: 32
            font.bold: true
            font.letterSpacing: -0.64
        }
        Item { width: 1; height: 10 }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 440)
            //% "Terminal, chat, email, text editor, browser, code editor. If it has a text cursor, Orvinta types into it."
            text: qsTrId("onboarding.everywhere.body")
            color: Color.secondaryText
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeightMode: Text.FixedHeight
            lineHeight: 19
        }
        Item { width: 1; height: 22 }

        Row {
            id: tiles
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
                model: root.tileEntries
                AppTile {
                    required property var modelData
                    width: modelData.side
                    height: modelData.side
                    sample: modelData.sample
                    active: modelData.owner.active === modelData.index
                    onClicked: modelData.owner.select(modelData.index)
                }
            }
        }
        Item { width: 1; height: 14 }

        AppWindowMock {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 540)
            sample: root.step.current
        }
    }
}
