pragma Singleton
import QtQuick

// The HUD's fixed drawing values: it looks the same on light and dark desktops.
QtObject {
    readonly property color background: Qt.rgba(0.04, 0.045, 0.055, 0.92)
    // Glyphs and text drawn on the accent colour.
    readonly property color ink: Qt.rgba(0.02, 0.07, 0.05, 1)
    readonly property string monospaceFamily: "monospace"
    readonly property int stateChangeMs: 180
    // The standard ease-out and ease-in-out timing curves.
    readonly property var easeOut: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0]
    readonly property var easeInOut: [0.42, 0.0, 0.58, 1.0, 1.0, 1.0]

    function white(opacity) { return Qt.rgba(1, 1, 1, opacity) }
    function withAlpha(c, opacity) { return Qt.rgba(c.r, c.g, c.b, opacity) }
}
