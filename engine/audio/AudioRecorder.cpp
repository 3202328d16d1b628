/*
 * Drives one microphone capture at a time. start() asks the AudioInput for 16 kHz mono and
 * installs a tap that converts each captured buffer and appends it under m_samplesLock; the tap
 * also posts a meter level to the GUI thread. Reports of a lost microphone are posted back as well
 * and filtered by a generation number, so a late report cannot reach a later recording. stop()
 * freezes the samples, drops the tail heard after the stop, and trims long trailing silence;
 * save() writes the result on the worker pool.
 */
#include "engine/audio/AudioRecorder.h"

#include "core/DomainError.h"
#include "core/OnBackground.h"
#include "engine/audio/SampleConverter.h"
#include "engine/audio/WavFile.h"
#include "platform/Logging.h"

#include <QtEndian>

#include <cmath>

namespace {

// The meter should move about as often as with a 4096-frame buffer at the
// usual 48 kHz hardware rate.
constexpr int tapBufferMicroseconds = int(4096LL * 1'000'000 / 48'000);

constexpr int quietAmplitude = 600;
// At 16 kHz, a quiet tail must exceed 9600 samples before it is trimmed, and 3200 samples of it
// are kept.
constexpr double minimumSilenceSeconds = 0.6;
constexpr double keptSilenceSeconds = 0.2;

} // namespace

AudioRecorder::AudioRecorder(AudioInput &input, QObject *parent) : QObject(parent), m_input(input) {}

AudioRecorder::~AudioRecorder()
{
    if (m_isRecording)
        m_input.stop();
    m_input.setOnLost(nullptr);
}

void AudioRecorder::start()
{
    if (m_isRecording)
        return;
    {
        QMutexLocker locker(&m_samplesLock);
        m_samples.clear(); // keeps its storage for the next recording
    }

    QAudioFormat target;
    target.setSampleRate(int(targetSampleRate));
    target.setChannelCount(1);
    target.setSampleFormat(QAudioFormat::Int16);
    if (!target.isValid())
        throw DomainError(errorDomain, FormatUnavailable);

    // Dropped so that the first buffer of this capture builds a fresh converter, with no partial
    // frame or resampling position left over from the last recording.
    m_converter.reset();
    m_cutShort = false;
    m_captureStarted = false;
    // Each start bumps the counter; the loss callback captures this value and compares it once
    // back on the GUI thread.
    const quint64 generation = ++m_generation;
    m_input.setOnLost([this, generation](const QString &why, bool started) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, why, started] {
                // Ignored when a newer start has happened, when the recording has already stopped,
                // or when a loss was already reported. Each recording therefore emits at most one
                // of microphoneLost and microphoneUnavailable.
                if (generation != m_generation || !m_isRecording || m_cutShort)
                    return;
                m_cutShort = true;
                if (!started) {
                    qCWarning(lcEngine) << "microphone unavailable: its capture did not start:" << why;
                    emit microphoneUnavailable();
                    return;
                }
                qCWarning(lcEngine) << "microphone lost mid-recording:" << why;
                emit microphoneLost();
            },
            Qt::QueuedConnection);
    });
    QAudioFormat actual;
    QString why;
    const AudioInput::Status status = m_input.start(
        target, tapBufferMicroseconds,
        [this](const char *data, qint64 bytes, const QAudioFormat &format) { tap(data, bytes, format); }, &actual,
        &why);
    switch (status) {
    case AudioInput::Status::Started: break;
    case AudioInput::Status::NoDevice: throw DomainError(errorDomain, NoInputDevice);
    case AudioInput::Status::UnusableFormat: throw DomainError(errorDomain, FormatUnavailable);
    case AudioInput::Status::Failed:
        qCWarning(lcEngine) << "microphone capture failed to start:" << why;
        throw DomainError(errorDomain, CaptureFailed, why);
    }
    // The device may deliver a format other than the one asked for. If the converter cannot read
    // it, the capture is stopped again, and the recorder stays idle because m_isRecording is still
    // false.
    if (!SampleConverter::canConvert(actual)) {
        m_input.stop();
        throw DomainError(errorDomain, FormatUnavailable);
    }
    m_isRecording = true;
}

void AudioRecorder::tap(const char *data, qint64 bytes, const QAudioFormat &format)
{
    // A new converter is built on the first buffer and whenever the delivered format changes; a
    // change discards any carried-over partial frame.
    if (!m_converter || m_converter->inputFormat() != format)
        m_converter = std::make_unique<SampleConverter>(format, int(targetSampleRate));
    // m_converted is cleared, not recreated, so its storage is reused. Conversion happens before
    // the lock is taken, and the lock is held only for the append.
    m_converted.clear();
    m_converter->convert(data, bytes, m_converted);
    if (!m_converted.empty()) {
        QMutexLocker locker(&m_samplesLock);
        m_samples.insert(m_samples.end(), m_converted.begin(), m_converted.end());
    }
    if (const std::optional<float> value = level(data, bytes, format)) {
        // Posted to the recorder's own (GUI) thread; dropped if the recorder is gone.
        QMetaObject::invokeMethod(
            this,
            [this, v = *value] {
                if (m_onLevel)
                    m_onLevel(v);
            },
            Qt::QueuedConnection);
    }
}

