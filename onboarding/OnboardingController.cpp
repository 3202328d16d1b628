#include "onboarding/OnboardingController.h"

#include "engine/app/DomainError.h"
#include "engine/app/OnBackground.h"
#include "engine/app/StringCatalog.h"
#include "engine/app/Warmup.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/settings/AppSettings.h"
#include "models/ModelDownloader.h"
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

OnboardingController::OnboardingController(AppSettings *settings, std::unique_ptr<AudioInput> input,
                                           RunnerFactory makeRunner, std::unique_ptr<ModelDownloader> downloader,
                                           Warmup *warmup, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_recorder(std::make_unique<AudioRecorder>(std::move(input)))
    , m_makeRunner(std::move(makeRunner))
    , m_downloader(std::move(downloader))
    , m_warmup(warmup)
{
    if (!m_settings || !m_makeRunner)
        qFatal("OnboardingController: settings and transcriber are required");
    if (!m_downloader)
        return;
    ModelDownloader *models = m_downloader.get();
    connect(models, &ModelDownloader::phaseChanged, this, &OnboardingController::downloadChanged);
    connect(models, &ModelDownloader::progressChanged, this, &OnboardingController::downloadChanged);
    // A first-run user still gets the warm-up once the model exists.
    connect(models, &ModelDownloader::phaseChanged, this, [this, models] {
        if (models->phase() == ModelDownloader::Phase::Done && m_warmup)
            m_warmup->kickWhisperOnce(m_makeRunner());
    });
    // The download starts with the controller, shown or not.
    models->start();
}

QString OnboardingController::downloadStatusText() const
{
    StringCatalog::ensureInstalled();
    switch (m_downloader ? m_downloader->phase() : ModelDownloader::Phase::Idle) {
    case ModelDownloader::Phase::Idle:
        //% "Preparing…"
        return qtTrId("onboarding.download.status.idle");
    case ModelDownloader::Phase::Downloading:
        //% "Downloading model"
        return qtTrId("onboarding.download.status.downloading");
    case ModelDownloader::Phase::Verifying:
        //% "Verifying integrity"
        return qtTrId("onboarding.download.status.verifying");
    case ModelDownloader::Phase::Extracting:
        //% "Installing model"
        return qtTrId("onboarding.download.status.extracting");
    case ModelDownloader::Phase::Done:
        //% "Model ready"
        return qtTrId("onboarding.download.status.done");
    case ModelDownloader::Phase::Failed:
        break;
    }
    //% "Download failed"
    return qtTrId("onboarding.download.status.failed");
}

QString OnboardingController::downloadProgressLabel() const
{
    if (!m_downloader)
        return QStringLiteral("0%");
    const int percent = int(m_downloader->progress() * 100.0);
    const double total = double(m_downloader->bytesTotal()) / 1048576.0;
    if (total <= 0.0)
        return QStringLiteral("%1%").arg(percent);
    const double written = double(m_downloader->bytesWritten()) / 1048576.0;
    return QString::asprintf("%.0f / %.0f MB  \u00b7  %d%%", written, total, percent);
}

double OnboardingController::downloadProgress() const
{
    return m_downloader ? m_downloader->progress() : 0.0;
}

bool OnboardingController::downloadFailed() const
{
    return m_downloader && m_downloader->phase() == ModelDownloader::Phase::Failed;
}

QString OnboardingController::downloadFailureMessage() const
{
    return m_downloader ? m_downloader->failureMessage() : QString();
}

void OnboardingController::retryDownload()
{
    if (m_downloader)
        m_downloader->retry();
}

QString OnboardingController::downloadSizeLabel() const
{
    const qint64 bytes = m_downloader ? m_downloader->sources().totalSize() : 0;
    return QString::asprintf("%.0f MB", double(bytes) / 1048576.0);
}

OnboardingController::~OnboardingController() = default;

void OnboardingController::setStep(int step)
{
    step = std::clamp(step, 0, stepCount - 1);
    if (step == m_step)
        return;
    m_step = step;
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
        setCaptureHotkey(false);
        m_settings->setHasOnboarded(true);
        emit finished();
        return;
    }
    setStep(m_step + 1);
    stepEntered();
}

void OnboardingController::stepEntered()
{
    switch (m_step) {
    case demoStep:
        setCaptureHotkey(true);
        break;
    case downloadStep:
        // The hotkey keeps whatever the user left it with; a download that
        // stopped starts again.
        if (m_downloader)
            m_downloader->start();
        break;
    default:
        setCaptureHotkey(false);
        break;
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
    m_demoWav = AppPaths::newTemporaryFile(QStringLiteral("orvinta-demo-"), QStringLiteral(".wav"));
    if (m_demoWav.isEmpty()) {
        // Without the private folder the recording would land somewhere others can read it.
        qCWarning(lcOnboarding) << "demo recording refused: no private temporary folder";
        setDemoPhase(DemoPhase::Error, recordingNotSavedText());
        return;
    }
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
    double seconds = 0.0;
    try {
        seconds = m_recorder->stop(wav);
    } catch (...) {
        // A failed write must not leave a partial recording of the user's voice behind.
        QFile::remove(wav);
        const QString text = failureText(std::current_exception());
        qCWarning(lcOnboarding) << "demo recording failed to save:" << text;
        setDemoPhase(DemoPhase::Error, text);
        return;
    }
    if (seconds < minimumDemoSeconds) {
        QFile::remove(wav);
        setDemoPhase(DemoPhase::Idle);
        return;
    }

    setDemoPhase(DemoPhase::Transcribing);
    const WhisperRunner runner = m_makeRunner();
    const QString language = m_settings->sourceLanguageCode();
    auto job = [runner, wav, language] {
        struct RemoveWav
        {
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
            } catch (...) {
                const QString failure = failureText(std::current_exception());
                qCWarning(lcOnboarding) << "demo transcription failed:" << failure;
                self->setDemoPhase(DemoPhase::Error, failure);
            }
        });
}
