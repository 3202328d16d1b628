import QtQuick
import Orvinta.Foundation

// A small key cap with a literal label (a key's or a shortcut's name), in two
// sizes: "sm" for the tray panel and the hold button, "lg" for the hotkey step.
Rectangle {
    id: cap

    required property string text
    property string size: "sm"

    readonly property bool large: cap.size === "lg"
    readonly property int padding: cap.large ? 8 : 5
    readonly property int minLabelWidth: cap.large ? 28 : 20
    // The caller may narrow the cap; the label then elides.
    property real maximumWidth: Infinity

    implicitHeight: cap.large ? 28 : 20
    implicitWidth: Math.min(cap.maximumWidth, Math.max(cap.minLabelWidth, label.implicitWidth) + 2 * cap.padding)
    radius: cap.large ? 6 : 4
    color: Color.controlFill
    border.width: 1
    border.color: Color.hairline

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, cap.width - 2 * cap.padding)
        horizontalAlignment: Text.AlignHCenter
        text: cap.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: "monospace"
        font.pixelSize: cap.large ? 13 : 11
        font.weight: Font.DemiBold
        color: Color.primaryText
    }
}
