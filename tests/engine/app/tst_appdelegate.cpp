/*
 * Drives AppDelegate end to end over fakes of every platform service, checking when a press is
 * admitted to recording, which timing gates decide whether audio is processed, which transcription
 * and translation route each language setting takes, and what reaches the front application, the
 * HUD, the menu bar and the stats database. Rig builds the settings, delivery, stats, model store,
 * readiness monitor, a fake model HTTP server and finally the delegate, and keeps non-owning
 * pointers to the fakes it hands over so tests can script them. Press lengths come from rig.now
 * and scheduled delays from rig.clock, so hold delays and error expiry can be stepped to the exact
 * millisecond. Each data-driven test pairs a _data table with a body that fetches the same columns
 * by name.
 */
#include "TestSupport.h"

#include "FakeModelServer.h"
#include "ManualClock.h"
#include "engine/app/AppDelegate.h"
#include "engine/app/DictationState.h"
#include "engine/settings/AppSettings.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/ai/LocalLanguageModel.h"
#include "engine/app/MenuBarController.h"
#include "engine/delivery/Paster.h"
#include "engine/delivery/TextInserter.h"
#include "engine/app/ReadinessMonitor.h"
#include "engine/settings/SettingsStore.h"
#include "engine/stats/StatsStore.h"
#include "hud/DictationHUDController.h"
#include "models/ModelStore.h"
#include "platform/AppPaths.h"
#include "platform/fake/FakeAudioInput.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeFocusProbe.h"
#include "platform/fake/FakeGlobalKeySource.h"
#include "platform/fake/FakeKeyTyper.h"
#include "platform/fake/FakeLanguageRecognizer.h"
#include "platform/fake/FakePermissions.h"
#include "platform/fake/FakeSoundPlayer.h"
#include "platform/fake/FakeSystemSettingsLinks.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtEndian>

#include <atomic>
#include <cmath>

using State = MenuBarController::State;
using HudKind = DictationHUDState::Kind;

namespace {

// One dictation engine over fakes of the whole platform: a scripted
// microphone, keyboard, clipboard, focus, transcriber and local model server.
struct Rig {
    // Holds the settings file, the model file and the support directory, and is removed with the
    // rig; it is declared first because members are built in declaration order and the ones below
    // call dir.filePath.
    QTemporaryDir dir;
    SettingsStore store{dir.filePath(QStringLiteral("settings.json"))};
    AppSettings settings{&store};
    DictationHUDController hud;
    FakeClipboard clipboard;
    // Built over the clipboard so pastes show up among its events; delivered() reads both its
    // typed text and those events.
    FakeKeyTyper typer{&clipboard};
    Paster paster{typer, clipboard, [](int) {}};
    FakeFocusProbe probe;
    // As start-up makes it: the focus settings of the moment, notices on the HUD.
    TextInserter inserter{paster, probe,
                          [this] {
                              // Read at each insertion rather than once, so a test that changes
                              // focus protection after the rig is built still takes effect;
                              // settings is declared above, so it exists when this runs.
                              return TextInserter::Settings{settings.protectFocusTarget(),
                                                            settings.focusProtectionMode()};
                          },
                          &hud, [](int) {}};
    // Stats and models share the support directory; records() opens the stats database file there
    // directly.
    StatsStore stats{dir.filePath(QStringLiteral("support"))};
    ModelStore models{dir.filePath(QStringLiteral("support"))};
    // Points into the object moved into readiness below, so it stays valid only as long as
    // readiness lives.
    FakeSystemSettingsLinks *links = nullptr;
    std::unique_ptr<ReadinessMonitor> readiness;
    // Declared before llm, so the model client is destroyed before the server it talks to.
    FakeModelServer server;
    std::unique_ptr<LocalLanguageModel> llm;
    // Scripted per call through keys such as "1.txt" for a call's output or "1.mode" set to
    // "fail".
    TestSupport::FakeWhisper whisper;
    QString modelFile = dir.filePath(QStringLiteral("model.bin"));

    // These five point into objects owned by the delegate and are valid only while the delegate
    // lives.
    FakeAudioInput *mic = nullptr;
    FakeMicrophoneAccess *micAccess = nullptr;
    FakeAccessibilityTrust *axTrust = nullptr;
    FakeLanguageRecognizer *recognizer = nullptr;
    FakeSoundPlayer *sounds = nullptr;
    // Empty unless a test sets it; captureFocus hands it to the delegate when recording starts.
    std::optional<FocusSnapshot> snapshot; // what recording start captures
    // Milliseconds returned by clockMs; tests advance it by hand to set how long a press lasted.
    qint64 now = 1'000'000;
    ManualClock clock; // the hold delay and the error's return to idle
    // Counters bumped by the onboarding callbacks, compared against expected counts after a press.
    int windowShows = 0, demoStarts = 0, demoStops = 0;
    // Read by the onboarding callbacks at each call, so a test can flip them between presses.
    bool suspend = false, capture = false, demoRecording = false;
    // Declared last, so it is destroyed first, before any service it was given pointers to.
    std::unique_ptr<AppDelegate> delegate;

