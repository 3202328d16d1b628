#include "engine/ai/AIStreamExtractor.h"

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

bool isLineBreak(QChar c)
{
    // A lone CR is a line break like LF: typed, it presses Return all the same.
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085:
    case 0x2028:
    case 0x2029: return true;
    default: return false;
    }
}

// Where the whitespace at the end of `text` begins when it holds a line
// break; text.size() when it holds none.
qsizetype startOfTrailingBreaks(const QString &text)
{
    qsizetype start = text.size();
    bool breaks = false;
    while (start > 0 && text.at(start - 1).isSpace()) {
        --start;
        breaks = breaks || isLineBreak(text.at(start));
    }
    return breaks ? start : text.size();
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

    // Whitespace before the answer's first visible character is no part of
    // it: a line break typed there would run a terminal's line or send a
    // chat message before the text arrives.
    if (m_emitted == 0) {
        qsizetype leading = 0;
        while (leading < m_buffer.size() && m_buffer.at(leading).isSpace())
            ++leading;
        m_buffer.remove(0, leading);
    }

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
