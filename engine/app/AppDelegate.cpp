/*
 * Drives one dictation from hotkey press to inserted text. A press is admitted only after the
 * onboarding guide, the menu-bar state, the speech model, the permissions and a private temporary
 * WAV path all allow it. Recording then starts at once (tap-to-toggle) or after a hold delay.
 * Stopping saves the audio, fixes a route from the settings and hands it to a later event-loop
 * turn. That turn transcribes and then takes one path: direct Whisper translation, plain delivery,
 * local-model translation or cleanup, a two-hop translation, or a Whisper fallback. The members
 * m_currentWav, m_pressStartedAtMs, m_pendingRecordStart and m_focusSnapshot carry a dictation
 * from press to stop; every path that ends emits dictationEnded.
 */
#include "engine/app/AppDelegate.h"

#include "engine/ai/AIInstructions.h"
#include "engine/settings/AppSettings.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/transcription/ChunkedTranscriber.h"
#include "engine/stats/DictationSession.h"
#include "engine/hotkeys/HotkeyManager.h"
#include "engine/ai/LanguageModelError.h"
#include "engine/ai/LocalLanguageModel.h"
#include "engine/app/MenuBarController.h"
#include "engine/app/ReadinessMonitor.h"
#include "engine/stats/StatsStore.h"
#include "engine/hotkeys/TranslateToggleHotkey.h"
#include "engine/app/StringCatalog.h"
#include "models/ModelStore.h"
#include "platform/AccessibilityTrust.h"
#include "platform/AppPaths.h"
#include "platform/AudioInput.h"
#include "platform/GlobalKeySource.h"
#include "platform/LanguageRecognizer.h"
#include "platform/Logging.h"
#include "platform/MicrophoneAccess.h"
#include "platform/SoundPlayer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

namespace {

// The three chunking values go to transcribeChunked in this order on every transcriber pass: chunk
// length, chunk overlap and the minimum-length value.
constexpr double chunkSeconds = 25;
constexpr double overlapSeconds = 2;
constexpr double minChunkingSeconds = 28;
// How long a menu-bar error stays up, in seconds.
constexpr double errorSeconds = 4.0;
// How long a HUD notice stays up, in seconds.
constexpr double noticeSeconds = 3.0;

// An empty path is skipped, so callers can pass an already cleared m_currentWav. The result of
// QFile::remove is ignored, so a missing file is not an error.
void removeQuietly(const QString &path)
{
    if (!path.isEmpty())
        QFile::remove(path);
}

// The function-local static timer starts on the first call, so values count milliseconds from
// then. Callers use only differences between two readings, as in pressSeconds.
qint64 monotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// Maps each failure case to a fixed HUD message. Other returns the error's own message, and so
// does any value outside the listed cases, through the return after the switch.
QString aiFailureText(const AIFailureKind &kind)
{
    switch (kind.kind) {
    case AIFailureKind::Case::UnsupportedLanguage:
        return QStringLiteral("Spoken language not supported by the local model — try target=English");
    case AIFailureKind::Case::Refused:
        return QStringLiteral("Blocked by content policy");
    case AIFailureKind::Case::ContextTooLong:
        return QStringLiteral("Dictation too long for AI — try shorter");
    case AIFailureKind::Case::RateLimited:
        return QStringLiteral("AI rate limited — try again in a moment");
    case AIFailureKind::Case::AssetsUnavailable:
        return QStringLiteral("Local model still loading");
    case AIFailureKind::Case::AiOff:
        return QStringLiteral("Local model is off");
    case AIFailureKind::Case::Other:
        return kind.message;
    }
    return kind.message;
}

} // namespace

