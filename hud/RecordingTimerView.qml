import QtQuick
import Orvinta.Hud

// The running time of the recording, "mm:ss", refreshed every half second.
Text {
    id: timerView
    // Where "now" comes from (StateHolder.now()); without one, the wall clock.
    property StateHolder clock: null
    property date startedAt: new Date()
    property bool running: true
    property date now: timerView.readNow()

    function readNow(): date {
        return timerView.clock ? timerView.clock.now() : new Date()
    }
    onClockChanged: timerView.now = timerView.readNow()

    text: HUDFormulas.elapsedText(startedAt, now)

    Timer {
        interval: 500
        repeat: true
        running: timerView.running && timerView.visible
        triggeredOnStart: true
        onTriggered: timerView.now = timerView.readNow()
    }
}
