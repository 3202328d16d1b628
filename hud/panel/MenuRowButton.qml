import QtQuick
import Orvinta.Foundation

// A full-width row that takes a click anywhere in it, with a hover highlight.
Item {
    id: row
    default property alias content: holder.data
    signal clicked()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        radius: 6
        color: Color.primaryText
        opacity: area.containsMouse && row.enabled ? 0.06 : 0
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: row.enabled
        onClicked: row.clicked()
    }
}
