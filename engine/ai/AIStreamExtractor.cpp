#include "engine/ai/AIStreamExtractor.h"

#include "core/Characters.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

const QStringList &stripMarkers()
{
    static const QStringList markers = {QStringLiteral("<clean>"), QStringLiteral("</raw>"), QStringLiteral("<raw>")};
    return markers;
}

const QStringList &stopMarkers()
{
    static const QStringList markers = {QStringLiteral("</clean>"), QStringLiteral("<|eot_id|>"),
                                        QStringLiteral("<|start_header_id|>")};
    return markers;
}

// Where the last `count` characters of `text` begin, or -1 when it has fewer.
qsizetype startOfLastCharacters(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    for (int i = 0; i < count; ++i) {
        if (finder.toPreviousBoundary() < 0)
            return -1;
    }
    return finder.position();
}

// The code point that ends at `end` (a surrogate pair is one) and where it begins.
std::pair<char32_t, qsizetype> codePointBefore(const QString &text, qsizetype end)
{
    const QChar last = text.at(end - 1);
    if (last.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate())
        return {QChar::surrogateToUcs4(text.at(end - 2), last), end - 2};
    return {last.unicode(), end - 1};
}

// Where the invisible characters at the end of `text` begin when they hold a
// line break; text.size() when they hold none. Whatever shows nothing after
// the last line break is no text of its own: typed, it would only follow the
// Return.
qsizetype startOfTrailingBreaks(const QString &text)
{
    qsizetype start = text.size();
    bool breaks = false;
    while (start > 0) {
        const auto [cp, at] = codePointBefore(text, start);
        if (!isInvisible(cp))
            break;
        breaks = breaks || isLineBreak(cp);
        start = at;
    }
    return breaks ? start : text.size();
}

// Where the first character that shows something begins; text.size() when none does.
qsizetype startOfVisibleText(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        const QChar c = text.at(start);
        const bool pair = c.isHighSurrogate() && start + 1 < text.size() && text.at(start + 1).isLowSurrogate();
        if (!isInvisible(pair ? QChar::surrogateToUcs4(c, text.at(start + 1)) : c.unicode()))
            break;
        start += pair ? 2 : 1;
    }
    return start;
}

} // namespace

QString AIStreamExtractor::consume(const QString &snapshot)
{
    if (m_stopped)
        return {};

    // A snapshot that rewrites earlier text adds nothing, so no text is typed twice.
    if (snapshot.size() > m_previous.size() && snapshot.startsWith(m_previous))
        m_buffer += QStringView(snapshot).mid(m_previous.size());
    m_previous = snapshot;

    for (const QString &marker : stripMarkers()) {
        qsizetype at;
        while ((at = m_buffer.indexOf(marker)) >= 0) {
            m_buffer.remove(at, marker.size());
            if (at < m_emitted)
                m_emitted = std::max<qsizetype>(0, m_emitted - marker.size());
        }
    }

    // What shows nothing before the answer's first visible character is no
    // part of it: a line break typed there would run a terminal's line or
    // send a chat message before the text arrives.
    if (m_emitted == 0)
        m_buffer.remove(0, startOfVisibleText(m_buffer));

    // The answer ends at whichever stop marker comes first in the text.
    qsizetype stopAt = -1;
    for (const QString &marker : stopMarkers()) {
        const qsizetype at = m_buffer.indexOf(marker);
        if (at >= 0 && (stopAt < 0 || at < stopAt))
            stopAt = at;
    }
    if (stopAt >= 0) {
        m_buffer.truncate(stopAt);
        dropTrailingBreaks();
        const QString piece = m_buffer.mid(std::min(m_emitted, m_buffer.size()));
        m_emitted = m_buffer.size();
        m_stopped = true;
        return piece;
    }

    // A line break goes out only with the visible text after it: at the
    // answer's end it would press Return, which runs a terminal's line or
    // sends a chat message.
    qsizetype safeEnd = startOfLastCharacters(m_buffer, holdBack);
    if (safeEnd > m_emitted)
        safeEnd = startOfTrailingBreaks(m_buffer.left(safeEnd));
    if (safeEnd > m_emitted) {
        const QString piece = m_buffer.mid(m_emitted, safeEnd - m_emitted);
        m_emitted = safeEnd;
        return piece;
    }
    return {};
}

QString AIStreamExtractor::finish()
{
    dropTrailingBreaks();
    if (m_emitted >= m_buffer.size())
        return {};
    const QString rest = m_buffer.mid(m_emitted);
    m_emitted = m_buffer.size();
    return rest;
}

void AIStreamExtractor::dropTrailingBreaks()
{
    // What went out already stays counted: it never ends in held breaks.
    m_buffer.truncate(std::max(m_emitted, startOfTrailingBreaks(m_buffer)));
}