AudioRecorder::Recording AudioRecorder::stop(qint64 heardAfterMs)
{
    if (!m_isRecording)
        return {};
    // Read before the input is stopped; once the recorder is idle, captureStarted() answers from
    // this saved value.
    m_captureStarted = m_input.hasStarted();
    m_input.stop();
    m_isRecording = false;

    QMutexLocker locker(&m_samplesLock);
    // For example, heardAfterMs 250 at 16000 Hz drops 4000 samples. The min() turns a shorter
    // recording into an empty one instead of underflowing.
    if (heardAfterMs > 0)
        m_samples.resize(m_samples.size()
                         - std::min(m_samples.size(), size_t(double(heardAfterMs) * targetSampleRate / 1000.0)));
    // The trimmed result is a copy; m_samples keeps every sample until the next start or discard.
    return {trimTrailingSilence(m_samples, targetSampleRate)};
}

QFuture<void> AudioRecorder::save(Recording recording, const QString &destination)
{
    // The samples are moved into the task, so the background write needs nothing from the
    // recorder.
    return onBackground([samples = std::move(recording.samples), destination] {
        writeWAV(samples, int(targetSampleRate), destination);
    });
}

void AudioRecorder::discard()
{
    if (m_isRecording) {
        m_input.stop();
        m_isRecording = false;
    }
    QMutexLocker locker(&m_samplesLock);
    m_samples.clear();
}

bool AudioRecorder::captureStarted() const
{
    // While recording, the input is asked live; afterwards the value saved by stop() is answered.
    return m_isRecording ? m_input.hasStarted() : m_captureStarted;
}

double AudioRecorder::recordedSeconds() const
{
    QMutexLocker locker(&m_samplesLock);
    return double(m_samples.size()) / targetSampleRate;
}

std::vector<qint16> AudioRecorder::trimTrailingSilence(std::span<const qint16> samples, double rate)
{
    const std::vector<qint16> whole(samples.begin(), samples.end());
    if (samples.empty())
        return whole;
    const size_t minimumSilence = size_t(rate * minimumSilenceSeconds);
    const size_t keptTail = size_t(rate * keptSilenceSeconds);

    // abs() of -32768 as an int is 32768: loud, as it should be.
    auto quiet = [](qint16 s) { return std::abs(int(s)) <= quietAmplitude; };
    size_t end = samples.size();
    // Walks back from the end to just past the last loud sample.
    while (end > 0 && quiet(samples[end - 1]))
        --end;
    if (end == 0)
        return whole; // never trim a recording away entirely
    const size_t lastLoud = end - 1;
    const size_t silentRun = samples.size() - end;
    // For example, at 16000 Hz a quiet tail of 9600 samples or fewer is kept as is, while a quiet
    // tail of 16000 samples is cut to 3200 samples after the last loud one.
    if (silentRun <= minimumSilence)
        return whole;
    const size_t keep = std::min(lastLoud + 1 + keptTail, samples.size());
    return std::vector<qint16>(samples.begin(), samples.begin() + qsizetype(keep));
}

std::optional<float> AudioRecorder::level(const char *data, qint64 bytes, const QAudioFormat &format)
{
    // A non-positive frame size means the format is invalid, so no level is given.
    const int frameBytes = format.bytesPerFrame();
    if (frameBytes <= 0)
        return std::nullopt;
    // A trailing partial frame is ignored, and only each frame's first sample is read.
    const qint64 n = bytes / frameBytes;
    if (n == 0)
        return std::nullopt;
    double sum = 0.0;
    if (format.sampleFormat() == QAudioFormat::Float) {
        for (qint64 i = 0; i < n; ++i) {
            const double x = qFromLittleEndian<float>(data + i * frameBytes);
            sum += x * x;
        }
    } else if (format.sampleFormat() == QAudioFormat::Int16) {
        for (qint64 i = 0; i < n; ++i) {
            const double x = qFromLittleEndian<qint16>(data + i * frameBytes) / 32768.0;
            sum += x * x;
        }
    } else {
        return std::nullopt;
    }
    // For example, a steady amplitude of 0.01 of full scale gives a mean square of 0.0001, a
    // fourth root of 0.1, and a level of 0.35. From about 0.082 of full scale on, the meter reads
    // 1.
    const double value = std::pow(sum / double(n), 0.25) * 3.5;
    return float(std::clamp(value, 0.0, 1.0));
}
