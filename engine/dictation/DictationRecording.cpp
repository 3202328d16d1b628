#include "engine/dictation/DictationRecording.h"

#include "engine/dictation/DictationEnd.h"
#include "engine/dictation/DictationHUD.h"
#include "engine/dictation/DictationState.h"
#include "engine/dictation/DictationTexts.h"
#include "engine/audio/AudioRecorder.h"
#include "core/DomainError.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/Languages.h"
#include "models/ModelStore.h"
#include "platform/AccessibilityTrust.h"
#include "platform/AppPaths.h"
#include "platform/Logging.h"
#include "platform/MicrophoneAccess.h"
#include "platform/SoundPlayer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QPointer>

#include <algorithm>

#include <utility>

using State = DictationState::State;

namespace {

HeldRecording heldEnd(HeldRecording::End end, double audioSeconds = 0, std::exception_ptr error = nullptr)
{
    HeldRecording recording;
    recording.end = end;
    recording.audioSeconds = audioSeconds;
    recording.error = std::move(error);
    return recording;
}

// What a dictation and a holder's recording share: the file, the microphone's
// start and the write; each ends its own way when one fails.

// A new file in the private temporary folder; empty without one, as the
// recording would otherwise land where others can read it.
QString newRecordingFile()
{
    return AppPaths::newTemporaryFile(QStringLiteral("orvinta-"), QStringLiteral(".wav"));
}

// Starts `recorder` with `onLevel` taking its level (null: none shown); the
// error when the microphone would not start.
// The microphone's capture never started, though a responsive sound server
// would have set it up long before: as good as no microphone.
bool didNotStart(const AudioRecorder &recorder, qint64 recordingMs)
{
    return !recorder.captureStarted() && recordingMs >= qint64(DictationRecording::minAudioSeconds * 1000);
}

std::exception_ptr unavailable()
{
    return std::make_exception_ptr(DomainError(AudioRecorder::errorDomain, AudioRecorder::CaptureFailed,
                                               QStringLiteral("the microphone did not start in time")));
}

std::exception_ptr startRecorder(AudioRecorder &recorder, std::function<void(float)> onLevel)
{
    recorder.setOnLevel(std::move(onLevel));
    try {
        recorder.start();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Writes `recording` to `wav` on the worker pool; the future holds `wav`, or
// the write's error once the file is gone: a failed write must not leave
// part of the user's voice behind.
QFuture<QString> save(AudioRecorder::Recording recording, const QString &wav)
{
    return AudioRecorder::save(std::move(recording), wav).then([wav](QFuture<void> saved) {
        try {
            saved.waitForFinished();
        } catch (...) {
            QFile::remove(wav);
            throw;
        }
        return wav;
    });
}

} // namespace

DictationRecording::DictationRecording(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_press(m_services.scheduler)
{
    // A held recording uses the same recorder, but never in this state; its
    // holder hears of the loss instead.
    connect(&m_services.recorder, &AudioRecorder::microphoneLost, this, [this] {
        if (m_services.state.state() == State::Recording)
            m_services.state.microphoneLost();
        else if (isHeldRecording() && m_holder)
            m_holder->heldMicrophoneLost();
    });
    // A microphone that never started ends the recording at once: nothing
    // can come, and the user learns it without having to let go first.
    connect(&m_services.recorder, &AudioRecorder::microphoneUnavailable, this, [this] {
        if (m_services.state.state() == State::Recording && !m_press.currentWav.isEmpty())
            endUnavailable();
        else if (isHeldRecording())
            endHeldUnavailable();
    });
}

DictationRecording::~DictationRecording()
{
    // The recorder may be gone already; the file is ours to remove.
    if (!m_heldWav.isEmpty())
        QFile::remove(m_heldWav);
}

void DictationRecording::setHolder(HotkeyHolder *holder)
{
    if (holder == m_holder)
        return;
    discardHeldRecording();
    m_holder = holder;
}

// The key that stops a recording may be handled a moment after it was let
// go (the GUI thread was busy, the focus check after a start reads another
// application): the microphone heard that moment after the key, and it is
// not kept.
class DictationRecording::StopByKey
{
public:
    explicit StopByKey(DictationRecording &recording) : m_recording(recording)
    {
        const auto &late = recording.m_services.keyLateMs;
        recording.m_stopLateMs = late ? std::max<qint64>(late(), 0) : 0;
    }
    ~StopByKey() { m_recording.m_stopLateMs = 0; }
    StopByKey(const StopByKey &) = delete;
    StopByKey &operator=(const StopByKey &) = delete;

private:
    DictationRecording &m_recording;
};

void DictationRecording::handlePressStart()
{
    if (!m_services.settings.hotkeyTapToToggle()) {
        pressStartHold();
        return;
    }
    const StopByKey byKey(*this);
    // In tap-to-toggle mode no release ever comes: the next press is the only
    // thing that can stop a recording, whoever it is for, so the microphone
    // is never left open. Dictation's own goes first: one started before the
    // holder took the hotkey would otherwise run on unseen.
    if (m_services.state.state() == State::Recording) {
        stopAndProcess();
        return;
    }
    if (isHeldRecording()) {
        stopHeldRecording();
        return;
    }
    startRecordingToggle();
}

void DictationRecording::handlePressEnd()
{
    if (m_services.settings.hotkeyTapToToggle())
        return;
    const StopByKey byKey(*this);
    // A release ends what its press started, whatever the holder took over
    // meanwhile.
    if (std::exchange(m_press.holderTookPress, false)) {
        stopHeldRecording();
        return;
    }
    stopAndProcess();
}

void DictationRecording::quit()
{
    m_quitting = true;
    if (m_press.pendingRecordStart.isPending() || m_services.state.state() == State::Recording)
        stopAndProcess();
}

bool DictationRecording::admitPress()
{
    m_press.holderTookPress = false;
    if (m_quitting)
        return false;
    switch (m_holder ? m_holder->hotkeyHold() : HotkeyHolder::Hold::None) {
    case HotkeyHolder::Hold::Ignored: return false;
    case HotkeyHolder::Hold::Recordings:
        m_press.holderTookPress = true;
        startHeldRecording();
        return false;
    case HotkeyHolder::Hold::None: break;
    }
    if (m_services.state.state() != State::Idle)
        return false;
    if (!m_services.models.checkReady()) {
        emit modelMissing();
        return false;
    }
    if (!ensureDictationPermissions())
        return false;
    m_press.currentWav = newRecordingFile();
    if (m_press.currentWav.isEmpty()) {
        // Refused, as a recording that cannot be saved.
        m_services.state.showError(DictationTexts::menuRecordingNotSaved(), DictationState::errorSeconds);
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
    if (m_services.microphone.status() != MicrophoneAccess::Status::Authorized)
        missing = Kind::Microphone;
    else if (!m_services.accessibility.isTrusted())
        missing = Kind::Accessibility;
    if (!missing)
        return true;
    emit permissionMissing(*missing);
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
    m_press.recordingStartedAtMs.reset();
}

void DictationRecording::beginRecording()
{
    if (m_services.state.state() != State::Idle || m_press.currentWav.isEmpty())
        return;
    if (isHeldRecording()) {
        // The holder's button took the microphone during the hold delay.
        dropPress();
        return;
    }
    DictationHUD &hud = m_services.hud;
    if (startRecorder(m_services.recorder, [&hud](float level) { hud.setLevel(level); })) {
        dropPress();
        m_services.end.end(QString(), DictationOutcome::failed(DictationTexts::menuMicrophoneUnavailable(),
                                                               DictationTexts::hudMicrophoneUnavailable()));
        return;
    }
    m_press.recordingStartedAtMs = m_services.clockMs();
    captureFocus();
    m_services.state.startRecording(QDateTime::currentDateTime());
    const QString sound = m_services.settings.startSoundName();
    if (StartSound::isAudible(sound))
        m_services.sounds.play(sound);
}

void DictationRecording::captureFocus()
{
    auto ticket = std::make_shared<char>();
    m_press.focusTicket = ticket;
    m_press.focusSnapshot.reset();
    m_press.focusPending = true;
    m_press.afterFocus = nullptr;
    QPointer<DictationRecording> self(this);
    m_services.focus.capture(
        [self, ticket = std::weak_ptr<char>(ticket)](const std::optional<FocusSnapshot> &snapshot) {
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
    if (m_services.state.state() != State::Recording || m_press.currentWav.isEmpty())
        return;

    const qint64 now = m_services.clockMs();
    const double pressSeconds = double(now - m_press.startedAtMs.value_or(now)) / 1000.0;
    const QString wav = m_press.currentWav;
    AudioRecorder &recorder = m_services.recorder;
    AudioRecorder::Recording recording = recorder.stop(m_stopLateMs);
    recorder.setOnLevel(nullptr);
    const double audioSeconds = recording.seconds();
    const bool cutShort = recorder.wasCutShort();
    qCDebug(lcEngine).noquote() << QStringLiteral("recording stopped: %1 s of audio kept over %2 ms of recording, the "
                                                  "key handled %3 ms late")
                                       .arg(audioSeconds, 0, 'f', 3)
                                       .arg(now - m_press.recordingStartedAtMs.value_or(now))
                                       .arg(m_stopLateMs);
    if (didNotStart(recorder, now - m_press.recordingStartedAtMs.value_or(now))) {
        endUnavailable();
        return;
    }

    if (pressSeconds < minPressDuration || audioSeconds < minAudioSeconds) {
        forgetFocus();
        m_services.end.end(wav, cutShort ? DictationOutcome::withNotice(DictationTexts::hudMicrophoneLost(),
                                                                        DictationHUDState::NoticeTone::Warn)
                                         : DictationOutcome::done());
        return;
    }
    if (cutShort)
        m_services.end.markCutShort();
    m_services.state.startTranscribing();
    // The file is written on the worker pool; the processing starts once it
    // is complete.
    save(std::move(recording), wav)
        .then(QCoreApplication::instance(), [self = QPointer(this), wav, audioSeconds](QFuture<QString> saved) {
            if (!self) {
                QFile::remove(wav);
                return;
            }
            try {
                saved.waitForFinished();
            } catch (...) {
                self->forgetFocus();
                self->m_services.end.end(wav, DictationOutcome::withError(DictationTexts::menuRecordingNotSaved()));
                return;
            }
            if (self->m_press.focusPending) {
                // The delivery is for the application of the recording's
                // start; its second look at the focused element is a moment
                // away at most.
                self->m_press.afterFocus = [self, wav, audioSeconds] {
                    emit self->recorded(wav, audioSeconds, self->m_press.focusSnapshot);
                };
                return;
            }
            emit self->recorded(wav, audioSeconds, self->m_press.focusSnapshot);
        });
}

void DictationRecording::endUnavailable()
{
    AudioRecorder &recorder = m_services.recorder;
    recorder.stop();
    recorder.setOnLevel(nullptr);
    dropPress();
    m_services.end.end(QString(), DictationOutcome::failed(DictationTexts::menuMicrophoneUnavailable(),
                                                           DictationTexts::hudMicrophoneUnavailable()));
}

void DictationRecording::endHeldUnavailable()
{
    qCWarning(lcEngine) << "held recording failed: the microphone did not start";
    m_services.recorder.discard();
    QFile::remove(std::exchange(m_heldWav, QString()));
    endHeld(heldEnd(HeldRecording::End::Failed, 0, unavailable()));
}

void DictationRecording::startHeldRecording()
{
    if (!m_holder || isHeldRecording() || m_quitting)
        return;
    if (m_services.recorder.isRecording()) {
        // A dictation started before the holder took the hotkey still has
        // the microphone; the holder waits for the next press.
        qCInfo(lcEngine) << "held recording waits: the microphone is recording a dictation";
        return;
    }
    // The same rule as a press's: without the model nothing is recorded.
    if (!m_services.models.checkReady()) {
        qCInfo(lcEngine) << "held recording refused: the speech model is missing";
        endHeld(heldEnd(HeldRecording::End::ModelMissing));
        return;
    }
    const QString wav = newRecordingFile();
    if (wav.isEmpty()) {
        qCWarning(lcEngine) << "held recording refused: no private temporary folder";
        endHeld(heldEnd(HeldRecording::End::Failed));
        return;
    }
    // A holder shows no level meter.
    if (std::exception_ptr error = startRecorder(m_services.recorder, nullptr)) {
        qCWarning(lcEngine) << "held recording failed to start";
        endHeld(heldEnd(HeldRecording::End::Failed, 0, std::move(error)));
        return;
    }
    m_heldWav = wav;
    m_heldStartedAtMs = m_services.clockMs();
    m_holder->heldRecordingStarted();
}

void DictationRecording::stopHeldRecording()
{
    if (!isHeldRecording())
        return;
    const QString wav = std::exchange(m_heldWav, QString());
    AudioRecorder::Recording recording = m_services.recorder.stop(m_stopLateMs);
    const double seconds = recording.seconds();
    const bool cutShort = m_services.recorder.wasCutShort();
    if (didNotStart(m_services.recorder, m_services.clockMs() - m_heldStartedAtMs)) {
        QFile::remove(wav);
        endHeld(heldEnd(HeldRecording::End::Failed, 0, unavailable()));
        return;
    }
    // The same rule as a dictation's: shorter audio is a slip of the key.
    if (seconds < minAudioSeconds) {
        QFile::remove(wav);
        HeldRecording tooShort = heldEnd(HeldRecording::End::TooShort, seconds);
        tooShort.cutShort = cutShort;
        endHeld(tooShort);
        return;
    }
    HeldRecording kept = heldEnd(HeldRecording::End::Kept, seconds);
    kept.cutShort = cutShort;
    kept.file = save(std::move(recording), wav);
    endHeld(kept);
}

void DictationRecording::discardHeldRecording()
{
    if (!isHeldRecording())
        return;
    m_services.recorder.discard();
    QFile::remove(std::exchange(m_heldWav, QString()));
    endHeld(heldEnd(HeldRecording::End::Dropped));
}

void DictationRecording::endHeld(const HeldRecording &recording)
{
    if (m_holder)
        m_holder->heldRecordingEnded(recording);
}
