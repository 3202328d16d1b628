import QtQuick
import Orvinta.Foundation

// The warning under the Fn row: the key may never reach the desktop, with a
// way to the desktop's keyboard settings.
Rectangle {
    id: banner

    // A desktop without a keyboard page offers no button.
    property bool settingsAvailable: true

    signal openSettings()

    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: Color.tinted(Color.orange, 0.1)
    border.width: 1
    border.color: Color.tinted(Color.orange, 0.35)

    Column {
        id: column
        x: 12
        y: 12
        width: banner.width - 24
        spacing: 8
        Text {
            width: parent.width
            //% "The desktop may claim Fn for its own shortcuts, and many PC keyboards never report Fn at all. For best results, make sure Settings → Keyboard gives Fn no other job."
            text: qsTrId("onboarding.hotkey.fnWarning.banner")
            wrapMode: Text.Wrap
            color: Color.primaryText
            font.pixelSize: 12
        }
        Text {
            visible: banner.settingsAvailable
            //% "Open Keyboard Settings"
            text: qsTrId("settings.hotkey.fnWarning.openSettings")
            color: Color.accent
            font.pixelSize: 12
            font.weight: Font.Medium
            TapHandler {
                onTapped: banner.openSettings()
            }
            FocusRing {
                radius: 3
                onActivated: banner.openSettings()
            }
        }
    }
}
