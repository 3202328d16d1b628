import QtQuick
import Orvinta.Foundation

// The hairline between the panel's sections.
Item {
    implicitHeight: 9
    implicitWidth: 12

    Rectangle {
        x: 6
        y: 4
        width: parent.width - 12
        height: 1
        color: Color.divider
    }
}
