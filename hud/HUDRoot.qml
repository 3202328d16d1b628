import QtQuick
import Orvinta.Hud

// Fills the HUD window and centres the pill or the card in it.
Item {
    id: root
    required property StateHolder holder
    // Any object with targetLanguageCode and sourceLanguageCode.
    required property QtObject settings

    readonly property bool showing: holder.state.kind !== DictationHUDState.Hidden
    // The last state that was not hidden, so the view fades out with its content.
    property var shownState: holder.state

    Connections {
        target: root.holder
        function onStateChanged() {
            if (root.holder.state.kind !== DictationHUDState.Hidden)
                root.shownState = root.holder.state
        }
    }

    // The view is made afresh for every appearance and removed once it has
    // faded out, so its badges start their animations from the beginning.
    Loader {
        id: view
        anchors.centerIn: parent
        active: root.showing || opacity > 0
        opacity: root.showing ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: HUDStyle.stateChangeMs
                easing.type: Easing.BezierSpline
                easing.bezierCurve: HUDStyle.easeOut
            }
        }

        sourceComponent: DictationHUDView {
            hudState: root.shownState
            micLevel: root.holder.level
            settings: root.settings
            onPermissionDismiss: root.holder.dismissPermission()
            onPermissionOpenSettings: root.holder.openPermissionSettings()
        }
    }
}