// Fills each missing service with its shared instance or a freshly created default; the HUD has no
// default and must be given. The helpers are built after the defaults because they take their
// services from m_services.
AppDelegate::AppDelegate(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    Services &s = m_services;
    if (!s.settings)
        s.settings = AppSettings::shared();
    Q_ASSERT(s.hud);
    if (!s.inserter)
        s.inserter = &TextInserter::shared();
    if (!s.stats)
        s.stats = StatsStore::shared();
    if (!s.models)
        s.models = ModelStore::shared();
    if (!s.readiness)
        s.readiness = ReadinessMonitor::shared();
    if (!s.languageModel)
        s.languageModel = LocalLanguageModel::shared();
    if (!s.microphone)
        s.microphone = MicrophoneAccess::create();
    if (!s.accessibility)
        s.accessibility = AccessibilityTrust::create();
    if (!s.languageRecognizer)
        s.languageRecognizer = LanguageRecognizer::create();
    if (!s.sounds)
        s.sounds = SoundPlayer::create();
    if (!s.makeRunner)
        s.makeRunner = [] { return WhisperRunner::makeDefault(); };
    if (!s.captureFocus)
        s.captureFocus = [] { return FocusSnapshot::capture(); };
    if (!s.clockMs)
        s.clockMs = monotonicMs;

    m_menuBar = new MenuBarController(s.settings, this);
    // audioInput, hotkeySource and translateToggleSource are moved out of m_services here and are
    // empty there afterwards.
    m_recorder = new AudioRecorder(std::move(s.audioInput), this);
    m_hotkey = new HotkeyManager(std::move(s.hotkeySource), this);
    m_translateToggle = new TranslateToggleHotkey(std::move(s.translateToggleSource), this);

    // The inserter asks for the two focus settings each time it decides, and
    // shows its notices through us.
    AppSettings *settings = s.settings;
    // The lambda captures the settings pointer itself, so that settings object must stay alive for
    // as long as the inserter may call this provider.
    s.inserter->setSettingsProvider([settings] {
        return TextInserter::Settings{settings->protectFocusTarget(), settings->focusProtectionMode()};
    });
    s.inserter->setHudNotices(s.hud);
}

// The inserter may be the shared instance and outlive this delegate, so it must stop showing
// notices through this delegate's HUD.
AppDelegate::~AppDelegate()
{
    if (m_services.inserter)
        m_services.inserter->setHudNotices(nullptr);
}

// The runner is made on first use; every later call returns that same runner.
const WhisperRunner &AppDelegate::whisper()
{
    if (!m_whisper)
        m_whisper = m_services.makeRunner();
    return *m_whisper;
}

// Without an onboarding service, each query returns false and each action does nothing, so every
// press goes straight to dictation.
AppDelegate::Onboarding AppDelegate::onboarding() const
{
    if (m_services.onboarding)
        return *m_services.onboarding;
    return Onboarding{[] { return false; }, [] { return false; }, [] { return false; }, [] {}, [] {}, [] {}};
}

// The press handlers hold a QPointer, so a hotkey that fires after this delegate is deleted does
// nothing. The toggle handler needs only the settings.
void AppDelegate::installHotkeys()
{
    QPointer<AppDelegate> self(this);
    m_hotkey->onPressStart = [self] {
        if (self)
            self->handlePressStart();
    };
    m_hotkey->onPressEnd = [self] {
        if (self)
            self->handlePressEnd();
    };
    AppSettings *settings = m_services.settings;
    m_translateToggle->onTrigger = [settings] { toggleTranslation(settings); };

    // A changed binding reaches its hotkey; each handler also runs once now.
    auto applyHotkey = [this, settings] { m_hotkey->setBinding(settings->hotkeyBinding()); };
    auto applyToggle = [this, settings] { m_translateToggle->setBinding(settings->translateToggleBinding()); };
    connect(settings, &AppSettings::hotkeyBindingChanged, this, applyHotkey);
    connect(settings, &AppSettings::translateToggleBindingChanged, this, applyToggle);
    // The current binding is applied before start, so each hotkey listens for the configured keys
    // from its first event.
    applyHotkey();
    m_hotkey->start();
    applyToggle();
    m_translateToggle->start();
}

