import QtQuick
import Orvinta.Foundation

// One line naming the file being fetched: its state icon, its name and its
// size at the right edge.
Rectangle {
    id: row

    // Both shown literally.
    property string name
    property string sizeLabel
    property bool done

    implicitWidth: 360
    implicitHeight: Math.max(icon.height, nameText.implicitHeight, sizeText.implicitHeight) + 16
    radius: 8
    color: Color.surface
    border.width: 1
    border.color: Color.divider

    SymbolIcon {
        id: icon
        objectName: "fileIcon"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        name: row.done ? "checkmark.circle.fill" : "arrow.down.circle"
        pointSize: 14
        color: row.done ? Color.accent : Color.tertiaryText
    }
    Text {
        id: nameText
        x: icon.x + icon.width + 10
        width: sizeText.x - 10 - x
        anchors.verticalCenter: parent.verticalCenter
        text: row.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Color.secondaryText
        font.pixelSize: 12
        font.family: Typeface.monospace
    }
    Text {
        id: sizeText
        x: row.width - 12 - width
        anchors.verticalCenter: parent.verticalCenter
        text: row.sizeLabel
        textFormat: Text.PlainText
        color: Color.tertiaryText
        font.pixelSize: 11
    }
}
