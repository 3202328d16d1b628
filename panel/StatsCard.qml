import QtQuick
import Orvinta.Foundation
import Orvinta.Panel

// This week's time saved and number of dictations.
Item {
    id: stats
    required property MenuPanelModel model

    implicitHeight: card.height + 12

    component Block: Column {
        id: block
        required property string label
        required property string value
        required property color valueColor
        spacing: 2
        Text {
            width: block.width
            text: block.label
            elide: Text.ElideRight
            font.pixelSize: 10
            font.letterSpacing: 0.6
            color: Color.tertiaryText
        }
        Text {
            width: block.width
            text: block.value
            elide: Text.ElideRight
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: block.valueColor
        }
    }

    Rectangle {
        id: card
        x: 6
        y: 6
        width: stats.width - 12
        height: row.implicitHeight + 20
        radius: 8
        border.width: 1
        border.color: Color.divider
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Color.tinted(Color.accent, 0.1) }
            GradientStop { position: 1; color: "transparent" }
        }

        Row {
            id: row
            x: 12
            y: 10
            spacing: 12
            readonly property real blockWidth: (card.width - 24 - 1 - 24) / 2
            Block {
                anchors.verticalCenter: parent.verticalCenter
                width: row.blockWidth
                //% "THIS WEEK"
                label: qsTrId("menu.stats.thisWeek")
                value: stats.model.weekSaved
                valueColor: Color.accent
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 1
                height: 28
                color: Color.divider
            }
            Block {
                anchors.verticalCenter: parent.verticalCenter
                width: row.blockWidth
                //% "DICTATIONS"
                label: qsTrId("menu.stats.dictations")
                value: stats.model.weekCount
                valueColor: Color.primaryText
            }
        }
    }
}
