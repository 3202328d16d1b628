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

    // The value and the shortcut stay whole: when they do not fit beside
    // the title they go on under it, the shortcut on a line of its own when
    // it has to.
    readonly property real trailingWidth: current.implicitWidth + (cap.visible ? 10 + cap.implicitWidth : 0)
    readonly property bool stacked: 38 + titleText.implicitWidth + 10 + picker.trailingWidth + 10 + chevron.width
                                    + 10 > picker.width
    implicitHeight: picker.stacked ? 6 + titleText.implicitHeight + 4 + values.implicitHeight + 6 : 30

    SymbolIcon {
        id: icon
        x: 10 + (18 - width) / 2
        anchors.verticalCenter: titleText.verticalCenter
        name: picker.systemIcon
        pointSize: 14
        color: Color.secondaryText
    }
    Text {
        id: titleText
        x: 38
        y: picker.stacked ? 6 : (30 - implicitHeight) / 2
        text: picker.title
        font.pixelSize: 13
        color: Color.primaryText
    }
    Flow {
        id: values
        x: picker.stacked ? 38 : chevron.x - 10 - width
        y: picker.stacked ? 6 + titleText.implicitHeight + 4 : (30 - implicitHeight) / 2
        width: picker.stacked ? chevron.x - 10 - 38 : picker.trailingWidth
        spacing: 10
        Text {
            id: current
            height: cap.visible ? cap.height : implicitHeight
            verticalAlignment: Text.AlignVCenter
            text: picker.currentDisplay
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Color.tertiaryText
        }
        KbdCap {
            id: cap
            visible: picker.trailingShortcut !== ""
            text: picker.trailingShortcut
            size: "sm"
        }
    }
    SymbolIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron.right"
        pointSize: 10
        color: Color.tertiaryText
    }
}
