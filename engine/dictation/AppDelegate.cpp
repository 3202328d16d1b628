/*
 * Builds the engine's long-lived parts from the given services and platform, filling any unset
 * optional service with a real timer or the process's monotonic clock. It then wires them
 * together. The recording's `recorded` signal feeds the RouteRunner, and both end through one
 * shared DictationEnd, whose `ended` is passed on as `dictationEnded`. `installHotkeys` must run
 * afterwards so that presses and releases reach the recording and bindings follow the settings. At
 * quit, `finishAtQuit` waits a bounded time on a local event loop and copies any recording still
 * with the transcriber to a user file.
 */
#include "engine/dictation/AppDelegate.h"

#include "engine/dictation/DictationEnd.h"
#include "engine/dictation/DictationState.h"
#include "engine/dictation/DictationTexts.h"
#include "engine/dictation/RouteRunner.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/hotkeys/HotkeyManager.h"
#include "engine/hotkeys/TranslateToggleHotkey.h"
#include "engine/settings/AppSettings.h"
#include "platform/PlatformServices.h"
#include "platform/Logging.h"
#include "platform/SystemSettingsLinks.h"
#include "platform/UserFile.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace {

// The static timer is started on the first call, so the values count from then and only their
// differences mean anything, as in the press lengths.
qint64 monotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// The optional parts left unset get their defaults; the default timers run
// on `context`.
AppDelegate::Services completed(AppDelegate::Services s, QObject *context)
{
    if (!s.scheduler)
        s.scheduler = timerScheduler(context);
    // Every delegate built without its own clock shares this one static timer.
    if (!s.clockMs)
        s.clockMs = monotonicMs;
    return s;
}

} // namespace

// Each member of the bundle is dereferenced here, so all nine must be set before this is called.
AppDelegate::Platform AppDelegate::Platform::of(const PlatformServices &platform)
{
    return {
        .microphone = *platform.microphone,
        .accessibility = *platform.accessibility,
        .audioInput = *platform.audioInput,
        .hotkeyKeys = *platform.hotkeyKeys,
        .translateToggleKeys = *platform.translateToggleKeys,
        .languageRecognizer = *platform.languageRecognizer,
        .sounds = *platform.sounds,
        .focus = *platform.focus,
        .settingsLinks = *platform.settingsLinks,
    };
}

// Members initialise in their declaration order, so `m_services` and `m_platform` are complete
// before the recorder, the hotkeys and the end object are built from them.
AppDelegate::AppDelegate(Services services, Platform platform, QObject *parent)
    : QObject(parent)
    , m_services(completed(std::move(services), this))
    , m_platform(platform)
    , m_recorder(new AudioRecorder(m_platform.audioInput, this))
    , m_hotkey(new HotkeyManager(m_platform.hotkeyKeys, this))
    , m_translateToggle(new TranslateToggleHotkey(m_platform.translateToggleKeys, this))
    , m_end(new DictationEnd(m_services.state, this))
{
    // This is the completed copy; the `services` parameter has been moved from.
    const Services &s = m_services;
    // The desktop's focus, with its second look on a real timer as the
    // inserter's decisions have theirs.
    if (!s.focusCapture)
        m_ownFocusCapture = std::make_unique<FocusCapture>(m_platform.focus, timerScheduler(this));
    // Signal to signal: every end of a dictation, whichever half ended it, reaches the delegate's
    // own listeners.
    connect(m_end, &DictationEnd::ended, this, &AppDelegate::dictationEnded);

    // The runner and the recording are both handed `*m_end`, so a dictation ends through the same
    // object whether it fails while recording or after the stop.
    m_runner = new RouteRunner(
        {
            .settings = s.settings,
            .state = s.state,
            .inserter = s.inserter,
            .stats = s.stats,
            .languageModel = s.languageModel,
            .recognizer = m_platform.languageRecognizer,
            .end = *m_end,
            .transcriber = s.transcriber,
        },
        this);

    // `keyLateMs` tells the recording how long ago the hotkey's last event came, so that it can
    // leave out what the microphone heard after the key was let go.
    m_recording = new DictationRecording(
        {
            .settings = s.settings,
            .hud = s.hud,
            .models = s.models,
            .state = s.state,
            .end = *m_end,
            .recorder = *m_recorder,
            .microphone = m_platform.microphone,
            .accessibility = m_platform.accessibility,
            .sounds = m_platform.sounds,
            .focus = s.focusCapture ? *s.focusCapture : *m_ownFocusCapture,
            .clockMs = s.clockMs,
            .scheduler = s.scheduler,
            .keyLateMs = [this] { return m_hotkey ? m_hotkey->lastEventAgeMs() : 0; },
        },
        this);
    // The route's values are built only when the saved recording arrives, from the settings as
    // they stand then, and the focus captured at the recording's start goes with them.
    connect(m_recording, &DictationRecording::recorded, this,
            [this](const QString &wav, double audioSeconds, const std::optional<FocusSnapshot> &focus) {
                const RouteValues values =
                    RouteValues::atStop(wav, audioSeconds, m_services.settings, m_services.languageModel);
                m_runner->run(values, focus);
            });
    connect(m_recording, &DictationRecording::permissionMissing, this, &AppDelegate::showPermissionCard);
    // The card outlives a press; its buttons reach us while we live.
    connect(&m_services.state, &DictationState::permissionDismissed, this, &AppDelegate::permissionCardDismissed);
    connect(&m_services.state, &DictationState::permissionSettingsRequested, this,
            &AppDelegate::permissionCardOpenSettings);
    connect(m_recording, &DictationRecording::modelMissing, this, &AppDelegate::modelMissing);
}

