/*
 * Tests that MenuBarController mirrors a DictationState and the AppSettings flags: its state, its
 * last error message, the translate and cleanup indicators, and a status symbol chosen from the
 * state first and from the settings when idle. The controller takes state changes at once but
 * settings changes only on a later turn of the event loop, so those checks wait with QTRY. A
 * ManualClock drives the error timeout, so the return to Idle happens only when the test advances
 * it. Signal spies count notifications, which come only when a value really changes.
 */
#include "ManualClock.h"
#include "TestSupport.h"

#include "engine/startup/MenuBarController.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"

using State = DictationState::State;

namespace {

// The settings the controller follows, in a folder of their own.
struct Settings {
    // The temporary folder is removed with the struct, so each test starts from a fresh settings
    // file; it is declared first so it exists before the store is built from its path.
    QTemporaryDir dir;
    SettingsStore store{QDir(dir.path()).filePath(QStringLiteral("settings.json"))};
    // Members are destroyed in reverse order, so the store outlives the AppSettings that points at
    // it.
    AppSettings settings{&store};
};

// Moves `dictation` to `state` by the road's own steps.
void enter(DictationState &dictation, State state)
{
    // Each case is one transition, so the order of states a caller passes must be one
    // DictationState accepts from the state before.
    switch (state) {
    case State::Recording: dictation.startRecording(QDateTime::currentDateTime()); break;
    case State::Transcribing: dictation.startTranscribing(); break;
    // The 4.0 sets when the error clears: in followsTheEnginesState, advancing the manual clock to
    // 4000 brings the state back to Idle.
    case State::Error: dictation.showError(QStringLiteral("Transcription failed"), 4.0); break;
    case State::Idle: dictation.end(DictationOutcome::done()); break;
    }
}

} // namespace

class MenuBarControllerTest : public QObject
{
    Q_OBJECT
private slots:
    void symbolFollowsStateAndSettings()
    {
        Settings s;
        s.settings.setTargetLanguageCode(QStringLiteral("off"));
        s.settings.setAiCleanupEnabled(false);
        ManualClock clock;
        // Timed transitions go through the manual clock's scheduler and run only when the test
        // advances it; this test never does.
        DictationState dictation(clock.scheduler());
        MenuBarController controller(dictation, s.settings);
        // Created after construction, so the symbol set at construction is not counted.
        QSignalSpy symbols(&controller, &MenuBarController::statusSymbolNameChanged);
        QCOMPARE(controller.state(), State::Idle);
        QVERIFY(controller.lastErrorMessage().isNull());
        QCOMPARE(controller.statusSymbolName(), QStringLiteral("waveform.badge.microphone"));

        s.settings.setTargetLanguageCode(QStringLiteral("fr"));
        // The indicator follows one turn of the event loop later.
        QCOMPARE(controller.translateIndicator(), false);
        QTRY_COMPARE(controller.statusSymbolName(), QStringLiteral("translate"));
        QVERIFY(controller.translateIndicator());

        s.settings.setAiCleanupEnabled(true);
        QTRY_COMPARE(controller.statusSymbolName(), QStringLiteral("wand.and.sparkles"));
        // Turning translation off while cleanup stays on changes only the indicator, so no symbol
        // signal is sent here.
        s.settings.setTargetLanguageCode(QStringLiteral("off"));
        QTRY_VERIFY(!controller.translateIndicator());
        QCOMPARE(controller.statusSymbolName(), QStringLiteral("wand.and.sparkles")); // cleanup wins

        // Trace of the six symbol signals: microphone badge to translate, to wand, then mic.fill,
        // waveform, exclamationmark.triangle and back to wand; the translate-off step above
        // changes nothing.
        const QList<std::pair<State, QString>> byState = {{State::Recording, "mic.fill"},
                                                          {State::Transcribing, "waveform"},
                                                          {State::Error, "exclamationmark.triangle"},
                                                          {State::Idle, "wand.and.sparkles"}};
        for (const auto &[state, symbol] : byState) {
            enter(dictation, state);
            QCOMPARE(controller.state(), state);
            // Outside Idle the state decides the symbol whatever the settings are; back at Idle
            // the cleanup symbol returns.
            QCOMPARE(controller.statusSymbolName(), symbol);
        }
        // Announced once per actual change of the name.
        QCOMPARE(symbols.size(), 6);
    }

    void initialValuesComeFromSettings()
    {
        Settings s;
        s.settings.setTargetLanguageCode(QStringLiteral("de"));
        s.settings.setAiCleanupEnabled(false);
        DictationState dictation;
        MenuBarController controller(dictation, s.settings);
        // Values present at construction are read at once, with no event-loop turn, unlike later
        // changes.
        QVERIFY(controller.translateIndicator());
        QVERIFY(!controller.aiCleanupIndicator());
        QCOMPARE(controller.statusSymbolName(), QStringLiteral("translate"));
    }

    // A first start: translation and cleanup are off, and so are both indicators.
    void withDefaultSettingsBothIndicatorsStayOff()
    {
        Settings s;
        DictationState dictation;
        MenuBarController controller(dictation, s.settings);
        QVERIFY(!controller.translateIndicator());
        QVERIFY(!controller.aiCleanupIndicator());
        QCOMPARE(controller.statusSymbolName(), QStringLiteral("waveform.badge.microphone"));
    }

    // The engine's state leads; the menu bar follows at once, symbol and all.
    void followsTheEnginesState()
    {
        ManualClock clock;
        DictationState dictation(clock.scheduler());
        // The engine is already busy before the controller exists, so the controller must take its
        // first state from the engine at construction.
        dictation.startTranscribing();
        Settings s;
        MenuBarController controller(dictation, s.settings);
        QCOMPARE(controller.state(), State::Transcribing);
        QCOMPARE(controller.statusSymbolName(), QStringLiteral("waveform"));
        // All three spies start after construction, so only the steps below are counted.
        QSignalSpy states(&controller, &MenuBarController::stateChanged);
        QSignalSpy symbols(&controller, &MenuBarController::statusSymbolNameChanged);
        QSignalSpy messages(&controller, &MenuBarController::lastErrorMessageChanged);

        dictation.startRecording(QDateTime::currentDateTime());
        QCOMPARE(controller.state(), State::Recording);
        QCOMPARE(controller.statusSymbolName(), QStringLiteral("mic.fill"));
        dictation.end(DictationOutcome::done());
        dictation.showError(QStringLiteral("Transcription failed"), 4.0);
        QCOMPARE(controller.state(), State::Error);
        QCOMPARE(controller.lastErrorMessage(), QStringLiteral("Transcription failed"));
        clock.advanceTo(4000);
        QCOMPARE(controller.state(), State::Idle);
        QVERIFY(controller.lastErrorMessage().isNull());
        // States: Recording, Idle, Error, Idle. Symbols: mic.fill, the idle microphone badge, the
        // triangle, the badge again. Messages: set at the error and cleared back to null at Idle.
        QCOMPARE(states.size(), 4);
        QCOMPARE(symbols.size(), 4);
        QCOMPARE(messages.size(), 2);
    }
};

ORVINTA_TEST_MAIN(MenuBarControllerTest)
#include "tst_menubarcontroller.moc"
