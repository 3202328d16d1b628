/*
 * Runs whisper-cli as a child process on one WAV file and returns its cleaned text. transcribe()
 * checks the binary and the model, lists its cancel token as running, and builds the arguments
 * from the file's estimated duration, mode, language and prompt. It then waits for the child in
 * short slices, so a cancel or the time limit can kill it. The transcript is read from the output
 * base plus ".txt", decoded as UTF-8, deleted and passed through TranscriptCleaning::clean().
 * Cancelled, timed-out and failing runs remove that file and throw TranscriptionCancelled or
 * WhisperError, and ProcessLaunchError is thrown when the child cannot start.
 */
#include "engine/transcription/WhisperRunner.h"

#include "engine/transcription/TranscriptCleaning.h"
#include "platform/AppPaths.h"
#include "platform/Logging.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <QProcess>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Clips estimated below this many seconds get beam size 1 and the -nf flag instead of beam size 5.
constexpr double shortClipSeconds = 6.0;
constexpr qint64 wavHeaderBytes = 44;
constexpr double bytesPerSecond = 32000.0;
// How soon a running child notices a cancel.
constexpr qint64 cancelPollMs = 20;

// Reports through `ok` whether any byte sequence was invalid UTF-8; the returned text holds
// replacement characters in that case.
QString decodeUtf8(const QByteArray &bytes, bool *ok)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    *ok = !decoder.hasError();
    return text;
}

// The result of the removal is ignored; a file that cannot be removed does not turn into a
// failure.
void removeQuietly(const QString &path)
{
    if (QFile::exists(path))
        QFile::remove(path);
}

} // namespace

const char *WhisperError::what() const noexcept
{
    switch (m_kind) {
    case Kind::ProcessFailed: return "whisper-cli failed";
    case Kind::MissingBinary: return "whisper-cli is missing";
    case Kind::MissingModel: return "the speech model is missing";
    case Kind::OutputUnreadable: return "whisper-cli's output is unreadable";
    }
    // Reached only for a Kind value outside the enumerators, since each enumerator returns inside
    // the switch.
    return "whisper error";
}

WhisperRunner::WhisperRunner(QString binaryPath, QString modelPath, std::optional<int> timeLimitMs)
    : m_binaryPath(std::move(binaryPath)), m_modelPath(std::move(modelPath)), m_timeLimitMs(timeLimitMs)
{
}

WhisperRunner WhisperRunner::makeDefault(const QString &modelPath)
{
    // No time limit is passed, so each run uses the limit derived from its audio length.
    return WhisperRunner(QDir(AppPaths::resourcesDir()).filePath(QStringLiteral("whisper-cli")), modelPath);
}

std::optional<double> WhisperRunner::estimatedDurationSeconds(const QString &wavPath)
{
    const QFileInfo info(wavPath);
    if (!info.exists())
        return std::nullopt;
    // Assumes the 44-byte header and 32000 bytes of samples per second: a file of 320,044 bytes
    // reads as 10 s. A file smaller than the header reads as 0 s, and a missing file gives no
    // estimate.
    return double(std::max<qint64>(info.size() - wavHeaderBytes, 0)) / bytesPerSecond;
}

std::optional<QString> WhisperRunner::defaultPrompt(WhisperMode mode, const QString &language)
{
    // In translation mode the English prompt is used whatever the spoken language is.
    if (mode == WhisperMode::TranslateToEnglish)
        return QStringLiteral("Speech translated into English with full punctuation, commas, periods, question marks, "
                              "and proper capitalization.");
    static const QHash<QString, QString> prompts = {
        {QStringLiteral("en"),
         QStringLiteral("Speech with full punctuation: commas, periods, question marks, and proper capitalization.")},
        {QStringLiteral("ru"),
         QStringLiteral("Речь с полной пунктуацией: запятые, точки, вопросительные знаки, заглавные буквы.")},
        {QStringLiteral("uk"),
         QStringLiteral("Мовлення з повною пунктуацією: коми, крапки, знаки питання, великі літери.")},
        {QStringLiteral("es"), QStringLiteral("Discurso con puntuación completa: comas, puntos, signos de "
                                              "interrogación y mayúsculas correctas.")},
        {QStringLiteral("fr"), QStringLiteral("Discours avec ponctuation complète : virgules, points, points "
                                              "d'interrogation et majuscules correctes.")},
        {QStringLiteral("de"), QStringLiteral("Sprache mit vollständiger Zeichensetzung: Kommas, Punkte, Fragezeichen "
                                              "und korrekter Großschreibung.")},
        {QStringLiteral("it"), QStringLiteral("Discorso con punteggiatura completa: virgole, punti, punti "
                                              "interrogativi e maiuscole corrette.")},
        {QStringLiteral("pt"), QStringLiteral("Discurso com pontuação completa: vírgulas, pontos, pontos de "
                                              "interrogação e maiúsculas corretas.")},
    };
    // Exact match on the language code: "ru" finds its prompt, while "" (auto-detect) or an
    // unlisted code gives none, and arguments() then adds no --prompt.
    const auto it = prompts.constFind(language);
    if (it == prompts.constEnd())
        return std::nullopt;
    return *it;
}