// In hold mode a press only arms the recording; the release stops it.
void AppDelegate::handlePressStart()
{
    if (!m_services.settings->hotkeyTapToToggle()) {
        pressStartHold();
        return;
    }
    // In tap-to-toggle mode no release ever comes: a press while the guide's
    // demo records is the only thing that can stop it, so the microphone is
    // never left open.
    const Onboarding guide = onboarding();
    // Hotkey capture alone makes admitPress start a demo, so a second tap while that demo records
    // stops it here.
    if (!guide.suspendHotkey() && guide.captureHotkey() && guide.demoIsRecording()) {
        guide.stopDemoRecording();
        return;
    }
    // In toggle mode the first tap starts a recording and the next one stops it.
    if (m_menuBar->state() == MenuBarController::State::Recording)
        stopAndProcess();
    else
        startRecordingToggle();
}

// Releases matter only in hold mode; in toggle mode the next press does the stopping.
void AppDelegate::handlePressEnd()
{
    if (!m_services.settings->hotkeyTapToToggle())
        stopAndProcess();
}

// Returns true only when a recording may begin. It sets m_currentWav and m_pressStartedAtMs for
// that recording. While the guide captures the hotkey, the press runs the guide's demo instead. A
// speech model that is not ready opens the guide window. A missing permission shows its card.
bool AppDelegate::admitPress()
{
    const Onboarding guide = onboarding();
    if (guide.suspendHotkey())
        return false;
    if (guide.captureHotkey()) {
        guide.startDemoRecording();
        return false;
    }
    if (m_menuBar->state() != MenuBarController::State::Idle)
        return false;
    if (!m_services.models->isReady()) {
        guide.showWindow();
        return false;
    }
    if (!ensureDictationPermissions())
        return false;
    m_currentWav = AppPaths::newTemporaryFile(QStringLiteral("orvinta-"), QStringLiteral(".wav"));
    if (m_currentWav.isEmpty()) {
        // Without the private folder the recording would land where others
        // can read it: refuse, as for a recording that cannot be saved.
        m_menuBar->showError(QStringLiteral("Couldn't save recording"), errorSeconds);
        return false;
    }
    m_pressStartedAtMs = m_services.clockMs();
    // Deleting a leftover delay timer keeps at most one recording start pending; the QPointer then
    // reads null.
    if (m_pendingRecordStart)
        delete m_pendingRecordStart.data();
    return true;
}

// Arms beginRecording after holdToRecordDelay seconds, truncated to whole milliseconds (0.25 s
// gives 250 ms). A release before it fires reaches stopAndProcess, which deletes this timer and
// discards the press.
void AppDelegate::pressStartHold()
{
    if (!admitPress())
        return;
    auto *delay = new QTimer(this);
    delay->setSingleShot(true);
    delay->setInterval(int(holdToRecordDelay * 1000));
    connect(delay, &QTimer::timeout, this, [this, delay] {
        // The timer schedules its own deletion when it fires, and beginRecording clears the
        // pointer to it.
        delay->deleteLater();
        beginRecording();
    });
    m_pendingRecordStart = delay;
    delay->start();
}

void AppDelegate::startRecordingToggle()
{
    if (admitPress())
        beginRecording();
}

// The microphone is checked first, so at most one card is shown, and a missing microphone wins
// over missing accessibility. The card's callbacks hold a QPointer; if the delegate is gone they
// only hide the HUD.
bool AppDelegate::ensureDictationPermissions()
{
    using Kind = DictationHUDState::PermissionKind;
    std::optional<Kind> missing;
    if (m_services.microphone->status() != MicrophoneAccess::Status::Authorized)
        missing = Kind::Microphone;
    else if (!m_services.accessibility->isTrusted())
        missing = Kind::Accessibility;
    if (!missing)
        return true;
    QPointer<AppDelegate> self(this);
    DictationHud *hud = m_services.hud;
    const Kind kind = *missing;
    hud->showPermission(
        kind,
        [self, hud] {
            if (self)
                self->permissionCardDismissed();
            else
                hud->hide();
        },
        [self, hud, kind] {
            if (self)
                self->permissionCardOpenSettings(kind);
            else
                hud->hide();
        });
    return false;
}

