import QtQuick
import Orvinta.Onboarding

// A text that types itself one character at a time, with a blinking caret
// after it; it starts over whenever it comes on screen or its text changes.
Item {
    id: typer

    // Shown literally.
    property string text
    // Seconds per character.
    property real speed: 0.03
    property bool showsCaret: true
    property alias font: label.font
    property color color: "black"
    // Lines wrap at this width.
    property real maximumWidth: 10000

    implicitWidth: label.width + (typer.showsCaret ? 2 + caret.width : 0)
    implicitHeight: label.height

    OnScreen { id: screen }
    TypewriterModel {
        id: model
        text: typer.text
        speed: typer.speed
        active: screen.shown
    }

    Text {
        id: label
        width: Math.min(implicitWidth, typer.maximumWidth - (typer.showsCaret ? 3 : 0))
        text: model.typedText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: typer.color
    }
    Caret {
        id: caret
        visible: typer.showsCaret
        // Two points after the text, its foot on the first baseline.
        x: label.width + 2
        y: label.baselineOffset - height
        color: typer.color
    }
}
