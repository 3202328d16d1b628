import QtQuick
import Orvinta.Foundation

// A full-width row that takes a click anywhere in it, with a hover highlight.
// It is one stop of its popup's keys (its ring, which Space and Enter
// activate): the row the keys are on is highlighted and ringed.
Item {
    id: row
    default property alias content: holder.data
    readonly property bool keysOn: ring.lit
    // Whether the keys stop here; a click still reaches a row they pass over.
    property bool keyStop: true
    signal clicked()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        radius: 6
        color: Color.primaryText
        opacity: (area.containsMouse || ring.lit) && row.enabled ? 0.06 : 0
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

    // Inside the row: the popup's edge would cut a ring drawn around it.
    Item {
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        anchors.topMargin: 3
        anchors.bottomMargin: 3
        FocusRing {
            id: ring
            enabled: row.keyStop
            group: "menu"
            onActivated: row.clicked()
        }
    }
}
