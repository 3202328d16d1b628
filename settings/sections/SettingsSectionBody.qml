import QtQuick
import Orvinta.Foundation

// A page: the title, the subtitle and the page's content below them.
Column {
    id: body
    required property string title
    required property string subtitle
    default property alias content: holder.data
    spacing: 0

    Text {
        width: body.width
        text: body.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 19
        font.weight: Font.DemiBold
        font.letterSpacing: -0.38
        color: Color.primaryText
    }
    Item { width: 1; height: 3 }
    Text {
        width: body.width
        text: body.subtitle
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Color.tertiaryText
    }
    Item { width: 1; height: 20 }
    Column {
        id: holder
        width: body.width
        spacing: 0
    }
}
