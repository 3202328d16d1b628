import QtQuick
import Orvinta.Foundation
import Orvinta.Onboarding

// The download's large indicator: a grey track, an accent arc that grows
// with the download and, in its centre, the whole percentage, which turns
// into a checkmark once the model is installed. A failed download never
// looks complete, however many of its bytes came: the track alone, with a
// warning sign in its centre. It fills the square its caller gives it.
Item {
    id: ring

    property real progress
    property bool done
    property bool failed
    // The percentage as the caller words it ("63%").
    property string percentText
    // Whether a change of progress eases in; a caller that moves the arc
    // by a pixel at a time draws those steps at once.
    property bool eases: true

    ProgressArc {
        objectName: "arc"
        anchors.fill: parent
        lineWidth: 6
        trackColor: Color.controlFill
        arcColor: Color.tinted(Color.accent, ring.failed ? 0 : 1)
        fraction: ring.progress
        Behavior on fraction {
            enabled: ring.eases
            NumberAnimation { duration: 300; easing.type: Easing.OutQuad }
        }
    }

    Text {
        objectName: "percent"
        anchors.centerIn: parent
        text: ring.percentText
        textFormat: Text.PlainText
        color: Color.primaryText
        font.pixelSize: 26
        font.weight: Font.DemiBold
        opacity: ring.done || ring.failed ? 0 : 1
        scale: ring.done || ring.failed ? 0.00001 : 1
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
    }
    SymbolIcon {
        objectName: "failedSign"
        anchors.centerIn: parent
        name: "exclamationmark.triangle.fill"
        pointSize: 40
        color: Color.warn
        opacity: ring.failed ? 1 : 0
        scale: ring.failed ? 1 : 0.00001
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
    }
    SymbolIcon {
        objectName: "checkmark"
        anchors.centerIn: parent
        name: "checkmark"
        pointSize: 44
        color: Color.accent
        opacity: ring.done ? 1 : 0
        scale: ring.done ? 1 : 0.00001
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
    }
}
