pragma Singleton
import QtQuick

// The HUD's timing and type; its colours are the shared palette's (Color).
QtObject {
    readonly property int stateChangeMs: 180
    // The standard ease-out and ease-in-out timing curves.
    readonly property var easeOut: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0]
    readonly property var easeInOut: [0.42, 0.0, 0.58, 1.0, 1.0, 1.0]
}
