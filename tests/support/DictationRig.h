#pragma once
#include "TestSupport.h"

#include "DictationParts.h"
#include "FakeHotkeyHolder.h"
#include "engine/dictation/AppDelegate.h"
#include "engine/dictation/DictationState.h"
#include "engine/settings/AppSettings.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/ai/LocalLanguageModel.h"
#include "engine/startup/MenuBarController.h"
#include "engine/delivery/Paster.h"
#include "engine/delivery/TextInserter.h"
#include "engine/hotkeys/HotkeyManager.h"
#include "engine/startup/ReadinessMonitor.h"
#include "engine/settings/SettingsStore.h"
#include "engine/stats/StatsStore.h"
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

// One dictation engine over fakes of the whole platform: a scripted
// microphone, keyboard, clipboard, focus, transcriber and local model server.
// `clock` times every delay of the engine: the hold, the error's return to
// idle, and the pauses of the focus capture and of the delivery decisions.
struct DictationRig : TestSupport::DictationParts {
    FakeClipboard clipboard;
    FakeKeyTyper typer{&clipboard};
    Paster paster{typer, clipboard, [](int) {}};
    FakeFocusProbe probe;
    // As start-up makes it: the focus settings of the moment, notices on the HUD.
    TextInserter inserter{paster, probe, settings, dictation, clock.scheduler()};
    TestSupport::FakeWhisper whisper;
    QString modelFile = dir.filePath(QStringLiteral("model.bin"));
    WhisperRunner transcriber{whisper.binary(), modelFile};

    // The platform the engine is handed, as start-up hands it the app's bundle.
    FakeAudioInput micFake;
    FakeMicrophoneAccess micAccessFake;
    FakeAccessibilityTrust axTrustFake;
    FakeLanguageRecognizer recognizerFake;
    FakeSoundPlayer soundsFake;
    FakeGlobalKeySource hotkeySourceFake;
    FakeGlobalKeySource toggleSourceFake;
    FakeAudioInput *mic = &micFake;
    FakeMicrophoneAccess *micAccess = &micAccessFake;
    FakeAccessibilityTrust *axTrust = &axTrustFake;
    FakeLanguageRecognizer *recognizer = &recognizerFake;
    FakeSoundPlayer *sounds = &soundsFake;
    FakeGlobalKeySource *hotkeySource = &hotkeySourceFake;
    FakeGlobalKeySource *toggleSource = &toggleSourceFake;
    // What recording start captures: `snapshot` at once, or, with
    // `captureFromProbe`, what FocusSnapshot::capture makes of `probe`.
    std::optional<FocusSnapshot> snapshot;
    bool captureFromProbe = false;
    // Every snapshot the capture handed the engine, in the order handed.
    QList<std::optional<FocusSnapshot>> handedSnapshots;
    qint64 now = 1'000'000;
    // Presses that found no model.
    int modelMissing = 0;
    // Another holder of the hotkey, as the guide is the app's.
    TestSupport::FakeHotkeyHolder holder;
    // The snapshots the engine asks for, as the rig says above.
    struct Capture : FocusCapture {
        explicit Capture(DictationRig &rig) : FocusCapture(rig.probe, rig.clock.scheduler()), rig(rig) {}
        void capture(FocusSnapshot::Taken taken) override
        {
            FocusSnapshot::Taken hand = [this, taken = std::move(taken)](const std::optional<FocusSnapshot> &given) {
                rig.handedSnapshots << given;
                taken(given);
            };
            if (rig.captureFromProbe)
                FocusCapture::capture(std::move(hand));
            else
                hand(rig.snapshot);
        }
        DictationRig &rig;
    } focusCapture{*this};
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<MenuBarController> menuBar;

    explicit DictationRig(bool modelServerUp = false) : DictationParts(modelConfig(), modelServerUp)
    {
        QFile(modelFile).open(QIODevice::WriteOnly);

        AppDelegate::Services s = services(inserter, transcriber);
        s.focusCapture = &focusCapture;
        s.clockMs = [this] { return now; };
        // The microphone's Settings button opens what the readiness fakes record.
        AppDelegate::Platform platform{
            .microphone = *micAccess,
            .accessibility = *axTrust,
            .audioInput = *mic,
            .hotkeyKeys = *hotkeySource,
            .translateToggleKeys = *toggleSource,
            .languageRecognizer = *recognizer,
            .sounds = *sounds,
            .focus = probe,
            .settingsLinks = *links,
        };
        delegate = std::make_unique<AppDelegate>(std::move(s), platform);
        delegate->setHotkeyHolder(&holder);
        QObject::connect(delegate.get(), &AppDelegate::modelMissing, [this] { ++modelMissing; });
        menuBar = std::make_unique<MenuBarController>(dictation, settings);
    }

