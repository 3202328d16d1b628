#include "engine/transcription/ChunkedTranscriber.h"

#include "engine/audio/AudioChunker.h"
#include "core/DomainError.h"
#include "core/Graphemes.h"
#include "core/OnBackground.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QPromise>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

constexpr qsizetype promptCharacters = 600;
constexpr qsizetype maxOverlapWords = 20;

QString modeTag(WhisperMode mode)
{
    return mode == WhisperMode::TranslateToEnglish ? QStringLiteral("translate") : QStringLiteral("transcribe");
}

// The split's line and the timing lines, for whoever runs the app from a
// terminal: on standard output as they are, without a log category's prefix.
void printLine(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QString describe(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const DomainError &domain) {
        return domain.displayText();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

QStringList words(const QString &text)
{
    QStringList out;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool space = i == text.size() || text.at(i).isSpace();
        if (space && start >= 0) {
            out.append(text.mid(start, i - start));
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return out;
}

// The last `count` words of `text` (or all of them), in order.
QStringList lastWords(const QString &text, qsizetype count)
{
    QStringList out;
    qsizetype end = -1;
    for (qsizetype i = text.size() - 1; i >= -1 && out.size() < count; --i) {
        const bool space = i < 0 || text.at(i).isSpace();
        if (space && end >= 0) {
            out.prepend(text.mid(i + 1, end - i));
            end = -1;
        } else if (!space && end < 0) {
            end = i;
        }
    }
    return out;
}

char32_t codePointAt(const QString &s, qsizetype i, int *length)
{
    const QChar c = s.at(i);
    if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(c, s.at(i + 1));
    }
    *length = 1;
    return c.unicode();
}

char32_t codePointBefore(const QString &s, qsizetype end, int *length)
{
    const QChar c = s.at(end - 1);
    if (c.isLowSurrogate() && end >= 2 && s.at(end - 2).isHighSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(s.at(end - 2), c);
    }
    *length = 1;
    return c.unicode();
}

QString normalizedWord(const QString &word)
{
    const QString lower = word.toLower();
    qsizetype begin = 0, end = lower.size();
    int length = 0;
    while (begin < end && QChar::isPunct(codePointAt(lower, begin, &length)))
        begin += length;
    while (end > begin && QChar::isPunct(codePointBefore(lower, end, &length)))
        end -= length;
    return lower.mid(begin, end - begin);
}

// The chunk files of one run, shared by the split on the worker pool and a
// cancel on any thread: whichever comes second removes them, so a cancel
// during the split (or while quitting, when no continuation runs any more)
// leaves none behind.
class ChunkFiles
{
public:
    // False when the run was cancelled meanwhile; the files are gone then.
    bool adopt(const QList<AudioChunker::Chunk> &chunks)
    {
        QMutexLocker locker(&m_lock);
        if (m_cancelled) {
            AudioChunker::cleanup(chunks);
            return false;
        }
        m_chunks = chunks;
        return true;
    }
    void cancel()
    {
        QMutexLocker locker(&m_lock);
        m_cancelled = true;
        removeLocked();
    }
    void remove()
    {
        QMutexLocker locker(&m_lock);
        removeLocked();
    }

private:
    void removeLocked()
    {
        AudioChunker::cleanup(m_chunks);
        m_chunks.clear();
    }
    QMutex m_lock;
    bool m_cancelled = false;
    QList<AudioChunker::Chunk> m_chunks;
};

struct SplitOutcome {
    // Absent: one run on the whole file.
    std::optional<QList<AudioChunker::Chunk>> chunks;
    // Why the split failed, when it did.
    std::exception_ptr failure;
};

// One transcription in progress. Every decision runs on the GUI thread; the
// split and each transcriber run go to the worker pool. It lives as long as a
// job is in flight (the continuation holds it) and finishes its promise
// exactly once: with the text, the first failing run's error, or cancelled.
class ChunkedRun : public std::enable_shared_from_this<ChunkedRun>
{
public:
    ChunkedRun(const WhisperRunner &runner, QString url, WhisperMode mode, QString language, CancelToken cancel)
        : m_runner(runner)
        , m_url(std::move(url))
        , m_mode(mode)
        , m_language(std::move(language))
        , m_cancel(std::move(cancel))
        , m_files(std::make_shared<ChunkFiles>())
    {
        m_promise.start();
        m_listing = listRunningTranscription(m_cancel);
        m_registration = m_cancel.onCancel([files = m_files] { files->cancel(); });
    }

    QFuture<QString> future() { return m_promise.future(); }

    void split(double chunkSeconds, double overlapSeconds, double minDurationSeconds)
    {
        // Reading a long recording and writing its chunks takes seconds.
        auto job = [url = m_url, chunkSeconds, overlapSeconds, minDurationSeconds, files = m_files] {
            SplitOutcome out;
            try {
                out.chunks = AudioChunker::split(url, chunkSeconds, overlapSeconds, minDurationSeconds);
            } catch (...) {
                out.failure = std::current_exception();
            }
            if (out.chunks && !files->adopt(*out.chunks))
                out.chunks.reset();
            return out;
        };
        onBackground(std::move(job))
            .then(QCoreApplication::instance(),
                  [self = shared_from_this()](QFuture<SplitOutcome> done) { self->splitDone(done.result()); });
    }

private:
    void splitDone(const SplitOutcome &outcome)
    {
        if (m_cancel.isCancelled()) {
            finishCancelled();
            return;
        }
        if (outcome.failure) {
            printLine(QStringLiteral("[chunked-%1] split failed: %2 \u2014 falling back to single-shot")
                          .arg(modeTag(m_mode), describe(outcome.failure)));
        }
        if (!outcome.chunks) {
            runWhole();
            return;
        }
        m_chunks = *outcome.chunks;
        m_stage.start();
        next();
    }

    // One transcriber run on the worker pool; `done` takes its future back on
    // the GUI thread.
    void transcribe(const QString &url, const std::optional<QString> &prompt,
                    void (ChunkedRun::*done)(QFuture<QString>))
    {
        auto job = [runner = m_runner, url, mode = m_mode, language = m_language, prompt, cancel = m_cancel] {
            return runner.transcribe(url, mode, language, prompt, cancel);
        };
        onBackground(std::move(job))
            .then(QCoreApplication::instance(),
                  [self = shared_from_this(), done](QFuture<QString> run) { ((*self).*done)(run); });
    }

    void runWhole() { transcribe(m_url, std::nullopt, &ChunkedRun::wholeDone); }

    void wholeDone(QFuture<QString> run)
    {
        if (m_cancel.isCancelled()) {
            finishCancelled();
            return;
        }
        try {
            m_promise.addResult(run.result());
        } catch (...) {
            m_promise.setException(std::current_exception());
        }
        release();
        m_promise.finish();
    }

    // Starts the next chunk's run, or finishes when every chunk is done.
    void next()
    {
        const qsizetype i = m_texts.size();
        if (i == m_chunks.size()) {
            finish();
            return;
        }
        const std::optional<QString> prompt = i == 0 ? std::nullopt : promptTail(m_texts.last());
        m_chunkTimer.start();
        transcribe(m_chunks.at(i).url, prompt, &ChunkedRun::chunkDone);
    }

    void chunkDone(QFuture<QString> run)
    {
        // A chunk that finished just before the cancel is dropped too.
        if (m_cancel.isCancelled()) {
            finishCancelled();
            return;
        }
        try {
            const QString text = run.result();
            const qsizetype i = m_texts.size();
            printLine(QString::asprintf("ORVINTA_PERF chunk_%s %d/%d audio=%.1fs decode=%.2fs chars=%d",
                                        qPrintable(modeTag(m_mode)), int(i + 1), int(m_chunks.size()),
                                        m_chunks.at(i).durationSeconds, m_chunkTimer.nsecsElapsed() / 1e9,
                                        int(graphemeCount(text))));
            m_texts.append(text);
        } catch (...) {
            m_files->remove();
            release();
            m_promise.setException(std::current_exception());
            m_promise.finish();
            return;
        }
        next();
    }

    void finish()
    {
        try {
            const QString merged = mergeTranscripts(m_texts);
            printLine(QString::asprintf("ORVINTA_PERF chunked_%s_total stage=%.2fs chunks=%d chars=%d",
                                        qPrintable(modeTag(m_mode)), m_stage.nsecsElapsed() / 1e9, int(m_chunks.size()),
                                        int(graphemeCount(merged))));
            m_files->remove();
            m_promise.addResult(merged);
        } catch (...) {
            m_files->remove();
            m_promise.setException(std::current_exception());
        }
        release();
        m_promise.finish();
    }

    void finishCancelled()
    {
        m_files->remove();
        release();
        m_promise.future().cancel();
        m_promise.finish();
    }

    // The run is over: it is no longer listed and no cancel reaches it.
    void release()
    {
        m_registration.reset();
        m_listing.reset();
    }

    const WhisperRunner m_runner;
    const QString m_url;
    const WhisperMode m_mode;
    const QString m_language;
    const CancelToken m_cancel;
    const std::shared_ptr<ChunkFiles> m_files;
    std::shared_ptr<void> m_listing;
    std::shared_ptr<void> m_registration;
    QList<AudioChunker::Chunk> m_chunks;
    QStringList m_texts;
    QElapsedTimer m_stage;
    QElapsedTimer m_chunkTimer;
    QPromise<QString> m_promise;
};

} // namespace

QFuture<QString> transcribeChunked(const WhisperRunner &runner, const QString &url, WhisperMode mode,
                                   const QString &language, double chunkSeconds, double overlapSeconds,
                                   double minDurationSeconds, const CancelToken &cancel)
{
    auto run = std::make_shared<ChunkedRun>(runner, url, mode, language, cancel);
    QFuture<QString> future = run->future();
    run->split(chunkSeconds, overlapSeconds, minDurationSeconds);
    return future;
}

std::optional<QString> promptTail(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QList<qsizetype> bounds = graphemeBoundaries(trimmed);
    const qsizetype count = bounds.size() - 1;
    if (count <= promptCharacters)
        return trimmed;

    // The last 600 characters, from just after their first white space so the
    // prompt opens on a whole word.
    const qsizetype first = count - promptCharacters;
    qsizetype from = bounds.at(first);
    for (qsizetype g = first; g < count; ++g) {
        if (trimmed.at(bounds.at(g)).isSpace()) {
            from = bounds.at(g + 1);
            break;
        }
    }
    const QString tail = trimmed.mid(from);
    if (tail.isEmpty())
        return std::nullopt;
    return tail;
}

QString mergeOverlap(const QString &a, const QString &b)
{
    // Only the end of `a` can overlap, and `a` is everything merged so far:
    // reading just its last words keeps merging a long recording cheap.
    const QStringList tailA = lastWords(a, maxOverlapWords);
    const QStringList wordsB = words(b);
    if (tailA.isEmpty() || wordsB.isEmpty()) {
        if (a.isEmpty())
            return b;
        if (b.isEmpty())
            return a;
        return a + QLatin1Char(' ') + b;
    }

    QStringList normA, normB;
    for (const QString &w : tailA)
        normA.append(normalizedWord(w));
    for (const QString &w : wordsB.mid(0, maxOverlapWords))
        normB.append(normalizedWord(w));

    for (qsizetype k = std::min(normA.size(), normB.size()); k >= 1; --k) {
        bool same = true;
        for (qsizetype j = 0; j < k && same; ++j)
            same = normA.at(normA.size() - k + j) == normB.at(j);
        if (!same)
            continue;
        const QStringList rest = wordsB.mid(k);
        if (rest.isEmpty())
            return a;
        return a + QLatin1Char(' ') + rest.join(QLatin1Char(' '));
    }
    return a + QLatin1Char(' ') + b;
}

QString mergeTranscripts(const QStringList &texts)
{
    if (texts.isEmpty())
        return QString();
    QString merged = texts.first();
    for (qsizetype i = 1; i < texts.size(); ++i)
        merged = mergeOverlap(merged, texts.at(i));
    return merged;
}