// The pending pointer is cleared because the timer that called here is ending. The state and WAV
// path are checked again because the delay gave time for them to change.
void AppDelegate::beginRecording()
{
    m_pendingRecordStart.clear();
    if (m_menuBar->state() != MenuBarController::State::Idle || m_currentWav.isEmpty())
        return;
    DictationHud *hud = m_services.hud;
    m_recorder->setOnLevel([hud](float level) { hud->setLevel(level); });
    // A recorder start failure arrives as an exception; the handler undoes everything admitPress
    // set up and ends the dictation.
    try {
        m_recorder->start();
    } catch (const QException &) {
        m_menuBar->showError(QStringLiteral("Microphone unavailable"), errorSeconds);
        showHudNotice(QStringLiteral("Microphone unavailable"), DictationHUDState::NoticeTone::Warn, noticeSeconds);
        m_focusSnapshot.reset();
        removeQuietly(m_currentWav);
        m_currentWav.clear();
        m_pressStartedAtMs.reset();
        emit dictationEnded();
        return;
    }
    // The focus is captured once recording has started; every later insertion of this dictation
    // targets this snapshot.
    m_focusSnapshot = m_services.captureFocus();
    m_menuBar->setState(MenuBarController::State::Recording);
    hud->show(DictationHUDState::listening(QDateTime::currentDateTime()));
    const QString sound = m_services.settings->startSoundName();
    // The sound name "Off" means no start sound.
    if (sound != QLatin1String("Off"))
        m_services.sounds->play(sound);
}

// The guide checks mirror admitPress, so a demo's release stops the demo. A release while the hold
// delay is still pending cancels the start: the timer is deleted, the unused path is removed, and
// the menu bar never left Idle.
void AppDelegate::stopAndProcess()
{
    const Onboarding guide = onboarding();
    if (guide.suspendHotkey())
        return;
    if (guide.captureHotkey()) {
        guide.stopDemoRecording();
        return;
    }
    if (m_pendingRecordStart) {
        delete m_pendingRecordStart.data();
        m_pendingRecordStart.clear();
        removeQuietly(m_currentWav);
        m_currentWav.clear();
        m_pressStartedAtMs.reset();
        return;
    }
    if (m_menuBar->state() != MenuBarController::State::Recording || m_currentWav.isEmpty())
        return;

    const qint64 now = m_services.clockMs();
    // Without a recorded start time the press counts as zero seconds long.
    const double pressSeconds = double(now - m_pressStartedAtMs.value_or(now)) / 1000.0;
    const QString wav = m_currentWav;
    double audioSeconds = 0;
    try {
        // The recorder writes the audio to wav and returns its length in seconds; a failure
        // arrives as an exception.
        audioSeconds = m_recorder->stop(wav);
    } catch (const QException &) {
        m_menuBar->showError(QStringLiteral("Couldn't save recording"), errorSeconds);
        m_services.hud->hide();
        removeQuietly(wav);
        emit dictationEnded();
        return;
    }

    AppSettings *settings = m_services.settings;
    // Typing character by character applies only in AutoByDuration mode and only to audio shorter
    // than the threshold. With a 10 s threshold, a 6 s recording is typed and a 12 s one is
    // pasted; every other insertion mode pastes here.
    const bool typewriter = settings->insertionMode() == InsertionMode::AutoByDuration
        && audioSeconds < settings->typewriterThresholdSeconds();
    // The level callback is dropped so the HUD gets no more levels after the stop.
    m_recorder->setOnLevel(nullptr);

    // A press or recording that is too short is thrown away without transcription.
    if (pressSeconds < minPressDuration || audioSeconds < minAudioSeconds) {
        discardRecording(wav);
        m_services.hud->hide();
        emit dictationEnded();
        return;
    }
    m_menuBar->setState(MenuBarController::State::Transcribing);
    m_services.hud->update(DictationHUDState::transcribing());

    // The route freezes the settings at the moment of the stop, so a change made during processing
    // does not affect this dictation. The cleanup tone is the one exception, read later by
    // cleanupWithAI.
    RouteValues route;
    route.wav = wav;
    route.audioSeconds = audioSeconds;
    route.mode = typewriter ? TextInserter::ResolvedMode::Typewriter : TextInserter::ResolvedMode::Paste;
    route.target = TargetLanguage::lookup(settings->targetLanguageCode());
    route.sourceCode = settings->sourceLanguageCode();
    route.aiAvailable = m_services.languageModel->availability() == AIAvailabilityState::Available;
    // Cleanup needs the setting, an available model and a tone other than Off.
    route.useCleanup = settings->aiCleanupEnabled() && route.aiAvailable && settings->cleanupTone() != CleanupTone::Off;
    // "auto" is never put to the model's language list.
    route.useAI = route.target.requiresAI && route.aiAvailable
        && (route.sourceCode == QLatin1String("auto") || m_services.languageModel->isLanguageSupported(route.sourceCode));

    // The stop returns at once; the processing runs on a later turn.
    QTimer::singleShot(0, this, [this, route] { processRecording(route); });
}