static QString outputBase(const QString &wavPath)
{
    const QString suffix = QFileInfo(wavPath).suffix();
    // Strips the last suffix and its dot: "/tmp/a.b.wav" gives "/tmp/a.b". A path with no suffix
    // is used whole.
    return suffix.isEmpty() ? wavPath : wavPath.left(wavPath.size() - suffix.size() - 1);
}

QStringList WhisperRunner::arguments(const QString &wavPath, WhisperMode mode, const QString &language,
                                     const std::optional<QString> &prompt, std::optional<double> durationSeconds) const
{
    // An unknown duration counts as long: it gets beam 5 and no -nf.
    const bool isShort = durationSeconds && *durationSeconds < shortClipSeconds;
    const QString beam = isShort ? QStringLiteral("1") : QStringLiteral("5");
    QStringList args = {
        QStringLiteral("-m"),   m_modelPath,
        QStringLiteral("-f"),   wavPath,
        QStringLiteral("-l"),   language.isEmpty() ? QStringLiteral("auto") : language,
        QStringLiteral("-nt"),  QStringLiteral("-otxt"),
        QStringLiteral("-of"),  outputBase(wavPath),
        QStringLiteral("-t"),   QString::number(threadCount()),
        QStringLiteral("-bs"),  beam,
        QStringLiteral("-bo"),  beam,
        QStringLiteral("-sns"),
    };
    if (isShort)
        args << QStringLiteral("-nf");
    if (mode == WhisperMode::TranslateToEnglish)
        args << QStringLiteral("--translate");
    // An explicit empty prompt wins over the default and then adds no --prompt at all.
    const std::optional<QString> chosen = prompt ? prompt : defaultPrompt(mode, language);
    if (chosen && !chosen->isEmpty())
        args << QStringLiteral("--prompt") << *chosen;
    return args;
}

int WhisperRunner::threadCount(int hardwareThreads)
{
    // 16 hardware threads give 10; 0 or a negative count gives 1.
    return std::clamp(hardwareThreads, 1, maxThreads);
}

int WhisperRunner::threadCount()
{
    return threadCount(QThread::idealThreadCount());
}

QProcessEnvironment WhisperRunner::environment(QProcessEnvironment inherited)
{
    // OpenMP's workers otherwise spin at every barrier, so one core taken by
    // the user's other work (a build, a browser tab) stalls all of them and
    // doubles the wait; sleeping there costs a few per cent on an idle
    // machine. A policy the user set on purpose is kept.
    if (!inherited.contains(QStringLiteral("OMP_WAIT_POLICY")))
        inherited.insert(QStringLiteral("OMP_WAIT_POLICY"), QStringLiteral("PASSIVE"));
    return inherited;
}

