import QtQuick
import Orvinta.Foundation
import Orvinta.Panel

// The warning card that lists what is missing, each with a fix button where
// the desktop has a page that fixes it, otherwise with what helps.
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
        property string hint: ""
        property bool fixable: true
        signal fix()
        width: parent.width
        height: Math.max(22, rowTexts.implicitHeight)
        Column {
            id: rowTexts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (fixButton.visible ? fixButton.width + 6 : 0)
            spacing: 2
            Text {
                width: parent.width
                text: fixRow.label
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Color.primaryText
            }
            Text {
                visible: fixRow.hint !== ""
                width: parent.width
                text: fixRow.hint
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: Color.secondaryText
            }
        }
        Rectangle {
            id: fixButton
            objectName: "fixButton"
            visible: fixRow.fixable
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
            FocusRing {
                group: "menu"
                radius: fixButton.radius
                onActivated: fixRow.fix()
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
                objectName: "micRow"
                visible: banner.model.micRowVisible
                fixable: banner.model.micRowFixable
                //% "Allow Microphone"
                label: qsTrId("menu.readiness.mic")
                onFix: banner.model.fixMicrophone()
            }
            FixRow {
                objectName: "axRow"
                visible: banner.model.axRowVisible
                fixable: false
                label: banner.model.axRowText
            }
            FixRow {
                objectName: "sessionRow"
                visible: banner.model.sessionRowVisible
                fixable: false
                label: banner.model.sessionRowText
                hint: banner.model.sessionRowHint
            }
        }
    }
}