// Leaves the HUD and dictationEnded to the caller.
void AppDelegate::discardRecording(const QString &wav)
{
    m_menuBar->setState(MenuBarController::State::Idle);
    removeQuietly(wav);
}

// Only a single Whisper translation pass is needed when the target is English, the source is
// anything but "en" (including "auto") and cleanup is off. For example, source "de" and target
// "en" without cleanup gives one pass that yields English directly.
void AppDelegate::processRecording(const RouteValues &route)
{
    if (route.target.code == QLatin1String("en") && route.sourceCode != QLatin1String("en") && !route.useCleanup)
        translateDirectToEnglish(route);
    else
        transcribePlain(route);
}

// The continuation runs on this object's thread. A transcription failure is logged and reported,
// and onText is never called then, so the path that called here ends there.
void AppDelegate::runTranscriber(const RouteValues &route, WhisperMode mode, Continue onText)
{
    transcribeChunked(whisper(), route.wav, mode, route.sourceCode, chunkSeconds, overlapSeconds, minChunkingSeconds)
        .then(this, [this, route, onText = std::move(onText)](QFuture<QString> done) {
            QString text;
            try {
                text = done.result();
            } catch (const std::exception &e) {
                qCWarning(lcEngine) << "transcription failed:" << e.what();
                reportTranscriptionFailure(route.wav);
                return;
            }
            onText(text);
        });
}

// An empty translation ends the dictation with nothing delivered and no session saved.
void AppDelegate::translateDirectToEnglish(const RouteValues &route)
{
    runTranscriber(route, WhisperMode::TranslateToEnglish, [this, route](const QString &english) {
        if (english.isEmpty()) {
            finishDictation(route.wav);
            return;
        }
        saveDictationSession(english, route, true);
        deliver(english, route);
        finishDictation(route.wav);
    });
}

void AppDelegate::transcribePlain(const RouteValues &route)
{
    runTranscriber(route, WhisperMode::Transcribe,
                   [this, route](const QString &transcript) { handleTranscript(transcript, route); });
}

// Chooses the next step. If the model may translate, it does. A target that needs no model is
// handled for English, sent to cleanup, or delivered as is. A target that needs the model while it
// is unavailable falls back to Whisper. An available model whose source language is unsupported
// gets a two-hop translation through English.
void AppDelegate::handleTranscript(const QString &transcript, const RouteValues &route)
{
    if (transcript.isEmpty()) {
        finishDictation(route.wav);
        return;
    }
    saveDictationSession(transcript, route, false);

    if (route.useAI) {
        setHudTranslating(route.target.displayName);
        translateWithAI(transcript, route);
    } else if (!route.target.requiresAI) {
        if (route.target.code == QLatin1String("en")) {
            deliverEnglishTarget(transcript, route);
        } else if (route.useCleanup) {
            setHudTranslating(QStringLiteral("cleanup"));
            cleanupWithAI(transcript, route);
        } else {
            deliver(transcript, route);
            finishDictation(route.wav);
        }
    } else if (!route.aiAvailable) {
        whisperTranslateFallback(transcript, route);
    } else {
        translateTwoHop(transcript, route);
    }
}

