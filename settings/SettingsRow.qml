import QtQuick

// One labelled setting with its control on the right, a hairline above it.
Item {
    id: row
    required property string title
    property string subtitle: ""
    default property alias trailing: control.data
    implicitHeight: Math.max(texts.implicitHeight, control.childrenRect.height) + 24
    width: parent ? parent.width : 0

    Rectangle {
        anchors.top: parent.top
        width: row.width
        height: 1
        color: SettingsTone.hairline
    }
    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: control.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            width: texts.width
            text: row.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            font.weight: Font.Medium
            color: SettingsTone.primaryText
        }
        Text {
            visible: row.subtitle.length > 0
            width: texts.width
            text: row.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pointSize: 11.5 * 72 / (Screen.logicalPixelDensity * 25.4)
            lineHeight: 1.12
            color: SettingsTone.tertiaryText
        }
    }
    Item {
        id: control
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
