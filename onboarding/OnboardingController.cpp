#include "onboarding/OnboardingController.h"

#include "core/DomainError.h"
#include "engine/app/ModelProvisioning.h"
#include "engine/app/ReadinessMonitor.h"
#include "core/StringCatalog.h"
#include "engine/app/Warmup.h"
#include "engine/dictation/DictationTexts.h"
#include "engine/dictation/RouteRunner.h"
#include "engine/transcription/ChunkedTranscriber.h"
#include "engine/settings/AppSettings.h"
#include "onboarding/steps/DownloadStepModel.h"
#include "onboarding/steps/PermissionsModel.h"
#include "onboarding/steps/StepHost.h"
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

// The guide as its steps see it: the controller, each of its changes passed
// on as the one change a step listens for.
class ControllerStepHost : public StepHost
{
public:
    explicit ControllerStepHost(OnboardingController *controller) : StepHost(controller), m_controller(controller)
    {
        using Guide = OnboardingController;
        connect(controller, &Guide::demoPhaseChanged, this, &StepHost::demoChanged);
        connect(controller, &Guide::demoTranscriptChanged, this, &StepHost::demoChanged);
        connect(controller, &Guide::didWhisperWarmupChanged, this, &StepHost::demoChanged);
        connect(controller, &Guide::permissionsChanged, this, &StepHost::permissionsChanged);
    }

    DemoPhase demoPhase() const override { return m_controller->demoPhase(); }
    QString demoTranscript() const override { return m_controller->demoTranscript(); }
    bool demoCutShort() const override { return m_controller->demoCutShort(); }
    QString demoErrorMessage() const override { return m_controller->demoErrorMessage(); }
    bool didWhisperWarmup() const override { return m_controller->didWhisperWarmup(); }
    void startDemoRecording() override { m_controller->startDemoRecording(); }
    void stopDemoRecording() override { m_controller->stopDemoRecording(); }

    MicrophoneAccess::Status micStatus() const override { return m_controller->micStatus(); }
    bool axTrusted() const override { return m_controller->axTrusted(); }
    bool permissionsGranted() const override { return m_controller->permissionsGranted(); }
    void requestMic() override { m_controller->requestMic(); }
    ReadinessMonitor *readiness() const override { return m_controller->readiness(); }

    RecorderServices *recorderServices() const override { return m_controller->recorderServices(); }
    void setSuspendHotkey(bool suspend) override { m_controller->setSuspendHotkey(suspend); }

private:
    OnboardingController *m_controller;
};

} // namespace

QString OnboardingController::transcriptionFailedText()
{
    StringCatalog::ensureInstalled();
    //% "The transcription couldn't be completed."
    return qtTrId("onboarding.demo.transcriptionFailed");
}

QString OnboardingController::recordingNotSavedText()
{
    StringCatalog::ensureInstalled();
    //% "The recording couldn't be saved."
    return qtTrId("onboarding.demo.recordingNotSaved");
}

QString OnboardingController::modelDownloadingText()
{
    StringCatalog::ensureInstalled();
    //% "The speech model is being downloaded. Try again once it's ready."
    return qtTrId("onboarding.demo.output.modelDownloading");
}

QString OnboardingController::modelDownloadFailedText()
{
    StringCatalog::ensureInstalled();
    //% "The speech model couldn't be downloaded. Go back to the download step to retry."
    return qtTrId("onboarding.demo.output.modelDownloadFailed");
}

OnboardingController::OnboardingController(AppSettings &settings, HeldRecorder &recorder, RunnerFactory makeRunner,
                                           ModelProvisioning *models, Warmup *warmup, ReadinessMonitor *readiness,
                                           QObject *parent)
    : QObject(parent)
    , m_settings(&settings)
    , m_recorder(&recorder)
    , m_makeRunner(std::move(makeRunner))
    , m_models(models)
    , m_warmup(warmup)
    , m_readiness(readiness)
{
    m_stepHost = new ControllerStepHost(this);
    m_permissions = new PermissionsModel(*m_stepHost, this);
    m_download = new DownloadStepModel(m_models, {}, this);
    if (m_models) {
        connect(m_models, &ModelProvisioning::phaseChanged, this, &OnboardingController::modelDownloadChanged);
        connect(m_models, &ModelProvisioning::readyChanged, this, &OnboardingController::modelDownloadChanged);
    }

    if (m_warmup) {
        m_didWhisperWarmup = m_warmup->didWhisperWarmup();
        connect(m_warmup, &Warmup::didWhisperWarmupChanged, this,
                [this] { setDidWhisperWarmup(m_warmup->didWhisperWarmup()); });
    }
    if (m_readiness) {
        mirrorReadiness();
        connect(m_readiness, &ReadinessMonitor::micStatusChanged, this, &OnboardingController::mirrorReadiness);
        connect(m_readiness, &ReadinessMonitor::axTrustedChanged, this, &OnboardingController::mirrorReadiness);
    }
}

void OnboardingController::mirrorReadiness()
{
    setMicStatus(m_readiness->micStatus());
    setAxTrusted(m_readiness->axTrusted());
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
    emit permissionsChanged();
}

