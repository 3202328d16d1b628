import QtQuick
import Orvinta.Hud

// The permission card for a missing permission, the pill for every other state.
Item {
    id: view
    // A DictationHUDState. Held as var: Qt 6.4's compiled bindings fail to
    // read the enumeration properties of a value type held in a QML property.
    property var hudState
    property real micLevel: 0
    // What the running time is counted against (StateHolder.now()).
    property StateHolder clock: null
    // "AUTO → EN" and the like; empty when translation is off.
    property string routeBadgeText: ""
    // Whether a second press, not the release, ends the recording.
    property bool tapToToggle: false
    signal permissionDismiss()
    signal permissionOpenSettings()

    // Nothing to draw until the state is handed in.
    readonly property bool hasState: view.hudState !== undefined
    readonly property bool isCard: view.hasState && view.hudState.kind === DictationHUDState.PermissionRequired

    implicitWidth: view.isCard ? card.implicitWidth : pill.implicitWidth
    implicitHeight: view.isCard ? card.implicitHeight : pill.implicitHeight
    width: implicitWidth
    height: implicitHeight
    // How round the corners of what is shown are, for the window's outline.
    readonly property real cornerRadius: view.isCard || !pill.item ? view.height / 2
                                                                   : (pill.item as HUDPill).cornerRadius

    // Pill and card are made afresh when the one changes to the other, so
    // the new badge starts its animation from the beginning.
    Loader {
        id: pill
        anchors.centerIn: parent
        active: view.hasState && !view.isCard
        sourceComponent: HUDPill {}
    }
    Loader {
        id: card
        anchors.centerIn: parent
        active: view.isCard
        sourceComponent: MissingPermissionCard {}
    }

    // A component sees nothing outside itself, so pill and card are handed
    // their inputs from here.
    Binding {
        target: pill.item
        property: "hudState"
        value: view.hudState
    }
    Binding {
        target: pill.item
        property: "micLevel"
        value: view.micLevel
    }
    Binding {
        target: pill.item
        property: "clock"
        value: view.clock
    }
    Binding {
        target: pill.item
        property: "routeBadgeText"
        value: view.routeBadgeText
    }
    Binding {
        target: pill.item
        property: "tapToToggle"
        value: view.tapToToggle
    }
    Binding {
        target: card.item
        property: "kind"
        value: view.isCard ? view.hudState.permissionKind : DictationHUDState.Microphone
    }
    Binding {
        target: card.item
        property: "detail"
        value: view.isCard ? view.hudState.text : ""
    }
    Binding {
        target: card.item
        property: "canOpenSettings"
        value: view.isCard ? view.hudState.canOpenSettings : true
    }
    Connections {
        target: card.item as MissingPermissionCard
        function onDismiss() { view.permissionDismiss() }
        function onOpenSettings() { view.permissionOpenSettings() }
    }
}
