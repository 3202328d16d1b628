import QtQuick
import Orvinta.Foundation
import Orvinta.Onboarding

// Until this step is built: a page with its title, so the guide can be
// walked from the first step to the last.
Item {
    id: root

    required property OnboardingController controller
    required property StepModels models

    Text {
        objectName: "stepTitle"
        anchors.centerIn: parent
        //% "Welcome to Orvinta"
        text: qsTrId("onboarding.window.title")
        color: Color.primaryText
        font.pixelSize: 30
        font.bold: true
        font.letterSpacing: -0.6
    }
}
