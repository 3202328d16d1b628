/*
 * Tests that the menu bar controller turns its state and two settings into a status symbol name
 * and indicators. Settings changes reach it one event-loop turn later, so those checks poll. A
 * `ManualClock` scheduler replaces the real timer, so the reset that `showError` schedules fires
 * only when the test advances time. Settings come from `FakeSettings` or from the real
 * `AppSettings`. Built on a `DictationState`, the controller mirrors that state and passes
 * `setState` and `showError` back to it.
 */
#include "ManualClock.h"
#include "TestSupport.h"

#include "engine/settings/AppSettings.h"
#include "engine/app/MenuBarController.h"
#include "engine/settings/SettingsStore.h"


using State = MenuBarController::State;

// Stands in for the settings object: the two published properties the
// controller follows.
class FakeSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString targetLanguageCode MEMBER m_target NOTIFY targetLanguageCodeChanged)
    Q_PROPERTY(bool aiCleanupEnabled MEMBER m_cleanup NOTIFY aiCleanupEnabledChanged)
public:
    // The member starts as "off", so a fresh `FakeSettings` gives no translate indicator.
    // Assigning the member directly emits nothing; only `setProperty` through the MEMBER property
    // emits the notify signal.
    QString m_target = QStringLiteral("off");
    bool m_cleanup = false;
signals:
    void targetLanguageCodeChanged(const QString &code);
    void aiCleanupEnabledChanged(bool on);
};

class MenuBarControllerTest : public QObject
{
    Q_OBJECT
private slots:
    void symbolFollowsStateAndSettings()
    {
        FakeSettings settings;
        MenuBarController controller(&settings);
        // Six emissions are expected: "translate", "wand.and.sparkles", then four state symbols.
        // Turning translation off while cleanup is on keeps "wand.and.sparkles", so that step adds
        // none.
        QSignalSpy symbols(&controller, &MenuBarController::statusSymbolNameChanged);
        QCOMPARE(controller.state(), State::Idle);
        QVERIFY(controller.lastErrorMessage().isNull());
        // Idle with target "off" and cleanup false gives the plain microphone symbol.
        QCOMPARE(controller.statusSymbolName(), QStringLiteral("waveform.badge.microphone"));

        settings.setProperty("targetLanguageCode", QStringLiteral("fr"));
        // The indicator follows one turn of the event loop later.
        QCOMPARE(controller.translateIndicator(), false);
        // `QTRY_COMPARE` spins the event loop until the deferred update has landed.
        QTRY_COMPARE(controller.statusSymbolName(), QStringLiteral("translate"));
        QVERIFY(controller.translateIndicator());

        settings.setProperty("aiCleanupEnabled", true);
        QTRY_COMPARE(controller.statusSymbolName(), QStringLiteral("wand.and.sparkles"));
        settings.setProperty("targetLanguageCode", QStringLiteral("off"));
        QTRY_VERIFY(!controller.translateIndicator());
        QCOMPARE(controller.statusSymbolName(), QStringLiteral("wand.and.sparkles")); // cleanup wins

        // The last pair returns to Idle, and the symbol falls back to the settings-derived one
        // rather than the default.
        const QList<std::pair<State, QString>> byState = {
            {State::Recording, "mic.fill"}, {State::Transcribing, "waveform"},
            {State::Error, "exclamationmark.triangle"}, {State::Idle, "wand.and.sparkles"}};
        for (const auto &[state, symbol] : byState) {
            controller.setState(state);
            QCOMPARE(controller.statusSymbolName(), symbol);
        }
        // Announced once per actual change of the name.
        QCOMPARE(symbols.size(), 6);
    }

    void initialValuesComeFromSettings()
    {
        FakeSettings settings;
        // This is set before construction and without a signal, so the controller must read the
        // property's current value when it is built.
        settings.m_target = QStringLiteral("de");
        MenuBarController controller(&settings);
        QVERIFY(controller.translateIndicator());
        QVERIFY(!controller.aiCleanupIndicator());
        QCOMPARE(controller.statusSymbolName(), QStringLiteral("translate"));
    }

