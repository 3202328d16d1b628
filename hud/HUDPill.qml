import QtQuick
import Orvinta.Foundation
import Orvinta.Hud

// The dark capsule for listening, transcribing, translating and notices.
Item {
    id: pill
    // A DictationHUDState, held as var like the view's.
    property var hudState
    property real micLevel: 0
    // What the running time is counted against (StateHolder.now()).
    property StateHolder clock: null
    property string routeBadgeText: ""
    // Whether a second press, not the release, ends the recording.
    property bool tapToToggle: false

    readonly property int kind: pill.hudState !== undefined ? pill.hudState.kind : DictationHUDState.Hidden
    readonly property bool listening: pill.kind === DictationHUDState.Listening
    readonly property bool working: pill.kind === DictationHUDState.Transcribing
                                    || pill.kind === DictationHUDState.Translating
                                    || pill.kind === DictationHUDState.CleaningUp
    readonly property bool notice: pill.kind === DictationHUDState.Notice
    // A notice the app wrote is shown whole, on as many lines as it takes
    // (the HUD window grows with it); a text from elsewhere is cut after two.
    readonly property int noticeLines: pill.notice && pill.hudState.foreignText ? 2 : 5
    // A capsule while it holds two lines at most; taller, its ends stay as
    // round as a two-line pill's so the corners leave the text room.
    readonly property real cornerRadius: Math.min(pill.height / 2, 25)

    objectName: "pill"
    readonly property real contentWidth: row.width + 14 + 18
    // A pill never shows without its words, nor with them cut: a change of
    // state that needs more room takes it at once, one that needs less eases
    // in around words already whole.
    width: Math.max(pill.contentWidth, pill.easedWidth)
    height: row.height + 10 + 10

    // Changes of state ease the width in; the entry itself is a fade.
    property bool entered: false
    Timer {
        running: true
        interval: HUDStyle.stateChangeMs
        onTriggered: pill.entered = true
    }
    property real easedWidth: pill.contentWidth
    Behavior on easedWidth {
        enabled: pill.entered
        NumberAnimation {
            duration: HUDStyle.stateChangeMs
            easing.type: Easing.BezierSpline
            easing.bezierCurve: HUDStyle.easeOut
        }
    }

    Rectangle {
        id: background
        anchors.fill: parent
        radius: pill.cornerRadius
        color: Color.hudBackground
    }

    Row {
        id: row
        x: 14
        y: 10

        Item {
            id: iconSlot
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter

            // The badges are made afresh for each state, so their animations
            // start from the beginning.
            Loader {
                id: micOrb
                anchors.fill: parent
                active: pill.listening
                sourceComponent: PulsingMicOrb {}
            }
            Binding {
                // The pill's outline clips the orb's ring.
                target: micOrb.item
                property: "clipCapsule"
                value: Qt.rect(-row.x - iconSlot.x, -row.y - iconSlot.y, pill.width, pill.height)
            }
            Loader {
                anchors.fill: parent
                active: pill.working
                sourceComponent: SpinnerBadge {}
            }
            SymbolIcon {
                id: noticeGlyph
                readonly property bool warn: pill.notice && pill.hudState.tone === NoticeDisplay.Warn
                visible: pill.notice
                anchors.centerIn: parent
                name: noticeGlyph.warn ? "exclamationmark.triangle.fill" : "info.circle.fill"
                pointSize: 18
                color: noticeGlyph.warn ? Color.warn : Color.accent
            }
        }

        // Listening: level bars, running time, release hint and route badge.
        Item { width: 14; height: 1; visible: pill.listening }
        WaveformBars {
            visible: pill.listening
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            height: 22
            animating: true
            level: pill.micLevel
            barCount: 28
        }
        Item { width: 20 + 10; height: 1; visible: pill.listening }
        Item {
            visible: pill.listening
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(52, timer.implicitWidth)
            height: timer.implicitHeight
            RecordingTimerView {
                id: timer
                clock: pill.clock
                startedAt: pill.listening ? pill.hudState.startedAt : new Date()
                running: pill.listening
                font.family: Typeface.monospace
                font.pixelSize: 15
                font.weight: Font.Medium
                color: Color.white(0.9)
            }
        }
        Item { width: 6; height: 1; visible: pill.listening }

        // Every other state: divider and status text.
        Item { width: 14; height: 1; visible: !pill.listening }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 30
            color: Color.white(0.1)
        }
        Item { width: 10; height: 1; visible: pill.listening }
        Item { width: 14; height: 1; visible: !pill.listening }

        Column {
            visible: pill.listening
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                objectName: "releaseHint"
                text: pill.tapToToggle
                    //% "Press again to transcribe"
                    ? qsTrId("hud.release.toggle")
                    : qsTrId("hud.release")
                font.pixelSize: 12
                font.weight: Font.Medium
                color: Color.white(0.78)
            }
            Text {
                visible: pill.routeBadgeText !== ""
                text: pill.routeBadgeText
                textFormat: Text.PlainText
                font.family: Typeface.monospace
                font.pixelSize: 10
                font.weight: Font.DemiBold
                font.letterSpacing: 0.5
                color: Color.tinted(Color.accent, 0.9)
            }
        }

        Text {
            id: status
            visible: !pill.listening
            anchors.verticalCenter: parent.verticalCenter
            width: pill.notice ? Math.min(status.implicitWidth, 380) : status.implicitWidth
            // Notices carry error messages and the like: shown as they are.
            textFormat: Text.PlainText
            wrapMode: pill.notice ? Text.Wrap : Text.NoWrap
            maximumLineCount: pill.noticeLines
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 12
            color: Color.white(pill.notice ? 0.92 : 0.82)
            text: {
                switch (pill.kind) {
                case DictationHUDState.Transcribing:
                    return qsTrId("hud.transcribing")
                case DictationHUDState.Translating:
                    //% "Translating to %1…"
                    return qsTrId("hud.translating").arg(pill.hudState.targetDisplayName)
                case DictationHUDState.CleaningUp:
                    //% "Cleaning up…"
                    return qsTrId("hud.cleaningUp")
                case DictationHUDState.Notice:
                    return pill.hudState.text
                default:
                    return ""
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: pill.cornerRadius
        color: "transparent"
        border.width: 1
        border.color: Color.white(0.09)
    }
}
