#include "onboarding/OnboardingController.h"

#include "engine/core/DomainError.h"
#include "engine/app/ModelProvisioning.h"
#include "engine/app/ReadinessMonitor.h"
#include "engine/core/OnBackground.h"
#include "engine/core/StringCatalog.h"
#include "engine/app/Warmup.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/dictation/DictationRecording.h"
#include "engine/settings/AppSettings.h"
#include "onboarding/steps/DownloadStepModel.h"
#include "onboarding/steps/PermissionsModel.h"
#include "platform/AppPaths.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

#include <algorithm>

namespace {

// The text the demo shows for a failure, from whatever was thrown.
QString failureText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const DomainError &e) {
        return e.displayText();
    } catch (const ProcessLaunchError &e) {
        if (!e.message().isEmpty())
            return e.message();
    } catch (...) {
    }
    return OnboardingController::transcriptionFailedText();
}

} // namespace

QString OnboardingController::transcriptionFailedText()
{
    StringCatalog::ensureInstalled();
    //% "The transcription couldn’t be completed."
    return qtTrId("onboarding.demo.transcriptionFailed");
}

QString OnboardingController::recordingNotSavedText()
{
    StringCatalog::ensureInstalled();
    //% "The recording couldn’t be saved."
    return qtTrId("onboarding.demo.recordingNotSaved");
}

