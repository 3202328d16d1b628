import QtQuick
import Orvinta.Foundation

// A block that reads as a row of the list around it: a hairline on top and
// 12 pt above and below its content.
Item {
    id: frame
    default property alias content: holder.data
    implicitHeight: visible ? holder.childrenRect.height + 24 : 0
    height: implicitHeight

    Rectangle {
        width: frame.width
        height: 1
        color: Color.divider
    }
    Item {
        id: holder
        y: 12
        width: frame.width
        height: childrenRect.height
    }
}