    // A press and a release of the dictation hotkey, as it reports them to
    // what installHotkeys() connects, installed on first use.
    void press() { emit hotkeys().pressStarted(); }
    void release() { emit hotkeys().pressEnded(); }
    // What ends a recording in either mode: the next press of tap-to-toggle,
    // a held key's release.
    void endPress(bool tap) { tap ? press() : release(); }

    static LanguageModelConfig modelConfig()
    {
        LanguageModelConfig config;
        config.languages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es")};
        return config;
    }

    bool waitForModel(AIAvailabilityState state)
    {
        return TestSupport::waitUntil([&] { return llm->availability() == state; });
    }

    // The server goes silent after the first event of the answer being
    // streamed: once the client has taken that event, its idle limit passes.
    bool modelFallsSilent()
    {
        // The stream waits for life when it starts and again after each event.
        const qint64 limit = modelConfig().idleTimeoutMs;
        if (!TestSupport::waitUntil([&] { return modelClock.pauses.count(limit) >= 2; }, 10000))
            return false;
        modelClock.advanceBy(limit);
        return true;
    }

    // Loud audio into the microphone: `seconds` of a 440 Hz tone.
    void speak(double seconds)
    {
        const int samples = int(std::lround(seconds * 16000));
        QByteArray pcm(samples * 2, Qt::Uninitialized);
        for (int i = 0; i < samples; ++i)
            qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * 440 * i / 16000.0)), pcm.data() + 2 * i);
        mic->deliver(pcm);
    }

    // A whole tap-to-toggle dictation of `seconds` of audio; waits for its end.
    bool dictate(double seconds)
    {
        settings.setHotkeyTapToToggle(true);
        press();
        if (dictation.state() != DictationState::State::Recording)
            return false;
        speak(seconds);
        now += qint64(seconds * 1000) + 100;
        QSignalSpy ended(delegate.get(), &AppDelegate::dictationEnded);
        press();
        return ended.count() > 0 || ended.wait(15000);
    }

    // Everything typed or pasted into the application in front, once the
    // delivery queue has run dry.
    QString delivered()
    {
        auto done = std::make_shared<std::atomic_bool>(false);
        paster.enqueue([done] {
            *done = true;
            QMetaObject::invokeMethod(
                qApp, [] {}, Qt::QueuedConnection); // wakes the wait
        });
        if (!TestSupport::waitUntil([done] { return done->load(); }))
            qWarning("the delivery queue did not run dry");
        QString out = typer.typed();
        for (const QString &e : typer.events())
            if (e.startsWith(QLatin1String("paste:")))
                out += e.mid(6, e.lastIndexOf(QLatin1Char('/')) - 6);
        return out;
    }

    QString noticeText() const
    {
        const DictationHUDState s = dictation.hud();
        return s.kind() == DictationHUDState::Kind::Notice ? s.text() : QString();
    }

    // The saved records, as "words/characters/language/translate/polish/backend".
    QStringList records()
    {
        // Records are saved from the event loop once the text is on its way.
        if (!TestSupport::waitUntil([this] { return stats.pendingRecords() == 0; }))
            qWarning("a record is still waiting to be saved");
        QStringList out;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
            db.setDatabaseName(QDir(dir.filePath(QStringLiteral("support"))).filePath(StatsStore::fileName));
            db.open();
            QSqlQuery q(QStringLiteral("SELECT word_count, character_count, language_code, translate_enabled,"
                                       " polish_enabled, polish_backend FROM dictation_session ORDER BY id"),
                        db);
            while (q.next())
                out << QStringLiteral("%1/%2/%3/%4/%5/%6")
                           .arg(q.value(0).toInt())
                           .arg(q.value(1).toInt())
                           .arg(q.value(2).toString())
                           .arg(q.value(3).toInt())
                           .arg(q.value(4).toInt())
                           .arg(q.value(5).toString());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
        return out;
    }

private:
    HotkeyManager &hotkeys()
    {
        if (!m_hotkeysInstalled) {
            delegate->installHotkeys();
            m_hotkeysInstalled = true;
        }
        return *delegate->hotkey();
    }

    bool m_hotkeysInstalled = false;
};
