import QtQuick
import QtQuick.Controls.Basic
import Orvinta.Foundation

// Whole seconds from 1 to 60, tinted with the accent.
Slider {
    id: slider
    from: 1
    to: 60
    stepSize: 1
    snapMode: Slider.SnapAlways
    // A click moves the value without lighting the focus ring.
    focusPolicy: Qt.TabFocus
    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: slider.availableWidth
        height: 4
        radius: 2
        color: Color.controlBorder
        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Color.accent
        }
    }
    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: 16
        height: 16
        radius: 8
        color: "white"
        border.width: 1
        border.color: Color.controlBorder
    }
    FocusRing {
        takesKeys: false
        shownFocus: slider.visualFocus
    }
}