// A configured code is used as is. "auto" is resolved by the recognizer; when it finds no dominant
// language the result stays "auto", which the caller treats as not English.
QString AppDelegate::resolveEnglishTargetSource(const QString &configured, const QString &transcript) const
{
    if (configured != QLatin1String("auto"))
        return configured;
    return m_services.languageRecognizer->dominantLanguage(transcript).value_or(QStringLiteral("auto"));
}

// Reached for source "en", or when cleanup is on. If "auto" is recognised as, say, "fr", the audio
// is translated by a second Whisper pass, and cleanup is not applied to that translation.
void AppDelegate::deliverEnglishTarget(const QString &transcript, const RouteValues &route)
{
    const QString language = resolveEnglishTargetSource(route.sourceCode, transcript);
    if (language != QLatin1String("en")) {
        translateTranscriptToEnglish(transcript, route);
    } else if (route.useCleanup) {
        setHudTranslating(QStringLiteral("cleanup"));
        cleanupWithAI(transcript, route);
    } else {
        deliver(transcript, route);
        finishDictation(route.wav);
    }
}

// A second pass reads the same WAV, so the file must stay until it ends; an empty translation
// falls back to the transcript.
void AppDelegate::translateTranscriptToEnglish(const QString &transcript, const RouteValues &route)
{
    m_services.hud->update(DictationHUDState::transcribing());
    runTranscriber(route, WhisperMode::TranslateToEnglish, [this, route, transcript](const QString &english) {
        deliver(english.isEmpty() ? transcript : english, route);
        finishDictation(route.wav);
    });
}

// If the model rejects the language before sending any piece, the work moves to the two-hop path.
// Returning true then skips streamModel's own failure handling.
void AppDelegate::translateWithAI(const QString &transcript, const RouteValues &route)
{
    streamModel(translateInstructions(route.target.displayName), transcript, transcript, route,
                [this, transcript, route](const AIFailureKind &kind, bool anyPiece) {
                    if (!anyPiece && kind.kind == AIFailureKind::Case::UnsupportedLanguage) {
                        translateTwoHop(transcript, route);
                        return true;
                    }
                    return false;
                });
}

// Whisper gives English first; the model then translates that English. On a model failure, the
// English text is what gets delivered, since it is also the source text passed to streamModel.
void AppDelegate::translateTwoHop(const QString &transcript, const RouteValues &route)
{
    setHudTranslating(route.target.displayName);
    runTranscriber(route, WhisperMode::TranslateToEnglish, [this, route, transcript](const QString &english) {
        if (english.isEmpty()) {
            // Nothing came of the first hop, but the speech was understood:
            // the transcript is better than silence.
            deliver(transcript, route);
            finishDictation(route.wav);
            return;
        }
        streamModel(translateInstructions(route.target.displayName), english, english, route,
                    [](const AIFailureKind &, bool) { return false; });
    });
}

// Cleanup failures never take over, so a failure before any piece delivers the transcript
// unchanged.
void AppDelegate::cleanupWithAI(const QString &transcript, const RouteValues &route)
{
    // The tone of this moment, not of the stop.
    streamModel(cleanupInstructions(m_services.settings->cleanupTone()), transcript, transcript, route,
                [](const AIFailureKind &, bool) { return false; });
}