    // The application's own settings object publishes what the controller follows.
    void followsAppSettings()
    {
        QTemporaryDir dir;
        // The store writes into a temporary directory that is deleted when `dir` goes out of
        // scope.
        SettingsStore store(QDir(dir.path()).filePath(QStringLiteral("settings.json")));
        AppSettings settings(&store);
        // Both values are set explicitly, so the starting symbol does not depend on the defaults
        // `AppSettings` starts with.
        settings.setTargetLanguageCode(QStringLiteral("off"));
        settings.setAiCleanupEnabled(false);
        MenuBarController controller(&settings);
        QCOMPARE(controller.statusSymbolName(), QStringLiteral("waveform.badge.microphone"));
        settings.setTargetLanguageCode(QStringLiteral("fr"));
        QTRY_COMPARE(controller.statusSymbolName(), QStringLiteral("translate"));
        settings.setAiCleanupEnabled(true);
        QTRY_COMPARE(controller.statusSymbolName(), QStringLiteral("wand.and.sparkles"));
    }

    void errorShowsThenReturnsToIdle()
    {
        ManualClock clock;
        MenuBarController controller(nullptr);
        // From here on, time moves only through `advanceTo`, in milliseconds.
        controller.setScheduler(clock.scheduler());
        controller.showError(QStringLiteral("Transcription failed"), 4.0);
        QCOMPARE(controller.state(), State::Error);
        QCOMPARE(controller.lastErrorMessage(), QStringLiteral("Transcription failed"));
        // A 4.0 s error resets at 4000 ms, so it is still shown at 3999 ms.
        clock.advanceTo(3999);
        QCOMPARE(controller.state(), State::Error);
        clock.advanceTo(4000);
        QCOMPARE(controller.state(), State::Idle);
        QVERIFY(controller.lastErrorMessage().isNull());
    }

    // The first reset clears whichever error shows: the second message lasts
    // only what remained of the first interval.
    void overlappingErrors()
    {
        ManualClock clock;
        MenuBarController controller(nullptr);
        controller.setScheduler(clock.scheduler());
        // The reset for this error is scheduled for 4000 ms. The next one, shown at 3000 ms, gets
        // a reset at 7000 ms.
        controller.showError(QStringLiteral("first"), 4.0);
        clock.advanceTo(3000);
        controller.showError(QStringLiteral("second"), 4.0);
        QCOMPARE(controller.lastErrorMessage(), QStringLiteral("second"));
        clock.advanceTo(4000);
        QCOMPARE(controller.state(), State::Idle);
        QVERIFY(controller.lastErrorMessage().isNull());
        // Recording is set before the 7000 ms reset. That reset leaves Recording alone, showing it
        // acts only while the state is Error.
        controller.setState(State::Recording);
        clock.advanceTo(7000); // the second reset finds no error
        QCOMPARE(controller.state(), State::Recording);
    }

    void stateMovedOnKeepsMessage()
    {
        ManualClock clock;
        MenuBarController controller(nullptr);
        controller.setScheduler(clock.scheduler());
        controller.showError(QStringLiteral("Microphone unavailable"), 4.0);
        clock.advanceTo(1000);
        // The state has left Error before the 4000 ms reset, so that reset clears neither the
        // state nor the message.
        controller.setState(State::Recording);
        clock.advanceTo(4000);
        QCOMPARE(controller.state(), State::Recording);
        QCOMPARE(controller.lastErrorMessage(), QStringLiteral("Microphone unavailable"));
        // The next reset that finds the error state clears it.
        controller.showError(QStringLiteral("again"), 1.0);
        clock.advanceTo(5000);
        QVERIFY(controller.lastErrorMessage().isNull());
    }

