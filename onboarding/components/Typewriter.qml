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

    implicitWidth: label.implicitWidth + (typer.showsCaret ? 2 + caret.width : 0)
    implicitHeight: label.height

    OnScreen { id: screen }
    TypewriterModel {
        id: model
        text: typer.text
        speed: typer.speed
        active: screen.shown
    }

    TypedText {
        id: label
        objectName: "typedText"
        // Wrapped where the whole text wraps, so a word being typed does not
        // jump to the next line as it grows.
        width: typer.maximumWidth - (typer.showsCaret ? 3 : 0)
        text: typer.text
        typedLength: model.typedLength
        color: typer.color
    }
    Caret {
        id: caret
        visible: typer.showsCaret
        // Two points after the last character typed, its foot on that
        // line's baseline.
        x: label.end.x + 2
        y: label.end.y - height
        color: typer.color
    }
}
