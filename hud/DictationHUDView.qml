import QtQuick
import Orvinta.Hud

// The permission card for a missing permission, the pill for every other state.
Item {
    id: view
    property var hudState
    property real micLevel: 0
    property QtObject settings
    signal permissionDismiss()
    signal permissionOpenSettings()

    readonly property bool isCard: hudState !== undefined && hudState.kind === DictationHUDState.PermissionRequired
    readonly property string routeBadgeText: settings
        ? HUDFormulas.routeBadgeText(settings.targetLanguageCode, settings.sourceLanguageCode) : ""

    implicitWidth: content.item ? content.item.width : 0
    implicitHeight: content.item ? content.item.height : 0
    width: implicitWidth
    height: implicitHeight

    Loader {
        id: content
        anchors.centerIn: parent
        sourceComponent: view.isCard ? cardComponent : pillComponent
    }

    Component {
        id: pillComponent
        HUDPill {
            hudState: view.hudState
            micLevel: view.micLevel
            routeBadgeText: view.routeBadgeText
        }
    }

    Component {
        id: cardComponent
        PermissionCard {
            kind: view.hudState.permissionKind
            onDismiss: view.permissionDismiss()
            onOpenSettings: view.permissionOpenSettings()
        }
    }
}
