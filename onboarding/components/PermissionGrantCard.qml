import QtQuick
import Orvinta.Foundation
import Orvinta.Onboarding

// One permission: what it gives the user, why it is needed, its state and
// the one action that fits that state ("Allow" before it was asked for, the
// settings button once refused, nothing when granted). The caller maps the
// permission to `cardState`, says which actions this desktop can take, and
// handles the two signals.
Rectangle {
    id: card

    property string icon
    // Both shown literally: the caller looks them up.
    property string benefit
    property string why
    // What was found, under the explanation; nothing when empty.
    property string status: ""
    property int cardState: PermissionsModel.NotRequested
    // A desktop without a page to send the user to offers no button for it.
    property bool allowAvailable: true
    property bool openSettingsAvailable: true

    signal allow()
    signal openSettings()

    readonly property bool granted: cardState === PermissionsModel.Granted
    readonly property bool denied: cardState === PermissionsModel.Denied
    readonly property color tileInk: granted ? Color.accent : denied ? Color.warn : Color.secondaryText

    // The texts keep room for their words beside the button; a label too
    // long for that (a translation) puts the button under them instead.
    readonly property real minimumTextWidth: 220
    readonly property bool stacked: trailing.width > 0
                                    && card.width - 14 - trailing.width - 8 - column.x < card.minimumTextWidth

    implicitHeight: card.stacked ? column.implicitHeight + 10 + trailing.height + 28
                                 : Math.max(tile.height, column.implicitHeight, trailing.height) + 28
    radius: 12
    color: denied ? Color.tinted(Color.warn, 0.06) : Color.surface
    border.width: 1
    border.color: granted ? Color.tinted(Color.accent, 0.35)
                : denied ? Color.tinted(Color.warn, 0.35)
                : Color.divider
    Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.InOutQuad } }
    Behavior on border.color { ColorAnimation { duration: 200; easing.type: Easing.InOutQuad } }

    Rectangle {
        id: tile
        x: 14
        y: 14
        width: 36
        height: 36
        radius: 8
        color: card.granted ? Color.tinted(Color.accent, 0.2)
             : card.denied ? Color.tinted(Color.warn, 0.2)
             : Color.controlFill
        Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        SymbolIcon {
            anchors.centerIn: parent
            name: card.granted ? "checkmark" : card.denied ? "exclamationmark" : card.icon
            pointSize: 16
            color: card.tileInk
        }
    }

    Column {
        id: column
        x: tile.x + tile.width + 12
        y: 14
        width: card.stacked ? card.width - 14 - x : trailing.x - 8 - x
        spacing: 4
        Text {
            objectName: "benefit"
            width: column.width
            text: card.benefit
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Color.primaryText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            font.letterSpacing: -0.14
        }
        Text {
            objectName: "why"
            width: column.width
            text: card.why
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Color.secondaryText
            font.pixelSize: 12
            lineHeightMode: Text.FixedHeight
            lineHeight: 17
        }
        Text {
            objectName: "cardStatus"
            visible: card.status !== ""
            width: column.width
            text: card.status
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Color.primaryText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            lineHeightMode: Text.FixedHeight
            lineHeight: 17
        }
    }

    Item {
        id: trailing
        x: card.stacked ? column.x : card.width - 14 - width
        y: card.stacked ? column.y + column.implicitHeight + 10 : 14
        width: allowButton.visible ? allowButton.width : settingsButton.visible ? settingsButton.width : 0
        height: 32

        Rectangle {
            id: allowButton
            objectName: "allowButton"
            visible: card.cardState === PermissionsModel.NotRequested && card.allowAvailable
            width: allowRow.implicitWidth + 32
            height: 32
            radius: 8
            color: Color.accent
            Row {
                id: allowRow
                anchors.centerIn: parent
                spacing: 6
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    //% "Allow"
                    text: qsTrId("onboarding.permissions.allow")
                    color: Color.inkOnAccent
                    font.pixelSize: 13
                    font.bold: true
                }
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.right"
                    pointSize: 10
                    color: Color.inkOnAccent
                }
            }
            TapHandler { onTapped: card.allow() }
            FocusRing {
                radius: 8
                onActivated: card.allow()
            }
        }

        Rectangle {
            id: settingsButton
            objectName: "openSettingsButton"
            visible: card.denied && card.openSettingsAvailable
            width: settingsRow.implicitWidth + 28
            height: 32
            radius: 8
            color: Color.warn
            Row {
                id: settingsRow
                anchors.centerIn: parent
                spacing: 6
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    //% "Open Settings"
                    text: qsTrId("onboarding.permissions.denied.openSettings")
                    color: Color.inkOnWarn
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow.up.forward"
                    pointSize: 10
                    color: Color.inkOnWarn
                }
            }
            TapHandler { onTapped: card.openSettings() }
            FocusRing {
                radius: 8
                onActivated: card.openSettings()
            }
        }
    }
}