    // A duration that is not a finite, non-negative number must not leave the
    // error up for good, and so lock out dictation.
    void invalidDurationsClearAtOnce_data()
    {
        // Each row must be reset at 0 ms instead of being left in place.
        QTest::addColumn<double>("seconds");
        QTest::newRow("nan") << std::nan("");
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("negative") << -1.0;
    }
    void invalidDurationsClearAtOnce()
    {
        QFETCH(double, seconds);
        ManualClock clock;
        MenuBarController controller(nullptr);
        controller.setScheduler(clock.scheduler());
        controller.showError(QStringLiteral("x"), seconds);
        // Even an invalid duration shows the error first. The clear runs as a zero-delay scheduled
        // reset, not synchronously.
        QCOMPARE(controller.state(), State::Error);
        clock.advanceTo(0);
        QCOMPARE(controller.state(), State::Idle);
    }

    // The engine's state leads; the menu bar follows at once, symbol and all,
    // and what it is asked to do reaches the engine's state.
    void mirrorsTheEnginesState()
    {
        ManualClock clock;
        // The dictation state uses the same manual clock, so its own reset timer obeys
        // `advanceTo`.
        DictationState dictation(clock.scheduler());
        dictation.setState(DictationState::State::Transcribing);
        // The controller takes its state from `dictation` at construction, here Transcribing.
        MenuBarController controller(&dictation, nullptr);
        QCOMPARE(controller.state(), State::Transcribing);
        QSignalSpy states(&controller, &MenuBarController::stateChanged);
        QSignalSpy symbols(&controller, &MenuBarController::statusSymbolNameChanged);
        QSignalSpy messages(&controller, &MenuBarController::lastErrorMessageChanged);

        dictation.setState(DictationState::State::Recording);
        QCOMPARE(controller.state(), State::Recording);
        QCOMPARE(controller.statusSymbolName(), QStringLiteral("mic.fill"));
        dictation.setState(DictationState::State::Idle);
        dictation.showError(QStringLiteral("Transcription failed"), 4.0);
        QCOMPARE(controller.state(), State::Error);
        QCOMPARE(controller.lastErrorMessage(), QStringLiteral("Transcription failed"));
        clock.advanceTo(4000);
        QCOMPARE(controller.state(), State::Idle);
        QVERIFY(controller.lastErrorMessage().isNull());
        // Starting from Transcribing there are four state changes: Recording, Idle, Error, Idle.
        // They give four symbol changes: "mic.fill", the default, the error symbol, the default.
        // The message changes twice: set, then cleared.
        QCOMPARE(states.size(), 4);
        QCOMPARE(symbols.size(), 4);
        QCOMPARE(messages.size(), 2);

        // Requests made on the controller go to `dictation` rather than only to the controller's
        // own copy.
        controller.setState(State::Recording);
        QCOMPARE(dictation.state(), DictationState::State::Recording);
        controller.setState(State::Idle);
        controller.showError(QStringLiteral("x"), 1.0);
        QCOMPARE(dictation.state(), DictationState::State::Error);
        QCOMPARE(dictation.lastErrorMessage(), QStringLiteral("x"));
        // The clock already stands at 4000 ms, so advancing by 1000 ms reaches this error's reset.
        clock.advanceBy(1000);
        QCOMPARE(dictation.state(), DictationState::State::Idle);
    }

    // The real timer, with a short interval.
    void defaultTimerResets()
    {
        // Without `setScheduler` the real timer runs. 0.05 s is 50 ms, well inside
        // `QTRY_COMPARE`'s default wait.
        MenuBarController controller(nullptr);
        controller.showError(QStringLiteral("x"), 0.05);
        QCOMPARE(controller.state(), State::Error);
        QTRY_COMPARE(controller.state(), State::Idle);
    }
};

ORVINTA_TEST_MAIN(MenuBarControllerTest)
#include "tst_menubarcontroller.moc"
