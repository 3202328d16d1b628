#pragma once
#include <QString>

// Turns the local model's cumulative answer snapshots into pieces that are
// safe to type: the prompt's tags are stripped, what shows nothing (whitespace
// and format characters such as a zero-width space) before the first visible
// character is dropped, the answer ends at the first stop marker, and the last
// 20 characters are held back until they cannot turn out to be the start of a
// marker. Line breaks (a lone CR is one) go out only with the visible text
// after them, so those the answer ends in never do, whatever invisible
// characters follow them. Counts are in user-perceived characters (grapheme
// clusters), so a character is never split.
class AIStreamExtractor
{
public:
    static constexpr int holdBack = 20;

    // One snapshot (the whole answer so far). Returns what can be handed out
    // now, possibly nothing. After a stop marker the stream is over:
    // isStopped() is true and later snapshots are ignored.
    QString consume(const QString &snapshot);
    bool isStopped() const { return m_stopped; }

    // At the end of the stream: everything not handed out yet.
    QString finish();

private:
    // The answer ends here: the line breaks it ends in go, with what shows
    // nothing around them.
    void dropTrailingBreaks();

    QString m_previous;
    QString m_buffer;
    qsizetype m_emitted = 0; // in UTF-16 units, always on a character boundary
    bool m_stopped = false;
};
