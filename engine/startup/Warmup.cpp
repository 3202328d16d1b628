/*
 * Runs the transcriber and the local language model once each, early, so that later requests find
 * them already loaded. primeAll kicks the transcriber, which only starts when the model store is
 * ready, and then primes the language model at once if it is available. Otherwise it waits for
 * whichever comes first: an availability change or a timer. The transcriber run goes to a
 * background job over a silent WAV file. Its continuation runs on the application object's thread
 * and reports through whisperPrimed and the warm flag. Every step is reported through m_print.
 */
#include "engine/startup/Warmup.h"

#include "engine/ai/LocalLanguageModel.h"
#include "core/OnBackground.h"
#include "engine/audio/WavFile.h"
#include "models/ModelStore.h"
#include "platform/AppPaths.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

void printToStdout(const QString &line)
{
    // The flush makes each line appear as soon as it is printed, even when standard output is a
    // buffered pipe.
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString seconds(const QElapsedTimer &timer)
{
    // Nanoseconds are turned into seconds with two decimals: 1,234,567,890 ns prints as "1.23s".
    return QString::asprintf("%.2fs", double(timer.nsecsElapsed()) / 1e9);
}

// The error's own description, whatever was thrown.
QString describe(std::exception_ptr error)
{
    try {
        // Rethrowing recovers the error's type; a ProcessLaunchError with an empty message falls
        // back to what().
        std::rethrow_exception(error);
    } catch (const ProcessLaunchError &e) {
        return e.message().isEmpty() ? QString::fromUtf8(e.what()) : e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

Warmup::Warmup(ModelStore &store, LocalLanguageModel &languageModel, Print print, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_languageModel(languageModel)
    , m_print(print ? std::move(print) : Print(printToStdout))
{
}

void Warmup::primeAll(const WhisperRunner &whisper)
{
    m_print(QStringLiteral("[warmup] primeAll: scheduling whisper + AI tasks"));
    kickWhisperOnce(whisper);
    // The local model's first probe answers shortly after start; the warm-up
    // asks once that answer is in (or once it is overdue).
    if (m_languageModel.availability() == AIAvailabilityState::Available) {
        primeLanguageModel();
        return;
    }
    // The timer is parented to this, so it dies with the warm-up if neither event ever arrives.
    auto *wait = new QTimer(this);
    wait->setSingleShot(true);
    // The flag is shared by both connections: whichever of timeout or availabilityChanged comes
    // first primes, and any later call returns at once.
    auto fired = std::make_shared<bool>(false);
    auto once = [this, wait, fired] {
        if (*fired)
            return;
        *fired = true;
        wait->deleteLater();
        primeLanguageModel();
    };
    connect(wait, &QTimer::timeout, this, once);
    // With the timer as context, this connection ends when the timer is deleted. The model may
    // still be unavailable here; primeLanguageModel checks again and then reports false.
    connect(&m_languageModel, &LocalLanguageModel::availabilityChanged, wait, once);
    // The timer waits 500 ms longer than the probe's own timeout.
    wait->start(LocalLanguageModel::probeTimeoutMs + 500);
}

void Warmup::kickWhisperOnce(const WhisperRunner &whisper)
{
    if (m_kickedWhisper) {
        m_print(QStringLiteral("[warmup] kickWhisperOnce: already kicked, skip"));
        return;
    }
    // m_kickedWhisper stays false on this path, so a later call after the download can still start
    // the run.
    if (!m_store.isReady()) {
        m_print(QStringLiteral("[warmup] kickWhisperOnce: model not ready, defer (downloader will re-kick)"));
        return;
    }
    // The flag is set before the run starts, so a run that fails is not started again by a later
    // call.
    m_kickedWhisper = true;
    primeWhisper(whisper);
}

void Warmup::markWhisperWarm()
{
    if (m_didWhisperWarmup)
        return;
    m_didWhisperWarmup = true;
    emit didWhisperWarmupChanged();
}

void Warmup::primeWhisper(const WhisperRunner &whisper)
{
    const bool ready = m_store.isReady();
    m_print(QStringLiteral("[warmup] primeWhisper: enter (ModelStore.isReady=%1)")
                .arg(ready ? QStringLiteral("true") : QStringLiteral("false")));
    if (!ready) {
        emit whisperPrimed(false);
        return;
    }
    // An empty path is not rejected here; the job throws instead, so it takes the same failure
    // path as any other error.
    const QString wav = AppPaths::newTemporaryFile(QStringLiteral("orvinta-warmup-"), QStringLiteral(".wav"));
    QElapsedTimer started;
    started.start();
    auto job = [whisper, wav] {
        struct RemoveWav {
            QString path;
            // The destructor deletes the file on every exit from the job, including when writeWAV
            // or transcribe throws.
            ~RemoveWav() { QFile::remove(path); }
        } removeWav{wav};
        if (wav.isEmpty())
            throw std::runtime_error("no private temporary folder");
        const std::vector<qint16> silence(silenceSamples, 0);
        writeWAV(silence, sampleRate, wav);
        // The transcript is thrown away: only loading the model counts. The
        // run is a dictation's, English default prompt included.
        whisper.transcribe(wav, WhisperMode::Transcribe, QStringLiteral("en"));
    };
    onBackground(std::move(job))
        .then(QCoreApplication::instance(), [self = QPointer<Warmup>(this), started](QFuture<void> run) {
            if (!self)
                return;
            try {
                // If the job threw, waitForFinished rethrows that exception here.
                run.waitForFinished();
            } catch (...) {
                self->m_print(QStringLiteral("[warmup] whisper failed: ") + describe(std::current_exception()));
                emit self->whisperPrimed(false);
                return;
            }
            self->m_print(QStringLiteral("[warmup] whisper ready in ") + seconds(started));
            // markWhisperWarm emits its change signal only the first time.
            self->markWhisperWarm();
            emit self->whisperPrimed(true);
        });
}

void Warmup::primeLanguageModel()
{
    const bool available = m_languageModel.availability() == AIAvailabilityState::Available;
    m_print(QStringLiteral("[warmup] primeLocalModel: enter (AICleanup.isAvailable=%1)")
                .arg(available ? QStringLiteral("true") : QStringLiteral("false")));
    if (!available) {
        emit languageModelPrimed(false);
        return;
    }
    QElapsedTimer started;
    started.start();
    // The stream is parented to this and is deleted in whichever of the two handlers runs.
    AIStream *stream = m_languageModel.startStream(QStringLiteral("Reply with 'ok'."), QStringLiteral("ok"), this);
    connect(stream, &AIStream::finished, this, [this, stream, started] {
        m_print(QStringLiteral("[warmup] local model ready in ") + seconds(started));
        stream->deleteLater();
        emit languageModelPrimed(true);
    });
    connect(stream, &AIStream::failed, this, [this, stream](const LanguageModelError &error) {
        // The error's detail is preferred, falling back to what() when it is empty.
        const QString detail = error.detail().isEmpty() ? QString::fromUtf8(error.what()) : error.detail();
        m_print(QStringLiteral("[warmup] local model failed: ") + detail);
        stream->deleteLater();
        emit languageModelPrimed(false);
    });
}