    // With modelServerUp false the server still listens but has no model list script, so the model
    // never becomes available.
    explicit Rig(bool modelServerUp = false)
    {
        // An empty model file is enough for the runner; the temporary QFile closes it at once.
        QFile(modelFile).open(QIODevice::WriteOnly);
        // The main model file and encoder directory make the model count as installed; the
        // admission test deletes the main file to get the missing-model case.
        QFile(models.modelMainPath()).open(QIODevice::WriteOnly);
        QDir().mkpath(models.modelEncoderPath());

        // The readiness monitor gets its own microphone and accessibility fakes, separate from the
        // delegate's below, so changing micAccess or axTrust does not reach it.
        ReadinessMonitor::Sources sources;
        sources.microphone = std::make_unique<FakeMicrophoneAccess>();
        sources.accessibility = std::make_unique<FakeAccessibilityTrust>();
        sources.inputMonitoring = std::make_unique<FakeInputMonitoringAccess>();
        // The AI state the monitor sees is fixed, whatever the model server does.
        sources.aiState = [] { return AIAvailabilityState::IntelligenceOff; };
        auto linksOwned = std::make_unique<FakeSystemSettingsLinks>();
        links = linksOwned.get();
        sources.settingsLinks = std::move(linksOwned);
        readiness = std::make_unique<ReadinessMonitor>(std::move(sources));

        // Must listen before url() is read into the model config.
        server.listen();
        if (modelServerUp)
            server.scripts["/v1/models"] = FakeModelServer::models({QStringLiteral("test-model")});
        LanguageModelConfig config;
        config.url = server.url();
        config.model = QStringLiteral("test-model");
        config.languages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es")};
        // A server that stops answering mid-stream fails the stream quickly.
        config.idleTimeoutMs = 700;
        llm = std::make_unique<LocalLanguageModel>(config);

        AppDelegate::Services s;
        s.settings = &settings;
        s.hud = &hud;
        s.inserter = &inserter;
        s.stats = &stats;
        s.models = &models;
        s.readiness = readiness.get();
        s.languageModel = llm.get();
        // Positional: the three queries for suspend, capture and demo recording come first, then
        // demo start, demo stop and window show, and must match the field order of
        // AppDelegate::Onboarding.
        s.onboarding = AppDelegate::Onboarding{
            [this] { return suspend; }, [this] { return capture; }, [this] { return demoRecording; },
            [this] { ++demoStarts; }, [this] { ++demoStops; }, [this] { ++windowShows; }};
        auto micOwned = std::make_unique<FakeMicrophoneAccess>();
        micAccess = micOwned.get();
        s.microphone = std::move(micOwned);
        auto axOwned = std::make_unique<FakeAccessibilityTrust>();
        axTrust = axOwned.get();
        s.accessibility = std::move(axOwned);
        auto input = std::make_unique<FakeAudioInput>();
        mic = input.get();
        s.audioInput = std::move(input);
        s.hotkeySource = std::make_unique<FakeGlobalKeySource>();
        s.translateToggleSource = std::make_unique<FakeGlobalKeySource>();
        auto recognizerOwned = std::make_unique<FakeLanguageRecognizer>();
        recognizer = recognizerOwned.get();
        s.languageRecognizer = std::move(recognizerOwned);
        auto soundsOwned = std::make_unique<FakeSoundPlayer>();
        sounds = soundsOwned.get();
        s.sounds = std::move(soundsOwned);
        // Copied into the factory by value, so each runner it makes does not read from the rig.
        const QString binary = whisper.binary(), model = modelFile;
        s.makeRunner = [binary, model] { return WhisperRunner(binary, model); };
        s.captureFocus = [this] { return snapshot; };
        s.clockMs = [this] { return now; };
        // Scheduled actions such as the hold delay and the error's return to idle fire only when
        // clock.advanceBy reaches them.
        s.scheduler = clock.scheduler();
        // Built last, once every service has been moved into s.
        delegate = std::make_unique<AppDelegate>(std::move(s));
    }

    bool waitForModel(AIAvailabilityState state)
    {
        // Polls for up to five seconds and returns whether the model reached that state in time.
        return QTest::qWaitFor([&] { return llm->availability() == state; }, 5000);
    }

