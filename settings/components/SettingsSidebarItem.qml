import QtQuick
import Orvinta.Foundation

// One sidebar entry: the page's symbol and title; the whole row is clickable.
Item {
    id: item
    required property string icon
    required property string label
    required property bool isSelected
    signal clicked()
    height: 30

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: item.isSelected ? Color.controlFill : "transparent"
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 9
        Item {
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            SymbolIcon {
                anchors.centerIn: parent
                name: item.icon
                pointSize: 13
                color: item.isSelected ? Color.primaryText : Color.secondaryText
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: item.label
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: item.isSelected ? Font.Medium : Font.Normal
            color: item.isSelected ? Color.primaryText : Color.secondaryText
        }
    }
    // A click also takes the keys, so Tab goes on from the entry clicked.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            ring.forceActiveFocus(Qt.MouseFocusReason)
            item.clicked()
        }
    }
    FocusRing {
        id: ring
        radius: 6
        group: "sidebar"
        activateOnArrival: true
        onActivated: item.clicked()
    }
}
