import QtQuick
import Orvinta.Foundation

// A small key cap with a literal label (a key's or a shortcut's name), in
// three sizes: "sm" for the tray panel and the hold button, "md" for the
// settings' preset rows (lighter: its fill lets the row show through), "lg"
// for the hotkey step.
Rectangle {
    id: cap

    required property string text
    property string size: "sm"

    readonly property bool large: cap.size === "lg"
    readonly property bool medium: cap.size === "md"
    readonly property int padding: cap.large ? 8 : cap.medium ? 6 : 5
    readonly property int minLabelWidth: cap.large ? 28 : cap.medium ? 10 : 20
    // The caller may narrow the cap; the label then elides.
    property real maximumWidth: Infinity
    // Key symbols the fonts draw a fraction of a letter's height are drawn
    // as icons, as tall as the capitals beside them.
    readonly property string symbol: cap.text === "⇪" ? "capslock" : ""
    readonly property real labelWidth: cap.symbol.length > 0 ? icon.implicitWidth : label.implicitWidth

    implicitHeight: cap.large ? 28 : cap.medium ? 22 : 20
    implicitWidth: Math.min(cap.maximumWidth, Math.max(cap.minLabelWidth, cap.labelWidth) + 2 * cap.padding)
    radius: cap.large ? 6 : cap.medium ? 5 : 4
    color: cap.medium ? Color.tinted(Color.controlFill, 0.6) : Color.controlFill
    border.width: 1
    border.color: Color.controlBorder

    SymbolIcon {
        id: icon
        visible: cap.symbol.length > 0
        anchors.centerIn: parent
        name: cap.symbol
        pointSize: cap.large ? 17 : 14
        color: Color.primaryText
    }
    Text {
        id: label
        visible: cap.symbol.length === 0
        anchors.centerIn: parent
        width: Math.min(implicitWidth, cap.width - 2 * cap.padding)
        horizontalAlignment: Text.AlignHCenter
        text: cap.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Typeface.monospace
        font.pixelSize: cap.large ? 13 : 11
        font.weight: cap.medium ? Font.Medium : Font.DemiBold
        color: Color.primaryText
    }
}