    // Loud audio into the microphone: `seconds` of a 440 Hz tone.
    void speak(double seconds)
    {
        // 16000 samples per second, so 0.3 s gives 4800 samples and 0.29 s gives 4640.
        const int samples = int(std::lround(seconds * 16000));
        // Two bytes per sample for 16-bit PCM: 4800 samples make 9600 bytes.
        QByteArray pcm(samples * 2, Qt::Uninitialized);
        for (int i = 0; i < samples; ++i)
            qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * 440 * i / 16000.0)), pcm.data() + 2 * i);
        // The whole buffer reaches the recorder in one delivery.
        mic->deliver(pcm);
    }

    // A whole tap-to-toggle dictation of `seconds` of audio; waits for its end.
    bool dictate(double seconds)
    {
        // Tap-to-toggle so the first press starts recording at once, with no hold delay, and the
        // second press stops it.
        settings.setHotkeyTapToToggle(true);
        delegate->handlePressStart();
        // Admission refused: the caller's QVERIFY fails instead of waiting.
        if (delegate->menuBar()->state() != State::Recording)
            return false;
        speak(seconds);
        // The press gap is the audio length plus 100 ms, e.g. 1.0 s gives 1100 ms, well over the
        // 200 ms press gate.
        now += qint64(seconds * 1000) + 100;
        // The spy is made before the stopping press so a signal emitted during that call is
        // counted; the count is checked before waiting up to 15 s.
        QSignalSpy ended(delegate.get(), &AppDelegate::dictationEnded);
        delegate->handlePressStart();
        return ended.count() > 0 || ended.wait(15000);
    }

    // Everything typed or pasted into the application in front, once the
    // delivery queue has run dry.
    QString delivered()
    {
        // Shared and atomic so the sentinel can still set the flag after this function has given
        // up waiting and returned.
        auto done = std::make_shared<std::atomic_bool>(false);
        // Queued behind any pending deliveries; relying on the queue running jobs in order, its
        // flag means everything before it has run.
        paster.enqueue([done] { *done = true; });
        if (!QTest::qWaitFor([done] { return done->load(); }, 5000))
            qWarning("the delivery queue did not run dry");
        // Typed text comes first, then each paste in event order.
        QString out = typer.typed();
        for (const QString &e : typer.events())
            if (e.startsWith(QLatin1String("paste:")))
                out += e.mid(6, e.lastIndexOf(QLatin1Char('/')) - 6);
        return out;
    }

    QString noticeText() const
    {
        const DictationHUDState s = hud.stateHolder()->state();
        // Any other HUD kind yields an empty string, so a hidden HUD compares equal to an expected
        // empty notice.
        return s.kind() == HudKind::Notice ? s.text() : QString();
    }

    // The saved records, as "words/characters/language/translate/polish/backend".
    QStringList records()
    {
        QStringList out;
        {
            // A separately named connection, so it does not touch the store's own; the inner scope
            // destroys db and the query before removeDatabase.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
            db.setDatabaseName(QDir(dir.filePath(QStringLiteral("support"))).filePath(StatsStore::fileName));
            db.open();
            QSqlQuery q(QStringLiteral("SELECT word_count, character_count, language_code, translate_enabled,"
                                       " polish_enabled, polish_backend FROM dictation_session ORDER BY id"),
                        db);
            // One line per saved session in insertion order; "Hello there." gives
            // "2/12/auto/0/0/none", two words and twelve characters.
            while (q.next())
                out << QStringLiteral("%1/%2/%3/%4/%5/%6")
                           .arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toString())
                           .arg(q.value(3).toInt()).arg(q.value(4).toInt()).arg(q.value(5).toString());
        }
        // Called after the scope closes so no query or handle still uses the connection.
        QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
        return out;
    }
};

} // namespace

class AppDelegateTest : public QObject
{
    Q_OBJECT

private slots:
    // ---- admission and timing ----

    void holdReleasedBeforeTheDelayRecordsNothing()
    {
        Rig rig;
        rig.delegate->handlePressStart();
        QVERIFY(rig.delegate->hasPendingRecordStart());
        rig.clock.advanceBy(300);
        rig.delegate->handlePressEnd();
        QVERIFY(!rig.delegate->hasPendingRecordStart());
        rig.clock.advanceBy(500);
        QCOMPARE(rig.mic->starts(), 0);
        QCOMPARE(rig.delegate->menuBar()->state(), State::Idle);
        QCOMPARE(rig.hud.stateHolder()->state().kind(), HudKind::Hidden);
        QVERIFY(rig.sounds->played.isEmpty());
        QVERIFY(rig.delegate->currentWav().isEmpty());
    }

    // The hold delay is 600 ms: one millisecond short starts nothing, the next one starts the
    // recorder.
    void holdStartsRecordingAfterTheDelay()
    {
        Rig rig;
        rig.settings.setStartSoundName(QStringLiteral("Pop"));
        rig.delegate->handlePressStart();
        rig.clock.advanceBy(599);
        QCOMPARE(rig.mic->starts(), 0);
        QVERIFY(rig.delegate->hasPendingRecordStart());
        rig.clock.advanceBy(1);
        QCOMPARE(rig.mic->starts(), 1);
        QVERIFY(!rig.delegate->hasPendingRecordStart());
        QCOMPARE(rig.delegate->menuBar()->state(), State::Recording);
        QCOMPARE(rig.hud.stateHolder()->state().kind(), HudKind::Listening);
        QCOMPARE(rig.sounds->played, QStringList{QStringLiteral("Pop")});
        // The recording file lives in the app's temporary directory under a fixed name prefix.
        QVERIFY(rig.delegate->currentWav().startsWith(AppPaths::temporaryDir() + QStringLiteral("/orvinta-")));
    }

