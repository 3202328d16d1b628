import QtQuick
import Orvinta.Hud

// Fills the HUD window and centres the pill or the card in it.
Item {
    id: root
    required property StateHolder holder
    // The controller, which keeps the two settings the route badge is made from.
    required property DictationHUDController settings

    readonly property bool showing: root.holder.state.kind !== DictationHUDState.Hidden
    // Where the pill or the card is in the window; the window is cut to it
    // where no compositor blends the transparent rest.
    readonly property rect contentRect: Qt.rect(view.x, view.y, view.width, view.height)
    readonly property real contentRadius: view.item ? (view.item as DictationHUDView).cornerRadius : view.height / 2
    // The last state that was not hidden, so the view fades out with its content.
    property var shownState: root.holder.state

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
        active: root.showing || view.opacity > 0
        opacity: root.showing ? 1 : 0
        visible: view.opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: HUDStyle.stateChangeMs
                easing.type: Easing.BezierSpline
                easing.bezierCurve: HUDStyle.easeOut
            }
        }

        sourceComponent: DictationHUDView {}
    }

    // A component sees nothing outside itself, so the view's inputs are
    // bound from here.
    Binding {
        target: view.item
        property: "hudState"
        value: root.shownState
    }
    Binding {
        target: view.item
        property: "micLevel"
        value: root.holder.level
    }
    Binding {
        target: view.item
        property: "clock"
        value: root.holder
    }
    Binding {
        target: view.item
        property: "routeBadgeText"
        value: HUDFormulas.routeBadgeText(root.settings.targetLanguageCode, root.settings.sourceLanguageCode)
    }
    Binding {
        target: view.item
        property: "tapToToggle"
        value: root.settings.tapToToggle
    }
    Connections {
        target: view.item as DictationHUDView
        function onPermissionDismiss() { root.holder.dismissPermission() }
        function onPermissionOpenSettings() { root.holder.openPermissionSettings() }
    }
}
