import QtQuick
import Orvinta.Foundation
import Orvinta.Panel

// The choice pop-up of the translation target row, in a window of its own so
// it may reach past the panel's edge.
Rectangle {
    id: root
    required property MenuPanelModel model
    required property MenuPanelController controller

    readonly property bool hasFooter: root.model.footerText !== ""

    width: 260
    height: Math.min(300, list.contentHeight + 8) + (root.hasFooter ? footer.height + 1 : 0)
    color: Color.surface
    radius: root.controller.composited ? 8 : 0
    border.width: 1
    border.color: Color.controlBorder

    ListView {
        id: list
        x: 1
        y: 4
        width: root.width - 2
        height: Math.min(300, list.contentHeight + 8) - 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.model.targetItems

        delegate: MenuRowButton {
            id: entry
            required property var modelData
            required property int index
            readonly property bool choosable: entry.modelData.enabled
            // The keys pass over a language that cannot be chosen: Enter
            // on it would do nothing.
            keyStop: entry.choosable
            width: ListView.view.width
            // A name too long beside its detail takes a second line.
            implicitHeight: Math.max(26, name.height + 8)
            // Each entry carries the model it came from: a delegate may not
            // reach the picker's own properties.
            onClicked: entry.modelData.chooser.chooseTarget(entry.modelData.code)
            // The entry the keys reach scrolls into view.
            onKeysOnChanged: if (entry.keysOn) entry.ListView.view.positionViewAtIndex(entry.index, ListView.Contain)

            Item {
                anchors.fill: parent
                opacity: entry.choosable ? 1.0 : 0.55
                SymbolIcon {
                    x: 10 + (18 - width) / 2
                    anchors.verticalCenter: parent.verticalCenter
                    visible: entry.modelData.selected
                    name: "checkmark"
                    pointSize: 11
                    color: Color.accent
                }
                Text {
                    id: name
                    x: 38
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 48 - detail.implicitWidth - (detail.text !== "" ? 10 : 0)
                    text: entry.modelData.name
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pointSize: 12.5 * 72 / (Screen.logicalPixelDensity * 25.4)
                    color: entry.choosable ? Color.primaryText : Color.tertiaryText
                }
                Text {
                    id: detail
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.modelData.detail
                    font.pixelSize: 10
                    color: Color.tertiaryText
                }
            }
        }
    }

    // A thin indicator of where the list is scrolled.
    Rectangle {
        objectName: "scrollIndicator"
        visible: list.contentHeight > list.height
        x: root.width - 5
        y: list.y + list.visibleArea.yPosition * list.height
        width: 3
        height: list.visibleArea.heightRatio * list.height
        radius: 1.5
        color: Color.tertiaryText
        opacity: 0.6
    }

    Rectangle {
        visible: root.hasFooter
        x: 1
        y: footer.y - 1
        width: root.width - 2
        height: 1
        color: Color.divider
    }

    Item {
        id: footer
        visible: root.hasFooter
        x: 1
        y: list.y + list.height + 4 + 1
        width: root.width - 2
        height: footerRow.implicitHeight + 16
        readonly property color tint: root.model.footerIsWarning ? Color.warn : Color.secondaryText

        Row {
            id: footerRow
            x: 12
            y: 8
            spacing: 6
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.model.footerIsWarning ? "exclamationmark.triangle.fill" : "gearshape"
                pointSize: 10
                color: footer.tint
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: footer.width - 24 - 20 - (info.visible ? info.width + 6 : 0)
                text: root.model.footerText
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: footer.tint
            }
            SymbolIcon {
                id: info
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model.footerHelpText !== ""
                name: "info.circle"
                pointSize: 10
                color: Color.tertiaryText
            }
        }
        Item {
            anchors.fill: parent
            anchors.margins: 4
            FocusRing {
                group: "menu"
                onActivated: root.controller.footerClicked()
            }
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: root.controller.footerClicked()
            onContainsMouseChanged: {
                if (containsMouse && root.model.footerHelpText !== "")
                    ToolTipHelper.show(root.model.footerHelpText, footer);
                else
                    ToolTipHelper.hide();
            }
        }
    }
}