void OnboardingController::setAxTrusted(bool trusted)
{
    if (trusted == m_axTrusted)
        return;
    m_axTrusted = trusted;
    emit permissionsChanged();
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
    m_suspendHotkey = suspend;
}

void OnboardingController::setCaptureHotkey(bool capture)
{
    m_captureHotkey = capture;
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
    m_recorder->discardHeldRecording();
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

void OnboardingController::showModelDownload()
{
    // Leaving the demo step drops a recording under way and hands the hotkey
    // back to dictation.
    setStep(downloadStep);
    stepEntered();
    if (m_demoPhase == DemoPhase::Recording || m_demoPhase == DemoPhase::Transcribing)
        return;
    setDemoPhase(DemoPhase::Idle);
    setDemoTranscript(QString());
    setDemoCutShort(false);
}

void OnboardingController::modelDownloadChanged()
{
    if (m_demoPhase != DemoPhase::ModelMissing)
        return;
    if (m_models->isReady()) {
        setDemoPhase(DemoPhase::Idle);
        return;
    }
    // The text follows the download.
    emit demoPhaseChanged();
}

QString OnboardingController::demoErrorMessage() const
{
    if (m_demoPhase != DemoPhase::ModelMissing)
        return m_demoErrorMessage;
    const bool failed = m_models && m_models->phase() == ModelDownloader::Phase::Failed;
    return failed ? modelDownloadFailedText() : modelDownloadingText();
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

void OnboardingController::setDemoCutShort(bool cutShort)
{
    if (cutShort == m_demoCutShort)
        return;
    m_demoCutShort = cutShort;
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
    m_recorder->startHeldRecording();
}

void OnboardingController::stopDemoRecording()
{
    if (m_demoPhase == DemoPhase::Recording)
        m_recorder->stopHeldRecording();
}

HotkeyHolder::Hold OnboardingController::hotkeyHold() const
{
    if (m_suspendHotkey)
        return Hold::Ignored;
    if (!m_captureHotkey)
        return Hold::None;
    // A press while the demo transcribes starts nothing, and its release
    // stops nothing.
    return m_demoPhase == DemoPhase::Transcribing ? Hold::Ignored : Hold::Recordings;
}

void OnboardingController::heldRecordingStarted()
{
    setDemoCutShort(false);
    setDemoPhase(DemoPhase::Recording);
    setDemoTranscript(QString());
}

void OnboardingController::heldMicrophoneLost()
{
    // Said at once, as dictation's HUD does; the recording goes on until the
    // release and keeps what came before.
    if (m_demoPhase == DemoPhase::Recording)
        setDemoCutShort(true);
}

void OnboardingController::heldRecordingEnded(const HeldRecording &recording)
{
    setDemoCutShort(recording.cutShort);
    switch (recording.end) {
    case HeldRecording::End::Dropped: setDemoPhase(DemoPhase::Idle); return;
    case HeldRecording::End::TooShort:
        // Nothing to show but the loss, when the microphone went before
        // anything was heard.
        if (recording.cutShort)
            setDemoPhase(DemoPhase::Error, DictationTexts::hudMicrophoneLost());
        else
            setDemoPhase(DemoPhase::Idle);
        return;
    case HeldRecording::End::ModelMissing:
        // The download step has the model's download; a download that
        // stopped starts again, so the text saying it runs is true.
        if (m_models)
            m_models->download();
        setDemoPhase(DemoPhase::ModelMissing);
        return;
    case HeldRecording::End::Failed: {
        const QString text = recording.error ? failureText(recording.error) : recordingNotSavedText();
        qCWarning(lcOnboarding) << "demo recording failed:" << text;
        setDemoPhase(DemoPhase::Error, text);
        return;
    }
    case HeldRecording::End::Kept: break;
    }
    setDemoPhase(DemoPhase::Transcribing);
    QFuture<QString> file = recording.file;
    file.then(QCoreApplication::instance(), [self = QPointer<OnboardingController>(this)](QFuture<QString> saved) {
        QString wav;
        try {
            wav = saved.result();
        } catch (...) {
            if (!self)
                return;
            const QString text = failureText(std::current_exception());
            qCWarning(lcOnboarding) << "demo recording failed to save:" << text;
            self->setDemoPhase(DemoPhase::Error, text);
            return;
        }
        if (!self) {
            QFile::remove(wav);
            return;
        }
        self->transcribeDemo(wav);
    });
}

void OnboardingController::transcribeDemo(const QString &wav)
{
    // The same chunked path as a dictation's, whatever the length.
    transcribeChunked(m_makeRunner(), wav, WhisperMode::Transcribe, m_settings->sourceLanguageCode(),
                      RouteRunner::chunkSeconds, RouteRunner::overlapSeconds, RouteRunner::minChunkingSeconds)
        .then(QCoreApplication::instance(),
              [self = QPointer<OnboardingController>(this), wav](QFuture<QString> run) {
                  QFile::remove(wav);
                  // A controller gone meanwhile (tests only) gets nothing.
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
              })
        .onCanceled(QCoreApplication::instance(), [self = QPointer<OnboardingController>(this), wav] {
            // Quitting stopped it: nothing to show, nothing to keep.
            QFile::remove(wav);
            if (self)
                self->setDemoPhase(DemoPhase::Idle);
        });
}
