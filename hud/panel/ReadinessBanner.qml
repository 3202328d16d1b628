import QtQuick
import Orvinta.Foundation
import Orvinta.Panel

// The warning card that lists the missing permissions, each with a fix button.
Rectangle {
    id: banner
    required property MenuPanelModel model

    implicitHeight: column.implicitHeight + 20
    radius: 8
    color: Color.tinted(Color.warn, 0.1)
    border.width: 1
    border.color: Color.tinted(Color.warn, 0.35)

    component FixRow: Item {
        id: fixRow
        required property string label
        signal fix()
        width: parent.width
        height: Math.max(22, fixLabel.height)
        Text {
            id: fixLabel
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - fixButton.width - 6
            text: fixRow.label
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Color.primaryText
        }
        Rectangle {
            id: fixButton
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: fixText.implicitWidth + 20
            height: 22
            radius: 11
            color: Color.warn
            Text {
                id: fixText
                anchors.centerIn: parent
                //% "Fix"
                text: qsTrId("menu.readiness.fix")
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: Color.inkOnWarn
            }
            MouseArea {
                anchors.fill: parent
                onClicked: fixRow.fix()
            }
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
            FixRow {
                visible: banner.model.micRowVisible
                //% "Allow Microphone"
                label: qsTrId("menu.readiness.mic")
                onFix: banner.model.fixMicrophone()
            }
            FixRow {
                visible: banner.model.axRowVisible
                //% "Allow Accessibility"
                label: qsTrId("menu.readiness.ax")
                onFix: banner.model.fixAccessibility()
            }
        }
    }
}
