import QtQuick
import Orvinta.Foundation

// The keyboard's way into a control, shared by every window: it fills the
// control, takes the focus in the Tab order, draws the ring while it has it,
// and turns Space and Enter into activated(). Rings of one `group` (a sidebar,
// a list of choices) also pass the focus along with the arrow keys.
//
// A control that takes the keys itself (a slider) sets `takesKeys` false and
// hands its own keyboard focus to `shownFocus`: the ring then only draws. A
// popup that never has the keyboard (the tray panel) sets `shownFocus` on the
// ring its keys are on, and activates it itself: X11 sends such a popup no key.
Item {
    id: ring

    property bool takesKeys: true
    property bool shownFocus: false
    property real radius: 6
    // Rings with the same non-empty group are one arrow-key group.
    property string group: ""
    // Whether arriving by an arrow key also activates (a sidebar follows the
    // focus; a list of choices waits for Space or Enter).
    property bool activateOnArrival: false
    readonly property bool lit: ring.shownFocus || (ring.takesKeys && ring.activeFocus)

    signal activated()

    anchors.fill: parent
    activeFocusOnTab: ring.takesKeys

    // The next ring of the same group in the Tab order (past other controls
    // between the rows, such as a link in a row's banner), or null at the
    // group's end: groups do not wrap, so the arrow keys never jump back.
    function neighbour(forward: bool): FocusRing {
        let next = ring.nextItemInFocusChain(forward)
        while (next && next !== ring) {
            const candidate = next as FocusRing
            if (candidate && candidate.group === ring.group) {
                const here = ring.mapToItem(null, 0, 0)
                const there = candidate.mapToItem(null, 0, 0)
                const after = there.y > here.y || (there.y === here.y && there.x > here.x)
                return after === forward ? candidate : null
            }
            next = next.nextItemInFocusChain(forward)
        }
        return null
    }

    Keys.onPressed: (event) => {
        if (!ring.takesKeys || (event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            ring.activated()
            return
        }
        if (ring.group === "")
            return
        const forward = event.key === Qt.Key_Down || event.key === Qt.Key_Right
        if (!forward && event.key !== Qt.Key_Up && event.key !== Qt.Key_Left)
            return
        event.accepted = true
        const next = ring.neighbour(forward)
        if (next === null)
            return
        next.forceActiveFocus(Qt.TabFocusReason)
        if (next.activateOnArrival)
            next.activated()
    }

    Rectangle {
        objectName: "focusRing"
        x: -3
        y: -3
        width: ring.width + 6
        height: ring.height + 6
        radius: ring.radius + 3
        visible: ring.lit
        color: "transparent"
        border.width: 2
        // The accent alone is too pale on a light window to mark the focus.
        border.color: Color.dark ? Color.accent : Qt.darker(Color.accent, 1.5)
    }
}