int WhisperRunner::timeLimitMs(std::optional<double> durationSeconds)
{
    if (!durationSeconds)
        return 10 * 60 * 1000;
    // Example: 30 s of audio gives 60,000 + 300,000 = 360,000 ms. Capping the audio at 36,000 s
    // keeps the result near 360 million ms, well within int.
    return int(60'000 + 10'000 * std::min(*durationSeconds, 36'000.0));
}

QString WhisperRunner::transcribe(const QString &wavPath, WhisperMode mode, const QString &language,
                                  const std::optional<QString> &prompt, const CancelToken &cancel) const
{
    const QFileInfo binary(m_binaryPath);
    if (!binary.isFile() || !binary.isExecutable())
        throw WhisperError(WhisperError::Kind::MissingBinary);
    if (!QFileInfo::exists(m_modelPath))
        throw WhisperError(WhisperError::Kind::MissingModel);
    // Listed before the cancel check, so a cancel that arrives at any point after this is seen
    // either by that check or by the wait loop. The listing ends when this function leaves, on
    // every return or throw.
    const std::shared_ptr<void> listing = listRunningTranscription(cancel);
    if (cancel.isCancelled())
        throw TranscriptionCancelled();

    const std::optional<double> duration = estimatedDurationSeconds(wavPath);
    const QString textPath = outputBase(wavPath) + QStringLiteral(".txt");

    QProcess child;
    child.setProgram(m_binaryPath);
    child.setArguments(arguments(wavPath, mode, language, prompt, duration));
    child.setProcessEnvironment(environment(QProcessEnvironment::systemEnvironment()));
    // The child gets the temporary folder as its working directory; the transcript path itself
    // comes from the -of argument, which sits next to the WAV.
    child.setWorkingDirectory(AppPaths::temporaryDir());
    // Standard output is only progress chatter; sending it to the null device
    // means neither pipe can fill up while we wait.
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setProcessChannelMode(QProcess::SeparateChannels);
    // Opened read-only because nothing is ever written to the child's standard input.
    child.start(QIODevice::ReadOnly);
    // -1 waits for as long as starting takes; on failure the platform's error text is carried in
    // ProcessLaunchError.
    if (!child.waitForStarted(-1))
        throw ProcessLaunchError(child.errorString());

    // waitForFinished() cannot be woken from another thread, and a local event
    // loop stops hearing its child once the application object is gone, so
    // the wait is cut into short slices that look at the cancel in between.
    // The child is only ever touched on this thread.
    const int limit = m_timeLimitMs.value_or(timeLimitMs(duration));
    const QDeadlineTimer deadline(limit);
    bool finished = false;
    while (!finished && !cancel.isCancelled() && !deadline.hasExpired() && child.state() != QProcess::NotRunning)
        finished = child.waitForFinished(int(std::clamp<qint64>(deadline.remainingTime(), 1, cancelPollMs)));
    if (!finished) {
        if (!cancel.isCancelled())
            qCWarning(lcEngine) << "whisper-cli did not finish within" << limit << "ms; killing it";
        child.kill();
        // Waits for the killed child so that it is gone before its output file is removed and
        // before this function throws.
        child.waitForFinished(-1);
    }
    // A cancel wins even over a child that finished normally: its transcript is removed rather
    // than returned.
    if (cancel.isCancelled()) {
        removeQuietly(textPath);
        throw TranscriptionCancelled();
    }

    bool stderrOk = true;
    QString stderrText = decodeUtf8(child.readAllStandardError(), &stderrOk);
    if (!stderrOk)
        stderrText = QStringLiteral("<non-utf8>");

    // A transcript left in the temporary folder would outlive the dictation,
    // so every failure removes whatever the child wrote.
    if (!finished) {
        removeQuietly(textPath);
        // A time-out is reported as ProcessFailed with status -1 and the limit in whole seconds
        // added to the child's standard error.
        throw WhisperError(WhisperError::Kind::ProcessFailed, -1,
                           stderrText + QStringLiteral("\nwhisper-cli did not finish within %1 s").arg(limit / 1000));
    }
    if (child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0) {
        removeQuietly(textPath);
        // A crash has no meaningful exit code, so it is reported as -1, the same status a time-out
        // uses.
        const int status = child.exitStatus() == QProcess::CrashExit ? -1 : child.exitCode();
        qCWarning(lcEngine) << "whisper-cli exited with status" << status;
        throw WhisperError(WhisperError::Kind::ProcessFailed, status, stderrText);
    }

    QFile textFile(textPath);
    // The child exited with 0 but left no readable transcript; there is no file of ours to remove
    // here.
    if (!textFile.open(QIODevice::ReadOnly))
        throw WhisperError(WhisperError::Kind::OutputUnreadable);
    bool textOk = true;
    const QString text = decodeUtf8(textFile.readAll(), &textOk);
    textFile.close();
    // Removed before the decoding is checked, so a transcript that is not UTF-8 does not stay on
    // disk either.
    QFile::remove(textPath);
    if (!textOk)
        throw WhisperError(WhisperError::Kind::OutputUnreadable);
    return TranscriptCleaning::clean(text);
}
