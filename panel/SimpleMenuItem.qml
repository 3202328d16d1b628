import QtQuick
import Orvinta.Foundation

// A one-line command row: symbol, label and a shortcut hint.
MenuRowButton {
    id: item
    required property string systemIcon
    required property string label
    property string shortcut: ""
    property bool muted: false

    implicitHeight: 28

    SymbolIcon {
        x: 10 + (18 - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        name: item.systemIcon
        pointSize: 13
        color: item.muted ? Color.tertiaryText : Color.secondaryText
    }
    Text {
        x: 38
        anchors.verticalCenter: parent.verticalCenter
        width: item.width - 48 - hint.implicitWidth - 10
        text: item.label
        elide: Text.ElideRight
        font.pixelSize: 13
        color: item.muted ? Color.tertiaryText : Color.primaryText
    }
    Text {
        id: hint
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: item.shortcut
        textFormat: Text.PlainText
        font.family: Typeface.monospace
        font.pixelSize: 11
        color: Color.tertiaryText
    }
}
