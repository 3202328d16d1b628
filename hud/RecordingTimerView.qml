import QtQuick
import Orvinta.Hud

// The running time of the recording, "mm:ss", refreshed every half second.
Text {
    id: timerView
    property date startedAt: new Date()
    property bool running: true
    property date now: new Date()

    text: HUDFormulas.elapsedText(startedAt, now)

    Timer {
        interval: 500
        repeat: true
        running: timerView.running && timerView.visible
        triggeredOnStart: true
        onTriggered: timerView.now = new Date()
    }
}
