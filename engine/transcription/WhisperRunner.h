#pragma once
#include "engine/transcription/TranscriptionCancel.h"

#include <QException>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

enum class WhisperMode { Transcribe, TranslateToEnglish };

// What a transcriber run can fail with. It carries no user-facing text of its
// own: callers decide what the user sees.
class WhisperError : public QException
{
public:
    enum class Kind { ProcessFailed, MissingBinary, MissingModel, OutputUnreadable };

    explicit WhisperError(Kind kind, int exitStatus = 0, QString message = {})
        : m_kind(kind), m_exitStatus(exitStatus), m_message(std::move(message))
    {
    }

    Kind kind() const { return m_kind; }
    int exitStatus() const { return m_exitStatus; }
    // The child's standard error ("<non-utf8>" when it was not UTF-8).
    QString message() const { return m_message; }

    void raise() const override { throw *this; }
    WhisperError *clone() const override { return new WhisperError(*this); }
    const char *what() const noexcept override;

private:
    Kind m_kind;
    int m_exitStatus;
    QString m_message;
};

// The child could not be started at all (the platform's own error).
class ProcessLaunchError : public QException
{
public:
    explicit ProcessLaunchError(QString message) : m_message(std::move(message)) {}
    QString message() const { return m_message; }
    void raise() const override { throw *this; }
    ProcessLaunchError *clone() const override { return new ProcessLaunchError(*this); }
    const char *what() const noexcept override { return "process could not be started"; }

private:
    QString m_message;
};

// Runs whisper-cli on one WAV file and returns the cleaned transcript
// (TranscriptCleaning).
// transcribe() blocks for the whole decoding, so it is only ever called off
// the GUI thread; it reads nothing but immutable state, so concurrent runs on
// different files are fine. Every run is listed as running (see
// cancelRunningTranscriptions), so quitting never waits for a child.
class WhisperRunner
{
public:
    // `timeLimitMs`: how long one run may take; absent, the designed limit
    // for the audio's length (timeLimitMs()).
    WhisperRunner(QString binaryPath, QString modelPath, std::optional<int> timeLimitMs = std::nullopt);

    // whisper-cli from the resources folder with the model at `modelPath`.
    static WhisperRunner makeDefault(const QString &modelPath);

    QString binaryPath() const { return m_binaryPath; }
    QString modelPath() const { return m_modelPath; }

    // `prompt`: absent = the default prompt for mode and language; empty = none.
    // Cancelling `cancel` kills the child at once and waits for it, removes
    // what it wrote and throws TranscriptionCancelled.
    QString transcribe(const QString &wavPath, WhisperMode mode, const QString &language,
                       const std::optional<QString> &prompt = std::nullopt,
                       const CancelToken &cancel = CancelToken()) const;

    // The exact argument list transcribe() passes, for a WAV of `durationSeconds`
    // (absent when the size could not be read).
    QStringList arguments(const QString &wavPath, WhisperMode mode, const QString &language,
                          const std::optional<QString> &prompt, std::optional<double> durationSeconds) const;

    // Threads per run: one per hardware thread, at most maxThreads. More
    // threads than the machine has make the run slower, not faster.
    static constexpr int maxThreads = 10;
    static int threadCount(int hardwareThreads);
    static int threadCount();
    // The transcriber's environment: `inherited`, with its threads waiting
    // without spinning unless the user chose otherwise.
    static QProcessEnvironment environment(QProcessEnvironment inherited);

    static std::optional<double> estimatedDurationSeconds(const QString &wavPath);
    static std::optional<QString> defaultPrompt(WhisperMode mode, const QString &language);

    // A child that never exits would block dictation for good, so every run has
    // a generous limit that grows with the audio: 60 s plus 10 s per second of
    // audio.
    static int timeLimitMs(std::optional<double> durationSeconds);

private:
    QString m_binaryPath;
    QString m_modelPath;
    std::optional<int> m_timeLimitMs;
};
