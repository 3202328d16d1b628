#include "onboarding/LiveDemo.h"

#include "core/DomainError.h"
#include "core/StringCatalog.h"
#include "engine/startup/Warmup.h"
#include "engine/dictation/DictationTexts.h"
#include "engine/settings/AppSettings.h"
#include "engine/transcription/ChunkedTranscriber.h"
#include "onboarding/ModelDownloadRelay.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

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
    return LiveDemo::transcriptionFailedText();
}

} // namespace

QString LiveDemo::transcriptionFailedText()
{
    StringCatalog::ensureInstalled();
    //% "The transcription couldn't be completed."
    return qtTrId("onboarding.demo.transcriptionFailed");
}

QString LiveDemo::recordingNotSavedText()
{
    StringCatalog::ensureInstalled();
    //% "The recording couldn't be saved."
    return qtTrId("onboarding.demo.recordingNotSaved");
}

QString LiveDemo::modelDownloadingText()
{
    StringCatalog::ensureInstalled();
    //% "The speech model is being downloaded. Try again once it's ready."
    return qtTrId("onboarding.demo.output.modelDownloading");
}

QString LiveDemo::modelDownloadFailedText()
{
    StringCatalog::ensureInstalled();
    //% "The speech model couldn't be downloaded. Go back to the download step to retry."
    return qtTrId("onboarding.demo.output.modelDownloadFailed");
}

LiveDemo::LiveDemo(AppSettings &settings, HeldRecorder &recorder, const WhisperRunner &runner,
                   ModelDownloadRelay &download, Warmup &warmup, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_recorder(recorder)
    , m_runner(runner)
    , m_download(download)
    , m_warmup(warmup)
{
    connect(&m_download, &ModelDownloadRelay::changed, this, &LiveDemo::modelDownloadChanged);
    connect(&m_warmup, &Warmup::didWhisperWarmupChanged, this, &LiveDemo::didWhisperWarmupChanged);
}

bool LiveDemo::didWhisperWarmup() const
{
    return m_warmup.didWhisperWarmup();
}

void LiveDemo::modelDownloadChanged()
{
    if (m_phase != DemoPhase::ModelMissing)
        return;
    if (m_download.isReady()) {
        setPhase(DemoPhase::Idle);
        return;
    }
    // The text follows the download.
    emit phaseChanged();
}

QString LiveDemo::errorMessage() const
{
    if (m_phase != DemoPhase::ModelMissing)
        return m_errorMessage;
    return m_download.failed() ? modelDownloadFailedText() : modelDownloadingText();
}

void LiveDemo::setPhase(DemoPhase phase, const QString &errorMessage)
{
    const QString message = phase == DemoPhase::Error ? errorMessage : QString();
    if (phase == m_phase && message == m_errorMessage)
        return;
    m_phase = phase;
    m_errorMessage = message;
    emit phaseChanged();
}

void LiveDemo::setCutShort(bool cutShort)
{
    if (cutShort == m_cutShort)
        return;
    m_cutShort = cutShort;
    emit phaseChanged();
}

void LiveDemo::setTranscript(const QString &transcript)
{
    if (transcript == m_transcript)
        return;
    m_transcript = transcript;
    emit transcriptChanged(m_transcript);
}

void LiveDemo::startRecording()
{
    if (isBusy())
        return;
    m_recorder.startHeldRecording();
}

void LiveDemo::stopRecording()
{
    if (m_phase == DemoPhase::Recording)
        m_recorder.stopHeldRecording();
}

void LiveDemo::discard()
{
    if (m_phase != DemoPhase::Recording)
        return;
    m_recorder.discardHeldRecording();
    setPhase(DemoPhase::Idle);
}

void LiveDemo::forget()
{
    if (isBusy())
        return;
    setPhase(DemoPhase::Idle);
    setTranscript(QString());
    setCutShort(false);
}

void LiveDemo::recordingStarted()
{
    setCutShort(false);
    setPhase(DemoPhase::Recording);
    setTranscript(QString());
}

void LiveDemo::microphoneLost()
{
    // Said at once, as dictation's HUD does; the recording goes on until the
    // release and keeps what came before.
    if (m_phase == DemoPhase::Recording)
        setCutShort(true);
}

void LiveDemo::recordingEnded(const HeldRecording &recording)
{
    setCutShort(recording.cutShort);
    switch (recording.end) {
    case HeldRecording::End::Dropped: setPhase(DemoPhase::Idle); return;
    case HeldRecording::End::TooShort:
        // Nothing to show but the loss, when the microphone went before
        // anything was heard.
        if (recording.cutShort)
            setPhase(DemoPhase::Error, DictationTexts::hudMicrophoneLost());
        else
            setPhase(DemoPhase::Idle);
        return;
    case HeldRecording::End::ModelMissing:
        // The download step has the model's download; a download that
        // stopped starts again, so the text saying it runs is true.
        m_download.resume();
        setPhase(DemoPhase::ModelMissing);
        return;
    case HeldRecording::End::Failed: {
        const QString text = recording.error ? failureText(recording.error) : recordingNotSavedText();
        qCWarning(lcOnboarding) << "demo recording failed:" << text;
        setPhase(DemoPhase::Error, text);
        return;
    }
    case HeldRecording::End::Kept: break;
    }
    setPhase(DemoPhase::Transcribing);
    QFuture<QString> file = recording.file;
    file.then(QCoreApplication::instance(), [self = QPointer<LiveDemo>(this)](QFuture<QString> saved) {
        QString wav;
        try {
            wav = saved.result();
        } catch (...) {
            if (!self)
                return;
            const QString text = failureText(std::current_exception());
            qCWarning(lcOnboarding) << "demo recording failed to save:" << text;
            self->setPhase(DemoPhase::Error, text);
            return;
        }
        if (!self) {
            QFile::remove(wav);
            return;
        }
        self->transcribe(wav);
    });
}

void LiveDemo::transcribe(const QString &wav)
{
    // The same chunked path as a dictation's, whatever the length.
    transcribeChunked(m_runner, wav, WhisperMode::Transcribe, m_settings.sourceLanguageCode(),
                      ChunkingPolicy::dictation())
        .then(QCoreApplication::instance(),
              [self = QPointer<LiveDemo>(this), wav](QFuture<QString> run) {
                  QFile::remove(wav);
                  // A demo gone meanwhile (tests only) gets nothing.
                  if (!self)
                      return;
                  try {
                      const QString text = run.result();
                      self->setTranscript(text);
                      self->setPhase(DemoPhase::Done);
                      // A demo that transcribed has warmed the transcriber as well.
                      self->m_warmup.markWhisperWarm();
                  } catch (...) {
                      const QString failure = failureText(std::current_exception());
                      qCWarning(lcOnboarding) << "demo transcription failed:" << failure;
                      self->setPhase(DemoPhase::Error, failure);
                  }
              })
        .onCanceled(QCoreApplication::instance(), [self = QPointer<LiveDemo>(this), wav] {
            // Quitting stopped it: nothing to show, nothing to keep.
            QFile::remove(wav);
            if (self)
                self->setPhase(DemoPhase::Idle);
        });
}
