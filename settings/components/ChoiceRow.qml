import QtQuick
import Orvinta.Foundation

// A selectable row of the preset list: accent-tinted when selected.
Rectangle {
    id: row
    required property bool selected
    // The arrow keys move between the rows of one group.
    property string group: ""
    // Set on a row made anew after a choice from the keyboard: it takes the
    // focus back.
    property bool startFocused: false
    readonly property bool keyboardFocus: ring.activeFocus
    Component.onCompleted: if (row.startFocused) ring.forceActiveFocus(Qt.TabFocusReason)
    default property alias content: holder.data
    signal clicked()
    implicitHeight: holder.childrenRect.height + 20
    radius: 8
    color: row.selected ? Color.tinted(Color.accent, 0.07) : Color.surface
    border.width: 1
    border.color: row.selected ? Color.tinted(Color.accent, 0.5) : Color.divider

    MouseArea {
        anchors.fill: parent
        onClicked: row.clicked()
    }
    FocusRing {
        id: ring
        radius: row.radius
        group: row.group
        onActivated: row.clicked()
    }
    Item {
        id: holder
        x: 14
        y: 10
        width: row.width - 28
        height: childrenRect.height
    }
}
