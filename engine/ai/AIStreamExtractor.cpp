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
        const QString piece = m_buffer.mid(std::min(m_emitted, m_buffer.size()));
        m_emitted = m_buffer.size();
        m_stopped = true;
        return piece;
    }

    const qsizetype safeEnd = startOfLastCharacters(m_buffer, holdBack);
    if (safeEnd > m_emitted) {
        const QString piece = m_buffer.mid(m_emitted, safeEnd - m_emitted);
        m_emitted = safeEnd;
        return piece;
    }
    return {};
}

QString AIStreamExtractor::finish()
{
    if (m_emitted >= m_buffer.size())
        return {};
    const QString rest = m_buffer.mid(m_emitted);
    m_emitted = m_buffer.size();
    return rest;
}
