import QtQuick
import Orvinta.Foundation

// The warning under the Fn row: the key may never reach the desktop. No
// desktop setting changes that, so it links to none.
Rectangle {
    id: banner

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
            //% "Many PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does nothing when you try it, come back here and choose another key."
            text: qsTrId("onboarding.hotkey.fnWarning.banner")
            wrapMode: Text.Wrap
            color: Color.primaryText
            font.pixelSize: 12
        }
    }
}