OnboardingController::OnboardingController(AppSettings *settings, AudioRecorder *recorder, RunnerFactory makeRunner,
                                           ModelProvisioning *models, Warmup *warmup, ReadinessMonitor *readiness,
                                           QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_recorder(recorder)
    , m_makeRunner(std::move(makeRunner))
    , m_models(models)
    , m_warmup(warmup)
    , m_readiness(readiness)
{
    if (!m_settings || !m_recorder || !m_makeRunner)
        qFatal("OnboardingController: settings, recorder and transcriber are required");
    m_permissions = new PermissionsModel(this, this);
    m_download = new DownloadStepModel(m_models, this);

    if (m_warmup) {
        m_didWhisperWarmup = m_warmup->didWhisperWarmup();
        connect(m_warmup, &Warmup::didWhisperWarmupChanged, this,
                [this] { setDidWhisperWarmup(m_warmup->didWhisperWarmup()); });
    }
    if (m_readiness) {
        mirrorReadiness();
        connect(m_readiness, &ReadinessMonitor::micStatusChanged, this, &OnboardingController::mirrorReadiness);
        connect(m_readiness, &ReadinessMonitor::axTrustedChanged, this, &OnboardingController::mirrorReadiness);
        connect(m_readiness, &ReadinessMonitor::inputMonitoringGrantedChanged, this,
                &OnboardingController::mirrorReadiness);
    }
}

void OnboardingController::mirrorReadiness()
{
    setMicStatus(m_readiness->micStatus());
    setAxTrusted(m_readiness->axTrusted());
    setInputMonitoringGranted(m_readiness->inputMonitoringGranted());
}

bool OnboardingController::permissionsGranted() const
{
    return m_micStatus == MicrophoneAccess::Status::Authorized && m_axTrusted;
}

void OnboardingController::setMicStatus(MicrophoneAccess::Status status)
{
    if (status == m_micStatus)
        return;
    m_micStatus = status;
    emit micStatusChanged();
    emit permissionsChanged();
}

void OnboardingController::setAxTrusted(bool trusted)
{
    if (trusted == m_axTrusted)
        return;
    m_axTrusted = trusted;
    emit axTrustedChanged();
    emit permissionsChanged();
}

void OnboardingController::setInputMonitoringGranted(bool granted)
{
    if (granted == m_inputMonitoringGranted)
        return;
    m_inputMonitoringGranted = granted;
    emit inputMonitoringGrantedChanged();
}

void OnboardingController::setDidWhisperWarmup(bool warm)
{
    if (warm == m_didWhisperWarmup)
        return;
    m_didWhisperWarmup = warm;
    emit didWhisperWarmupChanged();
}

void OnboardingController::requestMic()
{
    if (!m_readiness) {
        emit micRequestAnswered();
        return;
    }
    // The answer itself tells nothing the fresh status does not.
    m_readiness->request().then(this, [this](bool) {
        m_readiness->refresh();
        setMicStatus(m_readiness->micStatus());
        emit micRequestAnswered();
    });
}

OnboardingController::~OnboardingController() = default;

void OnboardingController::setStep(int step)
{
    step = std::clamp(step, 0, stepCount - 1);
    if (step == m_step)
        return;
    // Only the demo step may hold the hotkey: on any other a press would
    // record with nothing on screen to show it.
    if (m_step == demoStep) {
        discardDemo();
        setCaptureHotkey(false);
    }
    m_step = step;
    qCInfo(lcOnboarding) << "step" << m_step + 1 << "of" << stepCount;
    emit stepChanged(m_step);
}

void OnboardingController::setSuspendHotkey(bool suspend)
{
    if (suspend == m_suspendHotkey)
        return;
    m_suspendHotkey = suspend;
    emit suspendHotkeyChanged(m_suspendHotkey);
}

void OnboardingController::setCaptureHotkey(bool capture)
{
    if (capture == m_captureHotkey)
        return;
    m_captureHotkey = capture;
    emit captureHotkeyChanged(m_captureHotkey);
}

void OnboardingController::next()
{
    if (m_step >= stepCount - 1) {
        discardDemo();
        setCaptureHotkey(false);
        m_settings->setHasOnboarded(true);
        qCInfo(lcOnboarding) << "onboarding finished";
        emit finished();
        return;
    }
    setStep(m_step + 1);
    stepEntered();
}

void OnboardingController::discardDemo()
{
    if (m_demoPhase != DemoPhase::Recording)
        return;
    m_recorder->discard();
    QFile::remove(m_demoWav);
    setDemoPhase(DemoPhase::Idle);
}

void OnboardingController::guideClosed()
{
    discardDemo();
    setCaptureHotkey(false);
    setSuspendHotkey(false);
}

void OnboardingController::stepEntered()
{
    switch (m_step) {
    case demoStep: setCaptureHotkey(true); break;
    case downloadStep:
        // The hotkey keeps whatever the user left it with; a download that
        // stopped starts again.
        if (m_models)
            m_models->download();
        break;
    default: setCaptureHotkey(false); break;
    }
}

void OnboardingController::setDemoPhase(DemoPhase phase, const QString &errorMessage)
{
    const QString message = phase == DemoPhase::Error ? errorMessage : QString();
    if (phase == m_demoPhase && message == m_demoErrorMessage)
        return;
    m_demoPhase = phase;
    m_demoErrorMessage = message;
    emit demoPhaseChanged();
}

void OnboardingController::setDemoTranscript(const QString &transcript)
{
    if (transcript == m_demoTranscript)
        return;
    m_demoTranscript = transcript;
    emit demoTranscriptChanged(m_demoTranscript);
}

void OnboardingController::startDemoRecording()
{
    if (m_demoPhase == DemoPhase::Recording || m_demoPhase == DemoPhase::Transcribing)
        return;
    if (m_recorder->isRecording()) {
        // A dictation started before the guide took the hotkey still has
        // the microphone; the demo waits for the next press.
        qCInfo(lcOnboarding) << "demo recording waits: the microphone is recording a dictation";
        return;
    }
    m_demoWav = AppPaths::newTemporaryFile(QStringLiteral("orvinta-demo-"), QStringLiteral(".wav"));
    if (m_demoWav.isEmpty()) {
        // Without the private folder the recording would land somewhere others can read it.
        qCWarning(lcOnboarding) << "demo recording refused: no private temporary folder";
        setDemoPhase(DemoPhase::Error, recordingNotSavedText());
        return;
    }
    // The demo's card shows no level meter.
    m_recorder->setOnLevel(nullptr);
    try {
        m_recorder->start();
    } catch (...) {
        const QString text = failureText(std::current_exception());
        qCWarning(lcOnboarding) << "demo recording failed to start:" << text;
        setDemoPhase(DemoPhase::Error, text);
        return;
    }
    setDemoPhase(DemoPhase::Recording);
    setDemoTranscript(QString());
}

void OnboardingController::stopDemoRecording()
{
    if (m_demoPhase != DemoPhase::Recording || m_demoWav.isEmpty())
        return;
    const QString wav = m_demoWav;
    AudioRecorder::Recording recording = m_recorder->stop();
    // The engine's rule: shorter audio is a slip of the key, not speech.
    if (recording.seconds() < DictationRecording::minAudioSeconds) {
        QFile::remove(wav);
        setDemoPhase(DemoPhase::Idle);
        return;
    }

    setDemoPhase(DemoPhase::Transcribing);
    // Written on the worker pool; the transcription starts once the file is
    // complete.
    AudioRecorder::save(std::move(recording), wav)
        .then(QCoreApplication::instance(), [self = QPointer<OnboardingController>(this), wav](QFuture<void> saved) {
            if (!self) {
                QFile::remove(wav);
                return;
            }
            try {
                saved.waitForFinished();
            } catch (...) {
                // A failed write must not leave a partial recording of the user's voice behind.
                QFile::remove(wav);
                const QString text = failureText(std::current_exception());
                qCWarning(lcOnboarding) << "demo recording failed to save:" << text;
                self->setDemoPhase(DemoPhase::Error, text);
                return;
            }
            self->transcribeDemo(wav);
        });
}

void OnboardingController::transcribeDemo(const QString &wav)
{
    const WhisperRunner runner = m_makeRunner();
    const QString language = m_settings->sourceLanguageCode();
    auto job = [runner, wav, language] {
        struct RemoveWav {
            QString path;
            ~RemoveWav() { QFile::remove(path); }
        } removeWav{wav};
        return runner.transcribe(wav, WhisperMode::Transcribe, language);
    };
    // Published on the GUI thread; a controller gone meanwhile (tests only)
    // gets nothing.
    onBackground(std::move(job))
        .then(QCoreApplication::instance(), [self = QPointer<OnboardingController>(this)](QFuture<QString> run) {
            if (!self)
                return;
            try {
                const QString text = run.result();
                self->setDemoTranscript(text);
                self->setDemoPhase(DemoPhase::Done);
                // A demo that transcribed has warmed the transcriber as well.
                if (self->m_warmup)
                    self->m_warmup->markWhisperWarm();
                else
                    self->setDidWhisperWarmup(true);
            } catch (...) {
                const QString failure = failureText(std::current_exception());
                qCWarning(lcOnboarding) << "demo transcription failed:" << failure;
                self->setDemoPhase(DemoPhase::Error, failure);
            }
        });
}
