import QtQuick
import Orvinta.Foundation

// One option of a radio group: a round mark and its text.
Item {
    id: choice
    required property string text
    required property bool checked
    property string group: ""
    signal clicked()
    implicitWidth: mark.width + 8 + label.implicitWidth
    implicitHeight: Math.max(16, label.implicitHeight)

    Rectangle {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        radius: 8
        color: choice.checked ? Color.accent : Color.controlFill
        border.width: 1
        border.color: choice.checked ? Color.accent : Color.controlBorder
        Rectangle {
            visible: choice.checked
            anchors.centerIn: parent
            width: 6
            height: 6
            radius: 3
            color: Color.inkOnAccent
        }
    }
    Text {
        id: label
        anchors.left: mark.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: choice.text
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Color.primaryText
    }
    MouseArea {
        anchors.fill: parent
        onClicked: choice.clicked()
    }
    FocusRing {
        radius: 4
        group: choice.group
        onActivated: choice.clicked()
    }
}
