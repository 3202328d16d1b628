import QtQuick
import Orvinta.Foundation

// A two-line setting row with a switch; a click asks to flip the setting.
MenuRowButton {
    id: toggle
    required property string systemIcon
    required property string title
    required property string subtitle
    required property bool isOn

    implicitHeight: Math.max(texts.implicitHeight, 20) + 16

    SymbolIcon {
        x: 10 + (18 - width) / 2
        y: 8 + 1
        name: toggle.systemIcon
        pointSize: 14
        color: Color.secondaryText
    }
    Column {
        id: texts
        x: 38
        y: 8
        width: toggle.width - 38 - 10 - 30 - 10
        spacing: 2
        Text {
            width: parent.width
            text: toggle.title
            elide: Text.ElideRight
            font.pixelSize: 13
            color: Color.primaryText
        }
        Text {
            width: parent.width
            text: toggle.subtitle
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: Color.tertiaryText
        }
    }
    PillSwitch {
        implicitWidth: 30
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 8 + 2
        checked: toggle.isOn
        interactive: false
    }
}
