import QtQuick
import Orvinta.Foundation
import Orvinta.Panel

// The warning card that lists what is missing and what helps. Nothing in it
// is granted here: the microphone is every application's on this desktop,
// and no setting adds what the display or the session lacks.
Rectangle {
    id: banner
    required property MenuPanelModel model

    implicitHeight: column.implicitHeight + 20
    radius: 8
    color: Color.tinted(Color.warn, 0.1)
    border.width: 1
    border.color: Color.tinted(Color.warn, 0.35)

    component StatusRow: Column {
        id: statusRow
        required property string label
        property string hint: ""
        width: parent.width
        spacing: 2
        Text {
            width: statusRow.width
            text: statusRow.label
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Color.primaryText
        }
        Text {
            visible: statusRow.hint !== ""
            width: statusRow.width
            text: statusRow.hint
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 10
            color: Color.secondaryText
        }
    }

    Column {
        id: column
        x: 10
        y: 10
        width: banner.width - 20
        spacing: 8

        Row {
            spacing: 8
            width: parent.width
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "exclamationmark.triangle.fill"
                pointSize: 11
                color: Color.warn
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 30
                text: banner.model.bannerTitle
                wrapMode: Text.Wrap
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Color.primaryText
            }
        }
        Column {
            width: parent.width
            spacing: 6
            StatusRow {
                objectName: "axRow"
                visible: banner.model.axRowVisible
                label: banner.model.axRowText
            }
            StatusRow {
                objectName: "sessionRow"
                visible: banner.model.sessionRowVisible
                label: banner.model.sessionRowText
                hint: banner.model.sessionRowHint
            }
        }
    }
}
