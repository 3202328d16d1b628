import QtQuick
import Orvinta.Foundation

// One labelled setting with its control on the right, a hairline above it.
Item {
    id: row
    required property string title
    property string subtitle: ""
    default property alias trailing: control.data
    // A wide control (and long translated labels) would squeeze the texts
    // into a narrow column: then the control goes below them.
    readonly property real minimumTextWidth: 220
    readonly property bool stacked: row.width - control.width - 16 < row.minimumTextWidth
    implicitHeight: (row.stacked ? texts.implicitHeight + 10 + control.height
                                 : Math.max(texts.implicitHeight, control.height)) + 24
    width: parent ? parent.width : 0

    Rectangle {
        anchors.top: parent.top
        width: row.width
        height: 1
        color: Color.divider
    }
    Column {
        id: texts
        x: 0
        y: row.stacked ? 12 : (row.height - texts.height) / 2
        width: row.stacked ? row.width : row.width - control.width - 16
        spacing: 3
        Text {
            width: texts.width
            text: row.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            font.weight: Font.Medium
            color: Color.primaryText
        }
        Text {
            visible: row.subtitle.length > 0
            width: texts.width
            text: row.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pointSize: 11.5 * 72 / (Screen.logicalPixelDensity * 25.4)
            lineHeight: 1.12
            color: Color.tertiaryText
        }
    }
    Item {
        id: control
        x: row.width - control.width
        y: row.stacked ? texts.y + texts.implicitHeight + 10 : (row.height - control.height) / 2
        width: childrenRect.width
        height: childrenRect.height
    }
}
