#include "engine/dictation/DictationRecording.h"

#include "engine/dictation/DictationEnd.h"
#include "engine/dictation/DictationHud.h"
#include "engine/dictation/DictationState.h"
#include "engine/dictation/DictationTexts.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/settings/AppSettings.h"
#include "models/ModelStore.h"
#include "platform/AccessibilityTrust.h"
#include "platform/AppPaths.h"
#include "platform/MicrophoneAccess.h"
#include "platform/SoundPlayer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QException>
#include <QFile>
#include <QPointer>

#include <utility>

using State = DictationState::State;

DictationRecording::DictationRecording(Services services, Press &press, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_press(press)
{
    // The guide's demo records with the same recorder, but never in this state.
    connect(m_services.recorder, &AudioRecorder::microphoneLost, this, [this] {
        if (m_services.state->state() == State::Recording)
            m_services.state->microphoneLost();
    });
}

void DictationRecording::handlePressStart()
{
    if (!m_services.settings->hotkeyTapToToggle()) {
        pressStartHold();
        return;
    }
    // In tap-to-toggle mode no release ever comes: a press while the guide's
    // demo records is the only thing that can stop it, so the microphone is
    // never left open.
    // The engine's own recording goes first: one started before the guide
    // took the hotkey would otherwise run on unseen.
    if (m_services.state->state() == State::Recording) {
        stopAndProcess();
        return;
    }
    const Onboarding &guide = m_services.onboarding;
    if (!guide.suspendHotkey() && guide.captureHotkey() && guide.demoIsRecording()) {
        guide.stopDemoRecording();
        return;
    }
    startRecordingToggle();
}

void DictationRecording::handlePressEnd()
{
    if (m_services.settings->hotkeyTapToToggle())
        return;
    // A release ends what its press started, whatever the guide took over
    // meanwhile: the press may have begun on another step of the guide.
    if (std::exchange(m_press.guideTookPress, false)) {
        m_services.onboarding.stopDemoRecording();
        return;
    }
    stopAndProcess();
}

bool DictationRecording::admitPress()
{
    const Onboarding &guide = m_services.onboarding;
    m_press.guideTookPress = false;
    if (guide.suspendHotkey())
        return false;
    if (guide.captureHotkey()) {
        m_press.guideTookPress = true;
        guide.startDemoRecording();
        return false;
    }
    if (m_services.state->state() != State::Idle)
        return false;
    if (!m_services.models->checkReady()) {
        guide.showWindow();
        return false;
    }
    if (!ensureDictationPermissions())
        return false;
    m_press.currentWav = AppPaths::newTemporaryFile(QStringLiteral("orvinta-"), QStringLiteral(".wav"));
    if (m_press.currentWav.isEmpty()) {
        // Without the private folder the recording would land where others
        // can read it: refuse, as for a recording that cannot be saved.
        m_services.state->showError(DictationTexts::menuRecordingNotSaved(), DictationState::errorSeconds);
        return false;
    }
    m_press.startedAtMs = m_services.clockMs();
    m_press.pendingRecordStart.cancel();
    return true;
}

void DictationRecording::pressStartHold()
{
    if (!admitPress())
        return;
    m_press.pendingRecordStart.start(qint64(holdToRecordDelay * 1000), [this] { beginRecording(); });
}

void DictationRecording::startRecordingToggle()
{
    if (admitPress())
        beginRecording();
}

bool DictationRecording::ensureDictationPermissions()
{
    using Kind = DictationHUDState::PermissionKind;
    std::optional<Kind> missing;
    if (m_services.microphone->status() != MicrophoneAccess::Status::Authorized)
        missing = Kind::Microphone;
    else if (!m_services.accessibility->isTrusted())
        missing = Kind::Accessibility;
    if (!missing)
        return true;
    m_services.showPermissionCard(*missing);
    return false;
}

void DictationRecording::dropPress()
{
    m_press.pendingRecordStart.cancel();
    forgetFocus();
    m_press.focusSnapshot.reset();
    if (!m_press.currentWav.isEmpty())
        QFile::remove(m_press.currentWav);
    m_press.currentWav.clear();
    m_press.startedAtMs.reset();
}

void DictationRecording::beginRecording()
{
    if (m_services.state->state() != State::Idle || m_press.currentWav.isEmpty())
        return;
    DictationHud *hud = m_services.hud;
    AudioRecorder *recorder = m_services.recorder;
    recorder->setOnLevel([hud](float level) { hud->setLevel(level); });
    try {
        recorder->start();
    } catch (const QException &) {
        dropPress();
        m_services.end->end(QString(), DictationOutcome::failed(DictationTexts::menuMicrophoneUnavailable(),
                                                                DictationTexts::hudMicrophoneUnavailable()));
        return;
    }
    captureFocus();
    m_services.state->startRecording(QDateTime::currentDateTime());
    const QString sound = m_services.settings->startSoundName();
    if (sound != QLatin1String("Off"))
        m_services.sounds->play(sound);
}

void DictationRecording::captureFocus()
{
    auto ticket = std::make_shared<char>();
    m_press.focusTicket = ticket;
    m_press.focusSnapshot.reset();
    m_press.focusPending = true;
    m_press.afterFocus = nullptr;
    QPointer<DictationRecording> self(this);
    m_services.captureFocus([self, ticket = std::weak_ptr<char>(ticket)](const std::optional<FocusSnapshot> &snapshot) {
        if (!self || !ticket.lock())
            return;
        Press &press = self->m_press;
        press.focusTicket.reset();
        press.focusSnapshot = snapshot;
        press.focusPending = false;
        if (const std::function<void()> then = std::exchange(press.afterFocus, nullptr))
            then();
    });
}

void DictationRecording::forgetFocus()
{
    m_press.focusTicket.reset();
    m_press.focusPending = false;
    m_press.afterFocus = nullptr;
}

void DictationRecording::stopAndProcess()
{
    if (m_press.pendingRecordStart.isPending()) {
        // Released within the hold delay: nothing was recorded.
        dropPress();
        return;
    }
    if (m_services.state->state() != State::Recording || m_press.currentWav.isEmpty())
        return;

    const qint64 now = m_services.clockMs();
    const double pressSeconds = double(now - m_press.startedAtMs.value_or(now)) / 1000.0;
    const QString wav = m_press.currentWav;
    AudioRecorder *recorder = m_services.recorder;
    AudioRecorder::Recording recording = recorder->stop();
    recorder->setOnLevel(nullptr);
    const double audioSeconds = recording.seconds();
    const bool cutShort = recorder->wasCutShort();

    if (pressSeconds < minPressDuration || audioSeconds < minAudioSeconds) {
        forgetFocus();
        m_services.end->end(wav, cutShort ? DictationOutcome::withNotice(DictationTexts::hudMicrophoneLost(),
                                                                         DictationHUDState::NoticeTone::Warn)
                                          : DictationOutcome::done());
        return;
    }
    if (cutShort)
        m_services.end->markCutShort();
    m_services.state->startTranscribing();
    // The file is written on the worker pool; the processing starts once it
    // is complete.
    AudioRecorder::save(std::move(recording), wav)
        .then(QCoreApplication::instance(), [self = QPointer(this), wav, audioSeconds](QFuture<void> saved) {
            if (!self) {
                QFile::remove(wav);
                return;
            }
            try {
                saved.waitForFinished();
            } catch (const QException &) {
                self->forgetFocus();
                self->m_services.end->end(wav, DictationOutcome::withError(DictationTexts::menuRecordingNotSaved()));
                return;
            }
            if (self->m_press.focusPending) {
                // The delivery is for the application of the recording's
                // start; its second look at the focused element is a moment
                // away at most.
                self->m_press.afterFocus = [self, wav, audioSeconds] { self->m_services.process(wav, audioSeconds); };
                return;
            }
            self->m_services.process(wav, audioSeconds);
        });
}
