import QtQuick
import Orvinta.Foundation
import Orvinta.Onboarding

// A short label on a tinted capsule, with an optional symbol before it. The
// neutral variant follows the colour scheme; the tinted ones use the shared
// palette colours in both schemes.
Rectangle {
    id: pill

    enum Variant { Default, Accent, Warn }

    // Shown literally: callers pass a text already looked up.
    property string text
    // A symbol name, or empty for none.
    property string icon
    property int variant: Pill.Default
    // The label wraps onto centred lines beyond this width.
    property real maximumWidth: 10000

    readonly property color ink: variant === Pill.Accent ? Color.accent
                                : variant === Pill.Warn ? Color.warn
                                : Color.secondaryText

    implicitWidth: Math.min(row.implicitWidth, maximumWidth - 18) + 18
    implicitHeight: Math.max(22, row.implicitHeight + 8)
    radius: height / 2
    color: variant === Pill.Accent ? Color.tinted(Color.accent, 0.14)
         : variant === Pill.Warn ? Color.tinted(Color.warn, 0.14)
         : Color.controlFill
    border.width: 1
    border.color: variant === Pill.Accent ? Color.tinted(Color.accent, 0.3)
                : variant === Pill.Warn ? Color.tinted(Color.warn, 0.3)
                : Color.divider

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5

        SymbolIcon {
            visible: pill.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: pill.icon
            pointSize: 10
            color: pill.ink
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, pill.maximumWidth - 18 - (pill.icon !== "" ? 18 : 0))
            text: pill.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: pill.ink
            font.pixelSize: 11
            font.weight: Font.DemiBold
        }
    }
}
