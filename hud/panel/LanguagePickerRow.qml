import QtQuick
import Orvinta.Foundation

// The translation target row: its current value, the translate shortcut and a
// chevron. A click opens or closes the picker beside the panel.
MenuRowButton {
    id: picker
    required property string systemIcon
    required property string title
    required property string currentDisplay
    required property string trailingShortcut

    implicitHeight: 30

    SymbolIcon {
        id: icon
        x: 10 + (18 - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        name: picker.systemIcon
        pointSize: 14
        color: Color.secondaryText
    }
    Text {
        id: titleText
        x: 38
        anchors.verticalCenter: parent.verticalCenter
        text: picker.title
        font.pixelSize: 13
        color: Color.primaryText
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        // Long values and shortcuts elide instead of running into the title.
        readonly property real room: picker.width - 38 - titleText.implicitWidth - 10 - 10 - chevron.width - 10
        Text {
            id: current
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(24, parent.room - (cap.visible ? cap.width + 10 : 0)))
            text: picker.currentDisplay
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12
            color: Color.tertiaryText
        }
        KbdCap {
            id: cap
            anchors.verticalCenter: parent.verticalCenter
            visible: picker.trailingShortcut !== ""
            text: picker.trailingShortcut
            size: "sm"
            // The shortcut keeps its room first; the value gets at least half.
            maximumWidth: Math.max(30, parent.room - Math.min(current.implicitWidth, parent.room / 2) - 10)
        }
        SymbolIcon {
            id: chevron
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.right"
            pointSize: 10
            color: Color.tertiaryText
        }
    }
}
