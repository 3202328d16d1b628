import QtQuick
import Orvinta.Foundation

// A hotkey's keys as large key caps joined by "+".
Row {
    id: caps

    required property var keys

    spacing: 4

    Repeater {
        model: {
            const list = []
            for (let i = 0; i < caps.keys.length; ++i)
                list.push({ key: caps.keys[i], last: i === caps.keys.length - 1 })
            return list
        }
        Row {
            id: cap
            required property var modelData
            spacing: 4
            KbdCap {
                anchors.verticalCenter: parent.verticalCenter
                text: cap.modelData.key
                size: "lg"
            }
            Text {
                visible: !cap.modelData.last
                anchors.verticalCenter: parent.verticalCenter
                text: "+"
                color: Color.tertiaryText
                font.pixelSize: 14
            }
        }
    }
}
