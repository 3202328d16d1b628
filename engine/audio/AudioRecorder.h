#pragma once
#include "platform/AudioInput.h"

#include <QFuture>
#include <QMutex>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class SampleConverter;

// Records the microphone for one dictation at a time: 16 kHz mono 16-bit
// samples kept in memory, a live level for the meter while recording, and on
// stop the recording minus its long trailing silence, which save() writes as a
// WAV file on the worker pool. A GUI-thread object; the capture thread only
// converts, appends (under the recorder's lock) and posts the level back to
// the GUI thread.
class AudioRecorder : public QObject
{
    Q_OBJECT

public:
    static inline const QString errorDomain = QStringLiteral("AudioRecorder");
    enum Error {
        FormatUnavailable = 1, // no 16 kHz format, or the device offers none that can be converted
        NoInputDevice = 2,     // the machine has no microphone at all
        CaptureFailed = 3,     // the sound server refused to start the capture
    };

    static constexpr double targetSampleRate = 16000.0;

    // What a stop hands over: the samples at the target rate.
    struct Recording {
        std::vector<qint16> samples;
        double seconds() const { return double(samples.size()) / targetSampleRate; }
    };

    // Records from `input`, which outlives the recorder.
    explicit AudioRecorder(AudioInput &input, QObject *parent = nullptr);
    ~AudioRecorder() override;

    // Starts recording; does nothing while already recording. Never waits
    // for the sound server. Throws DomainError "AudioRecorder" and leaves
    // the recorder idle on a failure known at once; one known later (the
    // microphone did not start in time) is microphoneUnavailable().
    void start();

    // Stops and answers the recording minus its trailing silence; an empty
    // one when not recording. What the microphone heard in the last
    // `heardAfterMs` (after the key that stops it was let go, when that is
    // handled late) is not kept. The recorder keeps its samples until the
    // next start.
    Recording stop(qint64 heardAfterMs = 0);

    // Writes `recording` to `destination` as a WAV file on the worker pool, so
    // the GUI thread never waits for the disk. The future finishes once the
    // file is complete, or with the writer's DomainError; continue with
    // then(context, ...) to be back on the GUI thread.
    static QFuture<void> save(Recording recording, const QString &destination);

    // Stops without writing anything and forgets what was recorded.
    void discard();

    bool isRecording() const { return m_isRecording; }
    // The microphone went away during the current (or last) recording, which
    // therefore holds only what came before; until the next start.
    bool wasCutShort() const { return m_cutShort; }
    // The microphone's capture was set up by the stop of the last recording
    // (while recording: is set up by now). Not set up means nothing the
    // microphone heard could reach the recording.
    bool captureStarted() const;
    // How much has been recorded so far (or was, until the next start).
    double recordedSeconds() const;

    // Called on the GUI thread with the level (0...1) of each captured buffer.
    // Set it before start().
    void setOnLevel(std::function<void(float)> onLevel) { m_onLevel = std::move(onLevel); }

    // Cuts a quiet ending longer than 0.6 s down to 0.2 s after the last loud
    // sample (louder than ±600). A recording that is quiet throughout is kept whole.
    static std::vector<qint16> trimTrailingSilence(std::span<const qint16> samples, double rate);

    // The meter's level of one buffer, from its first channel: the fourth root
    // of the mean square, times 3.5, at most 1. Only 16-bit integer and 32-bit
    // float buffers have one.
    static std::optional<float> level(const char *data, qint64 bytes, const QAudioFormat &format);

signals:
    // The microphone went away mid-recording (cut short); the recording goes
    // on holding what came before until it is stopped. On the GUI thread.
    void microphoneLost();
    // The microphone's capture did not start (no microphone after all, or
    // the sound server did not set it up within AudioInput::startLimitMs):
    // the recording holds nothing and gets nothing. On the GUI thread.
    void microphoneUnavailable();

private:
    void tap(const char *data, qint64 bytes, const QAudioFormat &format);

    AudioInput &m_input;
    // Touched only by the capture thread while recording, and by start()
    // before the capture begins.
    std::unique_ptr<SampleConverter> m_converter;
    std::vector<qint16> m_converted;
    mutable QMutex m_samplesLock;
    std::vector<qint16> m_samples; // guarded by m_samplesLock
    bool m_isRecording = false;
    bool m_cutShort = false;
    bool m_captureStarted = false;
    // Counts the recordings, so a late word of a lost microphone is not taken
    // for the next recording's.
    quint64 m_generation = 0;
    std::function<void(float)> m_onLevel;
};
