import QtQuick
import Orvinta.Foundation

// A key cap drawn in a preset row (lighter than the guide's key cap).
Rectangle {
    id: cap
    required property string label
    implicitWidth: Math.max(22, capText.implicitWidth + 12)
    implicitHeight: 22
    radius: 5
    color: Qt.rgba(SettingsTone.controlFill.r, SettingsTone.controlFill.g, SettingsTone.controlFill.b, 0.6)
    border.width: 1
    border.color: SettingsTone.controlBorder
    Text {
        id: capText
        anchors.centerIn: parent
        text: cap.label
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.Medium
        font.family: "monospace"
        color: SettingsTone.primaryText
    }
}