// Builds an inserter stream before the request so pieces go in as they arrive. anyPiece is shared
// by the piece and failure handlers and turns true even for an empty piece. On failure, takeOver
// decides first; otherwise sourceText is delivered, or put on the clipboard, and the failure is
// reported.
void AppDelegate::streamModel(const QString &instructions, const QString &text, const QString &sourceText,
                              const RouteValues &route,
                              std::function<bool(const AIFailureKind &, bool)> takeOver)
{
    QPointer<AppDelegate> self(this);
    auto stream = std::make_shared<TextInserter::Stream>(
        *m_services.inserter, route.mode, m_focusSnapshot,
        [self](const TextInserter::FocusNotice &notice) {
            if (self)
                self->showFocusNotice(notice);
        });
    auto anyPiece = std::make_shared<bool>(false);
    // The answer is owned by this delegate, and each ending handler schedules its deletion.
    AIStream *answer = m_services.languageModel->startStream(instructions, text, this);

    connect(answer, &AIStream::piece, this, [stream, anyPiece](const QString &piece) {
        *anyPiece = true;
        if (!piece.isEmpty())
            stream->append(piece);
    });
    connect(answer, &AIStream::finished, this, [this, stream, answer, route] {
        // deleteLater is used because the answer is still emitting the signal that called this
        // handler.
        answer->deleteLater();
        stream->finish();
        finishDictation(route.wav);
    });
    connect(answer, &AIStream::failed, this,
            [this, stream, answer, anyPiece, route, sourceText, takeOver](const LanguageModelError &error) {
                answer->deleteLater();
                const AIFailureKind kind = classifyAIError(error);
                if (takeOver(kind, *anyPiece))
                    return;
                // With no piece yet, nothing has reached the target, so the source text is
                // delivered in full.
                if (!*anyPiece) {
                    deliver(sourceText, route);
                } else if (stream->mode() == TextInserter::ResolvedMode::Paste) {
                    // A paste stream has delivered nothing yet: the source text
                    // is delivered rather than lost.
                    deliver(sourceText, route);
                } else if (stream->decision() == TextInserter::RouteDecision::Clipboard) {
                    // The typed stream fell back to the clipboard with only its
                    // first piece; the whole source text replaces it there.
                    m_services.inserter->queueClipboardCopy(sourceText);
                }
                // The failure notice and the end of the dictation follow whichever delivery was
                // chosen above.
                reportAIFailure(kind, route.wav);
            });
}

// Ends the dictation itself without hiding the HUD, so the notice shown here stays up. An empty
// translation with a transcript delivers the transcript and warns that it is untranslated; with
// neither, it shows that nothing was recognised.
void AppDelegate::whisperTranslateFallback(const QString &transcript, const RouteValues &route)
{
    m_services.hud->update(DictationHUDState::transcribing());
    runTranscriber(route, WhisperMode::TranslateToEnglish, [this, route, transcript](const QString &english) {
        if (!english.isEmpty()) {
            deliver(english, route);
            //% "Whisper translation — local model unavailable"
            showHudNotice(StringCatalog::orDefault(qtTrId("hud.translate.whisperFallback"), "hud.translate.whisperFallback",
                                                   QStringLiteral("Whisper translation — local model unavailable")),
                          DictationHUDState::NoticeTone::Info, noticeSeconds);
        } else if (!transcript.isEmpty()) {
            // The translation came back empty although speech was recognised:
            // deliver what was said, and say it is untranslated.
            deliver(transcript, route);
            //% "Not translated — local model unavailable"
            showHudNotice(StringCatalog::orDefault(qtTrId("hud.translate.untranslated"), "hud.translate.untranslated",
                                                   QStringLiteral("Not translated — local model unavailable")),
                          DictationHUDState::NoticeTone::Warn, noticeSeconds);
        } else {
            showHudNotice(QStringLiteral("Nothing recognized"), DictationHUDState::NoticeTone::Warn, noticeSeconds);
        }
        m_menuBar->setState(MenuBarController::State::Idle);
        removeQuietly(route.wav);
        emit dictationEnded();
    });
}

// Empty text never reaches the inserter. Each insertion uses the focus captured at record start.
void AppDelegate::deliver(const QString &text, const RouteValues &route)
{
    if (text.isEmpty())
        return;
    m_services.inserter->insert(text, route.mode, m_focusSnapshot);
}

