pragma Singleton
import QtQuick
import Orvinta.Foundation

// The guide's greys, dark or light with the desktop's scheme; the accent and
// warning colours come from the shared palette (Color).
QtObject {
    readonly property bool dark: Color.dark
    readonly property color primaryText: dark ? Qt.rgba(0.961, 0.961, 0.969, 1) : Qt.rgba(0.055, 0.055, 0.063, 1)
    readonly property color secondaryText: dark ? Qt.rgba(0.659, 0.659, 0.678, 1) : Qt.rgba(0.322, 0.322, 0.357, 1)
    readonly property color tertiaryText: dark ? Qt.rgba(0.435, 0.435, 0.463, 1) : Qt.rgba(0.631, 0.631, 0.651, 1)
    readonly property color hairline: dark ? Qt.rgba(0.122, 0.122, 0.137, 1) : Qt.rgba(0.894, 0.894, 0.878, 1)
    readonly property color controlFill: dark ? Qt.rgba(0.102, 0.102, 0.118, 1) : Qt.rgba(0.945, 0.945, 0.933, 1)
    readonly property color controlBorder: dark ? Qt.rgba(0.165, 0.165, 0.188, 1) : Qt.rgba(0.827, 0.827, 0.808, 1)
    readonly property color cardFill: dark ? Qt.rgba(0.075, 0.075, 0.086, 1) : Qt.rgba(1, 1, 1, 1)
    readonly property color windowBackground: dark ? Qt.rgba(0.039, 0.039, 0.047, 1) : Qt.rgba(0.98, 0.98, 0.972, 1)
    readonly property color inkOnAccent: Qt.rgba(0.02, 0.07, 0.05, 1)
    readonly property color inkOnWarn: Qt.rgba(0.07, 0.05, 0.02, 1)

    function tinted(base: color, opacity: real): color {
        return Qt.rgba(base.r, base.g, base.b, opacity)
    }
}