    void admission_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("recorderStarts");
        QTest::addColumn<int>("windowShows");
        QTest::addColumn<int>("demoStarts");
        // Negative means no permission card may show; otherwise the int value of the expected
        // PermissionKind.
        QTest::addColumn<int>("card"); // -1 none, else PermissionKind
        QTest::newRow("guide records a shortcut") << "suspend" << 0 << 0 << 0 << -1;
        QTest::newRow("guide's demo owns the hotkey") << "capture" << 0 << 0 << 1 << -1;
        // The missing model wins over the denied microphone: the window is shown and no permission
        // card appears.
        QTest::newRow("model missing, permissions too") << "nomodel" << 0 << 1 << 0 << -1;
        // With both permissions missing the microphone card is the one shown.
        QTest::newRow("both permissions missing") << "nomic+noax" << 0 << 0 << 0 << int(DictationHUDState::PermissionKind::Microphone);
        QTest::newRow("accessibility missing") << "noax" << 0 << 0 << 0 << int(DictationHUDState::PermissionKind::Accessibility);
        QTest::newRow("while transcribing") << "transcribing" << 0 << 0 << 0 << -1;
        QTest::newRow("during the error display") << "error" << 0 << 0 << 0 << -1;
        QTest::newRow("all clear") << "ok" << 1 << 0 << 0 << -1;
    }
    // Each row sets up one situation, then a single press must give the expected recorder starts,
    // window shows, demo starts and card.
    void admission()
    {
        QFETCH(QString, situation);
        QFETCH(int, recorderStarts);
        QFETCH(int, windowShows);
        QFETCH(int, demoStarts);
        QFETCH(int, card);
        Rig rig;
        rig.settings.setHotkeyTapToToggle(true);
        rig.suspend = situation == QLatin1String("suspend");
        rig.capture = situation == QLatin1String("capture");
        if (situation == QLatin1String("nomodel")) {
            QFile::remove(rig.models.modelMainPath());
            // The microphone is denied too, so the row checks that a missing model takes
            // precedence.
            rig.micAccess->value = MicrophoneAccess::Status::Denied;
        }
        if (situation.contains(QLatin1String("nomic")))
            rig.micAccess->value = MicrophoneAccess::Status::NotDetermined;
        if (situation.contains(QLatin1String("noax")))
            rig.axTrust->value = false;
        if (situation == QLatin1String("transcribing"))
            rig.delegate->menuBar()->setState(State::Transcribing);
        if (situation == QLatin1String("error"))
            rig.delegate->menuBar()->showError(QStringLiteral("Transcription failed"), 4.0);

        rig.delegate->handlePressStart();
        QCOMPARE(rig.mic->starts(), recorderStarts);
        QCOMPARE(rig.windowShows, windowShows);
        QCOMPARE(rig.demoStarts, demoStarts);
        const DictationHUDState hud = rig.hud.stateHolder()->state();
        // A negative card requires any HUD state except a permission card.
        if (card < 0) {
            QVERIFY(hud.kind() != HudKind::PermissionRequired);
        } else {
            QCOMPARE(hud.kind(), HudKind::PermissionRequired);
            QCOMPARE(int(hud.permissionKind()), card);
        }
    }

    // The error's four seconds keep the next dictation out; then it may start.
    void errorHoldsTheLockUntilItClears()
    {
        Rig rig;
        // The first transcriber call fails, which puts the delegate into Error.
        rig.whisper.set(QStringLiteral("1.mode"), "fail");
        QVERIFY(rig.dictate(1.0));
        QCOMPARE(rig.delegate->dictationState()->state(), DictationState::State::Error);
        QCOMPARE(rig.delegate->menuBar()->lastErrorMessage(), QStringLiteral("Transcription failed"));
        // A press during the error display is refused: the recorder start count stays at one.
        rig.delegate->handlePressStart();
        QCOMPARE(rig.mic->starts(), 1);
        // The error clears after exactly 4000 ms: still Error at 3999, Idle at 4000.
        rig.clock.advanceBy(3999);
        QCOMPARE(rig.delegate->menuBar()->state(), State::Error);
        rig.clock.advanceBy(1);
        QCOMPARE(rig.delegate->menuBar()->state(), State::Idle);
        // Clearing resets the message to a null string, not an empty one.
        QVERIFY(rig.delegate->menuBar()->lastErrorMessage().isNull());
        rig.delegate->handlePressStart();
        QCOMPARE(rig.mic->starts(), 2);
        QCOMPARE(rig.delegate->dictationState()->state(), DictationState::State::Recording);
    }

    void recorderThatCannotStartShowsTheError()
    {
        Rig rig;
        // The next recorder start fails with no device.
        rig.mic->nextStatus = AudioInput::Status::NoDevice;
        rig.settings.setHotkeyTapToToggle(true);
        rig.delegate->handlePressStart();
        QCOMPARE(rig.delegate->menuBar()->state(), State::Error);
        QCOMPARE(rig.delegate->menuBar()->lastErrorMessage(), QStringLiteral("Microphone unavailable"));
        QCOMPARE(rig.noticeText(), QStringLiteral("Microphone unavailable"));
        QCOMPARE(rig.hud.stateHolder()->state().tone(), DictationHUDState::NoticeTone::Warn);
        // No recording file name is set when the recorder never started.
        QVERIFY(rig.delegate->currentWav().isEmpty());
    }

    void lengthGates_data()
    {
        QTest::addColumn<int>("pressMs");
        QTest::addColumn<double>("audioSeconds");
        QTest::addColumn<bool>("processed");
        // Gates are inclusive: 150 ms between taps is too short but exactly 200 ms passes; 0.29 s
        // of audio is dropped but exactly 0.3 s (4800 samples) is processed.
        QTest::newRow("taps 0.15 s apart") << 150 << 1.0 << false;
        QTest::newRow("press exactly 0.2 s") << 200 << 1.0 << true;
        QTest::newRow("audio under 0.3 s") << 1000 << 0.29 << false;
        QTest::newRow("audio exactly 0.3 s") << 1000 << 0.3 << true;
    }
    void lengthGates()
    {
        QFETCH(int, pressMs);
        QFETCH(double, audioSeconds);
        QFETCH(bool, processed);
        Rig rig;
        rig.settings.setHotkeyTapToToggle(true);
        rig.delegate->handlePressStart();
        rig.speak(audioSeconds);
        rig.now += pressMs;
        // Taken before the stop so the test can check the file is deleted whether or not it was
        // processed.
        const QString wav = rig.delegate->currentWav();
        rig.delegate->handlePressStart();
        if (processed) {
            // Transcribing is set during the stopping press itself, before the transcription
            // finishes.
            QCOMPARE(rig.delegate->menuBar()->state(), State::Transcribing);
            QTRY_COMPARE(rig.delegate->menuBar()->state(), State::Idle);
            // With no script the fake transcriber yields "hello world" here.
            QCOMPARE(rig.delivered(), QStringLiteral("hello world"));
        } else {
            QCOMPARE(rig.delegate->menuBar()->state(), State::Idle);
            QTRY_COMPARE(rig.hud.stateHolder()->state().kind(), HudKind::Hidden);
            // Rejected recordings never reach the transcriber.
            QCOMPARE(rig.whisper.calls(), 0);
        }
        // Either way the recording file is removed.
        QTRY_VERIFY(!QFile::exists(wav));
    }

    void deliveryModeFollowsTheThreshold_data()
    {
        QTest::addColumn<QString>("insertion");
        QTest::addColumn<double>("audioSeconds");
        QTest::addColumn<bool>("typed");
        // In AutoByDuration, 14.9 s of audio is typed while 15.0 s is pasted; Paste mode pastes
        // even 1 s.
        QTest::newRow("14.9 s typed") << "autoByDuration" << 14.9 << true;
        QTest::newRow("15.0 s pasted") << "autoByDuration" << 15.0 << false;
        QTest::newRow("paste mode always pastes") << "paste" << 1.0 << false;
    }
    void deliveryModeFollowsTheThreshold()
    {
        QFETCH(QString, insertion);
        QFETCH(double, audioSeconds);
        QFETCH(bool, typed);
        Rig rig;
        rig.settings.setInsertionMode(insertion == QLatin1String("paste") ? InsertionMode::Paste : InsertionMode::AutoByDuration);
        QVERIFY(rig.dictate(audioSeconds));
        QCOMPARE(rig.delivered(), QStringLiteral("hello world"));
        // Nothing typed means the text arrived only through a paste event.
        QCOMPARE(rig.typer.typed().isEmpty(), !typed);
    }

    void tapToToggleStopsTheGuidesDemo()
    {
        Rig rig;
        rig.settings.setHotkeyTapToToggle(true);
        rig.capture = true;
        rig.delegate->handlePressStart();
        // The first press hands the hotkey to the guide's demo instead of the recorder.
        QCOMPARE(rig.demoStarts, 1);
        rig.demoRecording = true;
        // With the demo recording, the second tap stops it and does not start another.
        rig.delegate->handlePressStart();
        QCOMPARE(rig.demoStops, 1);
        QCOMPARE(rig.demoStarts, 1);
    }

    void holdModeReleaseStopsTheDemo()
    {
        Rig rig;
        rig.capture = true;
        rig.delegate->handlePressStart();
        // In hold mode the release stops the demo at once, with no hold delay and no recorder
        // start.
        rig.delegate->handlePressEnd();
        QCOMPARE(rig.demoStarts, 1);
        QCOMPARE(rig.demoStops, 1);
        QCOMPARE(rig.mic->starts(), 0);
    }

    void translateToggleFlipsTheTarget()
    {
        Rig rig;
        rig.settings.setTargetLanguageCode(QStringLiteral("de"));
        // Toggling stores "off" and the next toggle restores the previous target "de".
        AppDelegate::toggleTranslation(&rig.settings);
        QCOMPARE(rig.settings.targetLanguageCode(), QStringLiteral("off"));
        AppDelegate::toggleTranslation(&rig.settings);
        QCOMPARE(rig.settings.targetLanguageCode(), QStringLiteral("de"));
    }

    void permissionCardHandlers()
    {
        Rig rig;
        // Opening settings goes through the links fake once and does not count as dismissing the
        // card.
        rig.delegate->permissionCardOpenSettings(DictationHUDState::PermissionKind::Microphone);
        QCOMPARE(rig.links->opened.size(), 1);
        QVERIFY(!rig.delegate->proactivePermissionHUDDismissed());
        rig.delegate->permissionCardDismissed();
        QVERIFY(rig.delegate->proactivePermissionHUDDismissed());
    }

    // ---- routes ----

    void routes_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("cleanup");
        QTest::addColumn<bool>("modelUp");
        QTest::addColumn<QString>("recognised");
        // Entry i scripts transcriber call i+1.
        QTest::addColumn<QStringList>("whisper");   // per call: text, or "!" for a failure
        // Pieces are streamed in order; a single "HTTP <status>" item makes the chat endpoint
        // answer with that status instead.
        QTest::addColumn<QStringList>("modelSays"); // pieces, or one "HTTP <status>" item
        QTest::addColumn<QString>("delivered");
        QTest::addColumn<QString>("notice");
        // Entry i says whether call i+1 must carry --translate; the list length is also the
        // expected number of calls.
        QTest::addColumn<QStringList>("translateFlags"); // per whisper call: "t" translate, "-" not
        QTest::addColumn<QStringList>("records");
        // The expected menu bar state as the int of State.
        QTest::addColumn<int>("state");

        // The notice expected when the model answers 503 before any text.
        const QString loading = QStringLiteral("Local model still loading");
        // Target off: one plain call, delivered unchanged, recorded with translate 0, cleanup 0
        // and no backend.
        QTest::newRow("off: transcript as is")
            << "off" << "auto" << false << false << "" << QStringList{"Hello there."} << QStringList{}
            << "Hello there." << "" << QStringList{"-"} << QStringList{"2/12/auto/0/0/none"} << int(State::Idle);
        // English target with no model: a single call with --translate, recorded with translate 1.
        QTest::newRow("A: English by the transcriber")
            << "en" << "auto" << false << false << "" << QStringList{"Good morning"} << QStringList{}
            << "Good morning" << "" << QStringList{"t"} << QStringList{"2/12/auto/1/0/none"} << int(State::Idle);
        // An empty English result delivers nothing, shows no notice and saves no record.
        QTest::newRow("A: empty English ends silently")
            << "en" << "de" << false << false << "" << QStringList{""} << QStringList{}
            << "" << "" << QStringList{"t"} << QStringList{} << int(State::Idle);
        // English source with English target: the call has no --translate, and the record keeps
        // "en".
        QTest::newRow("B: English source never translated")
            << "en" << "en" << false << false << "" << QStringList{"Hi you"} << QStringList{}
            << "Hi you" << "" << QStringList{"-"} << QStringList{"2/6/en/1/0/none"} << int(State::Idle);
        // A failed call leaves the menu bar in Error with no record.
        QTest::newRow("B: transcriber fails")
            << "off" << "auto" << false << false << "" << QStringList{"!"} << QStringList{}
            << "" << "Transcription failed" << QStringList{"-"} << QStringList{} << int(State::Error);
        QTest::newRow("B: empty transcript")
            << "off" << "auto" << false << false << "" << QStringList{""} << QStringList{}
            << "" << "" << QStringList{"-"} << QStringList{} << int(State::Idle);
        // Counts come from the raw transcript, not the cleaned text: "um hello" gives 2 words and
        // 8 characters while "Hello." is delivered.
        QTest::newRow("C: English speech cleaned up")
            << "en" << "auto" << true << true << "en" << QStringList{"um hello"} << QStringList{"Hello", "."}
            << "Hello." << "" << QStringList{"-"} << QStringList{"2/8/auto/1/1/Apple Intelligence"} << int(State::Idle);
        // The recognizer reports German, so a second call with --translate runs and its output is
        // delivered.
        QTest::newRow("C2: German speech translated by the transcriber")
            << "en" << "auto" << true << true << "de" << QStringList{"Guten Tag", "Good day"} << QStringList{}
            << "Good day" << "" << QStringList{"-", "t"} << QStringList{"2/9/auto/1/1/Apple Intelligence"} << int(State::Idle);
        // An empty second call falls back to the first transcript; the record's language is the
        // source setting "fr".
        QTest::newRow("C2: empty English delivers the transcript")
            << "en" << "fr" << true << true << "" << QStringList{"Bonjour", ""} << QStringList{}
            << "Bonjour" << "" << QStringList{"-", "t"} << QStringList{"1/7/fr/1/1/Apple Intelligence"} << int(State::Idle);
        // A German source and Spanish target with the model up: one plain call, then the model's
        // pieces joined give "Buenos días".
        QTest::newRow("D: one hop on the model")
            << "es" << "de" << false << true << "" << QStringList{"Guten Tag"} << QStringList{"Buenos", " días"}
            << "Buenos días" << "" << QStringList{"-"} << QStringList{"2/9/de/1/0/Apple Intelligence"} << int(State::Idle);
        // The model fails before any text: the transcript is delivered with the loading notice and
        // the menu bar stays Idle.
        QTest::newRow("D: fails before the first piece")
            << "es" << "de" << false << true << "" << QStringList{"Guten Tag"} << QStringList{"HTTP 503"}
            << "Guten Tag" << loading << QStringList{"-"} << QStringList{"2/9/de/1/0/Apple Intelligence"} << int(State::Idle);
        // An unsupported source goes through English first: the second call translates, then the
        // model turns "Hello" into "Hola".
        QTest::newRow("E: unsupported source through English")
            << "es" << "ru" << false << true << "" << QStringList{"Privet", "Hello"} << QStringList{"Hola"}
            << "Hola" << "" << QStringList{"-", "t"} << QStringList{"1/6/ru/1/0/none"} << int(State::Idle);
        QTest::newRow("E: empty first hop delivers the transcript")
            << "es" << "ru" << false << true << "" << QStringList{"Privet", ""} << QStringList{}
            << "Privet" << "" << QStringList{"-", "t"} << QStringList{"1/6/ru/1/0/none"} << int(State::Idle);
        // A failing second call ends in Error with nothing delivered, yet the record is still
        // saved.
        QTest::newRow("E: first hop fails")
            << "es" << "ru" << false << true << "" << QStringList{"Privet", "!"} << QStringList{}
            << "" << "Transcription failed" << QStringList{"-", "t"} << QStringList{"1/6/ru/1/0/none"} << int(State::Error);
        // Cleanup failing at once delivers the transcript, with 3 words and 9 characters recorded
        // from "so um yes".
        QTest::newRow("F: cleanup fails at once")
            << "off" << "auto" << true << true << "" << QStringList{"so um yes"} << QStringList{"HTTP 503"}
            << "so um yes" << loading << QStringList{"-"} << QStringList{"3/9/auto/0/1/Apple Intelligence"} << int(State::Idle);
        // Without the model the transcriber's English translation is delivered along with a notice
        // about it.
        QTest::newRow("G: transcriber translates without the model")
            << "es" << "de" << false << false << "" << QStringList{"Guten Tag", "Good day"} << QStringList{}
            << "Good day" << "Whisper translation — local model unavailable" << QStringList{"-", "t"}
            << QStringList{"2/9/de/1/0/none"} << int(State::Idle);
        // An empty translation falls back to the transcript, with a different notice.
        QTest::newRow("G: empty translation delivers the transcript")
            << "es" << "de" << false << false << "" << QStringList{"Guten Tag", ""} << QStringList{}
            << "Guten Tag" << "Not translated — local model unavailable" << QStringList{"-", "t"}
            << QStringList{"2/9/de/1/0/none"} << int(State::Idle);
    }
    void routes()
    {
        QFETCH(QString, target);
        QFETCH(QString, source);
        QFETCH(bool, cleanup);
        QFETCH(bool, modelUp);
        QFETCH(QString, recognised);
        QFETCH(QStringList, whisper);
        QFETCH(QStringList, modelSays);
        QFETCH(QString, delivered);
        QFETCH(QString, notice);
        QFETCH(QStringList, translateFlags);
        QFETCH(QStringList, records);
        QFETCH(int, state);

        Rig rig(modelUp);
        // For rows with the model down, a failed wait is tolerated by the "|| !modelUp" term.
        QVERIFY(rig.waitForModel(modelUp ? AIAvailabilityState::Available : AIAvailabilityState::ModelNotReady)
                || !modelUp);
        rig.settings.setTargetLanguageCode(target);
        rig.settings.setSourceLanguageCode(source);
        rig.settings.setAiCleanupEnabled(cleanup);
        // Paste mode so the delivered text always comes from paste events.
        rig.settings.setInsertionMode(InsertionMode::Paste);
        // Only rows that name a language script the recognizer.
        if (!recognised.isEmpty())
            rig.recognizer->answer = recognised;
        for (int i = 0; i < whisper.size(); ++i) {
            if (whisper[i] == QLatin1String("!"))
                rig.whisper.set(QStringLiteral("%1.mode").arg(i + 1), "fail");
            else
                rig.whisper.set(QStringLiteral("%1.txt").arg(i + 1), whisper[i].toUtf8());
        }
        if (!modelSays.isEmpty()) {
            if (modelSays.first().startsWith(QLatin1String("HTTP "))) {
                const int status = modelSays.first().mid(5).toInt();
                // One immediate step answers with the status; the JSON error body is the same for
                // every status.
                rig.server.scripts["/v1/chat/completions"] = {{{0, FakeModelServer::json(status, "{\"error\":{\"code\":503,\"message\":\"Loading model\"}}")}}};
            } else {
                rig.server.scripts["/v1/chat/completions"] = FakeModelServer::answer(modelSays);
            }
        }

        QVERIFY(rig.dictate(1.0));
        QCOMPARE(rig.delivered(), delivered);
        QCOMPARE(rig.noticeText(), notice);
        // Equal to the number of translate flags, so an extra or missing transcriber call fails
        // the row.
        QCOMPARE(rig.whisper.calls(), translateFlags.size());
        for (int i = 0; i < translateFlags.size(); ++i)
            QCOMPARE(rig.whisper.arguments(i + 1).contains(QStringLiteral("--translate")),
                     translateFlags[i] == QLatin1String("t"));
        QCOMPARE(rig.records(), records);
        QCOMPARE(int(rig.delegate->menuBar()->state()), state);
        // Rows with no notice must also see the HUD hide.
        if (notice.isEmpty())
            QTRY_COMPARE(rig.hud.stateHolder()->state().kind(), HudKind::Hidden);
        // Every temporary recording file is gone by the end of each route.
        QCOMPARE(TestSupport::filesIn(AppPaths::temporaryDir()), QStringList());
    }

    void modelFailureAfterFirstPieceLosesNoText_data()
    {
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("focusMoved");
        QTest::newRow("paste mode delivers the transcript") << true << false;
        QTest::newRow("typing keeps what was typed") << false << false;
        QTest::newRow("typing fell back to the clipboard") << false << true;
    }
    void modelFailureAfterFirstPieceLosesNoText()
    {
        QFETCH(bool, paste);
        QFETCH(bool, focusMoved);
        Rig rig(true);
        QVERIFY(rig.waitForModel(AIAvailabilityState::Available));
        rig.settings.setAiCleanupEnabled(true);
        // Recording starts in one app, another is in front at delivery, and the mode keeps the
        // text on the clipboard.
        if (focusMoved) {
            // Recording began in the editor; the browser is in front now.
            FocusSnapshot editor;
            editor.pid = 100;
            editor.processStartTime = 7;
            editor.localizedName = QStringLiteral("Editor");
            rig.snapshot = editor;
            // Registers the editor's pid with its start time so the probe sees it as still
            // running.
            rig.probe.running.insert(100, 7);
            rig.probe.front = FakeFocusProbe::app(200, QStringLiteral("Browser"), 3);
            rig.settings.setFocusProtectionMode(FocusProtectionMode::ClipboardOnly);
        }
        rig.settings.setInsertionMode(paste ? InsertionMode::Paste : InsertionMode::AutoByDuration);
        rig.whisper.set(QStringLiteral("1.txt"), "so um yes I think we should go");
        // Pieces longer than the hold-back, then the server stops answering.
        const QString answer = QStringLiteral("So, yes: I think we should go there together tomorrow.");
        FakeModelServer::Script broken;
        // Keeps the connection open after the one event, so only the 700 ms idle timeout ends the
        // stream.
        broken.keepOpen = true;
        broken.steps << FakeModelServer::Step{0, FakeModelServer::streamHead() + FakeModelServer::event(answer)};
        rig.server.scripts["/v1/chat/completions"] = broken;
        QVERIFY(rig.dictate(1.0));
        const QString delivered = rig.delivered();
        if (paste) {
            // Paste mode delivers the whole source transcript, not part of the model's answer.
            QCOMPARE(delivered, QStringLiteral("so um yes I think we should go"));
        } else if (focusMoved) {
            // Nothing typed into the wrong window; the whole source text, not
            // the first piece alone, waits on the clipboard.
            QCOMPARE(delivered, QString());
            QCOMPARE(rig.clipboard.text(), QStringLiteral("so um yes I think we should go"));
        } else {
            // When typing, a strict, non-empty prefix of the answer was typed before the stream
            // failed, and that text stays.
            QVERIFY2(!delivered.isEmpty() && answer.startsWith(delivered) && delivered != answer, qPrintable(delivered));
        }
        // Each case ends with this notice and the menu bar back at Idle.
        QCOMPARE(rig.noticeText(), QStringLiteral("Local model stopped responding"));
        QCOMPARE(rig.delegate->menuBar()->state(), State::Idle);
    }
};

// Expands to the test runner's main for this class; the moc include follows because the Q_OBJECT
// class is declared in this .cpp file.
ORVINTA_TEST_MAIN(AppDelegateTest)
#include "tst_appdelegate.moc"
