import QtQuick
import QtQuick.Shapes
import Orvinta.Foundation

// The row that opens the shortcut recorder: a plus and its text inside a
// dashed outline.
Item {
    id: row

    // Shown as given: the model picks it.
    required property string text

    signal chosen()

    implicitHeight: 44

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Color.controlBorder
            strokeWidth: 1
            strokeStyle: ShapePath.DashLine
            dashPattern: [4, 4]
            fillColor: "transparent"
            // A rounded rectangle of radius 10, inset half a line.
            startX: 10.5; startY: 0.5
            PathLine { x: row.width - 10.5; y: 0.5 }
            PathArc { x: row.width - 0.5; y: 10.5; radiusX: 10; radiusY: 10 }
            PathLine { x: row.width - 0.5; y: row.height - 10.5 }
            PathArc { x: row.width - 10.5; y: row.height - 0.5; radiusX: 10; radiusY: 10 }
            PathLine { x: 10.5; y: row.height - 0.5 }
            PathArc { x: 0.5; y: row.height - 10.5; radiusX: 10; radiusY: 10 }
            PathLine { x: 0.5; y: 10.5 }
            PathArc { x: 10.5; y: 0.5; radiusX: 10; radiusY: 10 }
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 8
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "plus"
            pointSize: 12
            color: Color.tertiaryText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            textFormat: Text.PlainText
            color: Color.tertiaryText
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }

    TapHandler {
        onTapped: row.chosen()
    }
    FocusRing {
        radius: 10
        group: "guideHotkey"
        onActivated: row.chosen()
    }
}