// Splits on runs of Unicode whitespace and drops empty parts, so "  two words " counts 2 and an
// empty string counts 0.
qint64 AppDelegate::wordCount(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return text.split(space, Qt::SkipEmptyParts).size();
}

// Saved as soon as the transcript or direct English exists, before any model step, so its counts
// describe that text and not the model's answer. languageCode is the configured source and may be
// "auto". The backend label depends on the model's availability when this runs.
void AppDelegate::saveDictationSession(const QString &text, const RouteValues &route, bool directEnglish)
{
    DictationSession session;
    session.timestamp = QDateTime::currentDateTime();
    session.audioDuration = route.audioSeconds;
    session.wordCount = wordCount(text);
    session.characterCount = graphemeCount(text);
    session.languageCode = route.sourceCode;
    if (directEnglish) {
        session.translateEnabled = true;
        session.polishEnabled = false;
        session.polishBackend = QStringLiteral("none");
    } else {
        session.translateEnabled = route.target.code != QLatin1String("off");
        session.polishEnabled = route.useCleanup;
        if (!route.useCleanup && !route.useAI)
            session.polishBackend = QStringLiteral("none");
        else
            session.polishBackend = m_services.languageModel->availability() == AIAvailabilityState::Available
                ? QStringLiteral("Apple Intelligence")
                : QStringLiteral("Unavailable");
    }
    m_services.stats->record(session);
}

// A notice on the HUD is left to time out on its own; any other HUD state is hidden.
void AppDelegate::finishDictation(const QString &wav)
{
    m_menuBar->setState(MenuBarController::State::Idle);
    if (m_services.hud->currentState().kind() != DictationHUDState::Kind::Notice)
        m_services.hud->hide();
    removeQuietly(wav);
    emit dictationEnded();
}

// Shows the failure both on the menu bar and as a HUD notice, then removes the recording and ends
// the dictation.
void AppDelegate::reportTranscriptionFailure(const QString &wav)
{
    m_menuBar->showError(QStringLiteral("Transcription failed"), errorSeconds);
    showHudNotice(QStringLiteral("Transcription failed"), DictationHUDState::NoticeTone::Warn, noticeSeconds);
    removeQuietly(wav);
    emit dictationEnded();
}

// The notice replaces whatever the HUD showed, and the menu bar goes back to Idle.
void AppDelegate::reportAIFailure(const AIFailureKind &kind, const QString &wav)
{
    showHudNotice(aiFailureText(kind), DictationHUDState::NoticeTone::Warn, noticeSeconds);
    m_menuBar->setState(MenuBarController::State::Idle);
    removeQuietly(wav);
    emit dictationEnded();
}

void AppDelegate::showFocusNotice(const TextInserter::FocusNotice &notice)
{
    m_services.inserter->showFocusNotice(notice);
}

void AppDelegate::showHudNotice(const QString &text, DictationHUDState::NoticeTone tone, double seconds)
{
    m_services.hud->showNotice(text, tone, seconds);
}

void AppDelegate::setHudTranslating(const QString &name)
{
    m_services.hud->update(DictationHUDState::translating(name));
}

void AppDelegate::permissionCardDismissed()
{
    m_proactivePermissionHUDDismissed = true;
    m_services.hud->hide();
}

// Accessibility opens its own settings pane; every other kind opens the microphone pane.
void AppDelegate::permissionCardOpenSettings(DictationHUDState::PermissionKind kind)
{
    if (kind == DictationHUDState::PermissionKind::Accessibility)
        m_services.readiness->openAccessibilitySettings();
    else
        m_services.readiness->openMicrophoneSettings();
    m_services.hud->hide();
}

// Switches between "off" and the last target that was chosen, so one hotkey turns translation off
// and back on.
void AppDelegate::toggleTranslation(AppSettings *settings)
{
    if (settings->targetLanguageCode() == QLatin1String("off"))
        settings->setTargetLanguageCode(settings->lastTargetLanguageCode());
    else
        settings->setTargetLanguageCode(QStringLiteral("off"));
}
