#include "engine/transcription/ChunkedTranscriber.h"

#include "engine/audio/AudioChunker.h"
#include "engine/app/DomainError.h"
#include "engine/app/OnBackground.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPromise>
#include <QTextBoundaryFinder>

#include <cstdio>
#include <memory>

namespace {

constexpr qsizetype promptCharacters = 600;
constexpr qsizetype maxOverlapWords = 20;

QString modeTag(WhisperMode mode)
{
    return mode == WhisperMode::TranslateToEnglish ? QStringLiteral("translate") : QStringLiteral("transcribe");
}

// Diagnostic lines for whoever runs the app from a terminal or a benchmark.
void printLine(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QString describe(const std::exception &e)
{
    if (const auto *domain = dynamic_cast<const DomainError *>(&e))
        return domain->displayText();
    return QString::fromUtf8(e.what());
}

// Grapheme boundaries of `text`, from 0 to its length.
QList<qsizetype> graphemeBoundaries(const QString &text)
{
    QList<qsizetype> out{0};
    if (text.isEmpty())
        return out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        out.append(finder.position());
    return out;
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

// One chunked transcription in progress. It lives as long as a chunk run is
// in flight (the continuation holds it) and finishes its promise exactly once.
class ChunkedRun : public std::enable_shared_from_this<ChunkedRun>
{
public:
    ChunkedRun(const WhisperRunner &runner, WhisperMode mode, QString language, QList<AudioChunker::Chunk> chunks)
        : m_runner(runner), m_mode(mode), m_language(std::move(language)), m_chunks(std::move(chunks))
    {
        m_promise.start();
        m_stage.start();
    }

    QFuture<QString> future() { return m_promise.future(); }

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
        auto job = [runner = m_runner, url = m_chunks.at(i).url, mode = m_mode, language = m_language, prompt] {
            return runner.transcribe(url, mode, language, prompt);
        };
        onBackground(std::move(job)).then(QCoreApplication::instance(),
                                          [self = shared_from_this()](QFuture<QString> run) { self->chunkDone(run); });
    }

private:
    void chunkDone(QFuture<QString> run)
    {
        try {
            const QString text = run.result();
            const qsizetype i = m_texts.size();
            printLine(QString::asprintf("ORVINTA_PERF chunk_%s %d/%d audio=%.1fs decode=%.2fs chars=%d",
                                        qPrintable(modeTag(m_mode)), int(i + 1), int(m_chunks.size()),
                                        m_chunks.at(i).durationSeconds, m_chunkTimer.nsecsElapsed() / 1e9,
                                        int(graphemeCount(text))));
            m_texts.append(text);
        } catch (...) {
            AudioChunker::cleanup(m_chunks);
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
                                        qPrintable(modeTag(m_mode)), m_stage.nsecsElapsed() / 1e9,
                                        int(m_chunks.size()), int(graphemeCount(merged))));
            AudioChunker::cleanup(m_chunks);
            m_promise.addResult(merged);
        } catch (...) {
            AudioChunker::cleanup(m_chunks);
            m_promise.setException(std::current_exception());
        }
        m_promise.finish();
    }

    const WhisperRunner m_runner;
    const WhisperMode m_mode;
    const QString m_language;
    const QList<AudioChunker::Chunk> m_chunks;
    QStringList m_texts;
    QElapsedTimer m_stage;
    QElapsedTimer m_chunkTimer;
    QPromise<QString> m_promise;
};

} // namespace

QFuture<QString> transcribeChunked(const WhisperRunner &runner, const QString &url, WhisperMode mode,
                                   const QString &language, double chunkSeconds, double overlapSeconds,
                                   double minDurationSeconds)
{
    std::optional<QList<AudioChunker::Chunk>> chunks;
    try {
        chunks = AudioChunker::split(url, chunkSeconds, overlapSeconds, minDurationSeconds);
    } catch (const std::exception &e) {
        printLine(QStringLiteral("[chunked-%1] split failed: %2 \u2014 falling back to single-shot")
                      .arg(modeTag(mode), describe(e)));
        chunks.reset();
    } catch (...) {
        printLine(QStringLiteral("[chunked-%1] split failed: unknown error \u2014 falling back to single-shot")
                      .arg(modeTag(mode)));
        chunks.reset();
    }
    if (!chunks) {
        return onBackground([runner, url, mode, language] { return runner.transcribe(url, mode, language); });
    }
    auto run = std::make_shared<ChunkedRun>(runner, mode, language, std::move(*chunks));
    QFuture<QString> future = run->future();
    run->next();
    return future;
}

qsizetype graphemeCount(const QString &text)
{
    return graphemeBoundaries(text).size() - 1;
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
    const QStringList wordsA = words(a);
    const QStringList wordsB = words(b);
    if (wordsA.isEmpty() || wordsB.isEmpty()) {
        if (a.isEmpty())
            return b;
        if (b.isEmpty())
            return a;
        return a + QLatin1Char(' ') + b;
    }

    QStringList normA, normB;
    for (const QString &w : wordsA)
        normA.append(normalizedWord(w));
    for (const QString &w : wordsB)
        normB.append(normalizedWord(w));

    for (qsizetype k = std::min({wordsA.size(), wordsB.size(), maxOverlapWords}); k >= 1; --k) {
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