// The recording first drops any held recording of the previous holder, so a replaced holder is
// told its recording ended before the new one takes over.
void AppDelegate::setHotkeyHolder(HotkeyHolder *holder)
{
    m_recording->setHolder(holder);
}

HeldRecorder *AppDelegate::heldRecorder() const
{
    return m_recording;
}

AppDelegate::~AppDelegate() = default;

// Each call adds these connections again; the bindings are applied before each hotkey starts, so
// the keyboard is watched with the current binding from the first event.
void AppDelegate::installHotkeys()
{
    connect(m_hotkey, &HotkeyManager::pressStarted, m_recording, &DictationRecording::handlePressStart);
    connect(m_hotkey, &HotkeyManager::pressEnded, m_recording, &DictationRecording::handlePressEnd);
    AppSettings *settings = &m_services.settings;
    // `settings` is the context object, so this connection goes away with the settings.
    connect(m_translateToggle, &TranslateToggleHotkey::triggered, settings,
            [settings] { toggleTranslation(*settings); });

    // A changed binding reaches its hotkey; each handler also runs once now.
    auto applyHotkey = [this, settings] { m_hotkey->setBinding(settings->hotkeyBinding()); };
    auto applyToggle = [this, settings] { m_translateToggle->setBinding(settings->translateToggleBinding()); };
    connect(settings, &AppSettings::hotkeyBindingChanged, this, applyHotkey);
    connect(settings, &AppSettings::translateToggleBindingChanged, this, applyToggle);
    applyHotkey();
    m_hotkey->start();
    applyToggle();
    m_translateToggle->start();
}

// For example, Microphone where the desktop has the page gets canOpen true and an empty detail, so
// the card uses its own line. Without the page it gets canOpen false and the help text.
// Accessibility names what is missing and never has a button.
void AppDelegate::showPermissionCard(DictationHUDState::PermissionKind kind)
{
    using Kind = DictationHUDState::PermissionKind;
    QString detail;
    if (kind == Kind::Accessibility)
        detail = DictationTexts::displayLacksAndHelps(m_platform.accessibility.missing());
    else if (kind == Kind::X11WindowsOnly)
        detail = DictationTexts::x11SessionHelps();
    const bool canOpen = kind == Kind::Microphone
                         && m_platform.settingsLinks.hasPage(SystemSettingsLinks::microphonePrivacy);
    // Without a page to open, the card says what the user can do instead
    // of offering a click that has no button.
    if (kind == Kind::Microphone && !canOpen)
        detail = DictationTexts::microphoneWithoutSettings();
    m_services.state.showPermissionCard(kind, canOpen, detail);
}

// Only the X11 card's dismissal is written to the settings; any dismissal sets the in-memory flag
// that the proactive card consults.
void AppDelegate::permissionCardDismissed(DictationHUDState::PermissionKind kind)
{
    if (kind == DictationHUDState::PermissionKind::X11WindowsOnly)
        m_services.settings.setX11WindowsOnlyCardDismissed(true);
    m_proactivePermissionHUDDismissed = true;
}

void AppDelegate::permissionCardOpenSettings()
{
    m_platform.settingsLinks.open(SystemSettingsLinks::microphonePrivacy);
}

// `keep` is installed before the recording quits, so any text reached during the wait goes to it
// rather than being delivered.
QString AppDelegate::finishAtQuit(int maxWaitMs, const QString &folder, std::function<void(const QString &text)> keep)
{
    m_runner->keepTextsAtQuit(std::move(keep));
    m_recording->quit();
    const auto underWay = [this] {
        const DictationState::State state = m_services.state.state();
        return state == DictationState::State::Recording || state == DictationState::State::Transcribing;
    };
    if (underWay()) {
        qCInfo(lcEngine) << "quitting: the dictation under way gets at most" << maxWaitMs << "ms to reach its text";
        // The quit has ended the application's loop: this one carries the
        // road (the file's write, the transcriber's answer) to its text.
        // What the user clicks meanwhile waits for nothing.
        QEventLoop loop;
        // The poll checks the state every 10 ms and the single shot caps the wait, whichever comes
        // first. With `maxWaitMs` 5000 and a transcription finishing at 1200 ms, the loop ends
        // about 1210 ms in.
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!underWay())
                loop.quit();
        });
        poll.start(10);
        QTimer::singleShot(maxWaitMs, &loop, &QEventLoop::quit);
        // User input is held back, so a click cannot start new work while the quit waits.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // An empty path means no recording is still with the transcriber, so there is nothing to keep.
    const QString wav = m_runner->transcribingWav();
    if (wav.isEmpty())
        return {};
    // The speech itself is kept, for the user to transcribe later; the
    // private temporary copy goes with the quit.
    QFile recording(wav);
    // This stands if the temporary file cannot be opened; `writeNew` replaces it through `&why`
    // when its own write fails.
    QString why = QStringLiteral("cannot read %1").arg(wav);
    QString kept;
    if (recording.open(QIODevice::ReadOnly)) {
        kept = UserFile::writeNew(folder,
                                  QStringLiteral("unfinished-recording-")
                                      + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")),
                                  QStringLiteral(".wav"), recording.readAll(), &why);
    }
    if (kept.isEmpty()) {
        qCWarning(lcEngine).noquote() << "quitting before the dictation was transcribed: its recording is lost:" << why;
        return {};
    }
    qCInfo(lcEngine).noquote() << "quitting before the dictation was transcribed: its recording is kept in the file"
                               << kept;
    // The settings keep the file's path for the next start.
    m_services.settings.setUnfinishedRecordingFile(kept);
    return kept;
}

void AppDelegate::toggleTranslation(AppSettings &settings)
{
    settings.setTranslationEnabled(!settings.translationEnabled());
}
