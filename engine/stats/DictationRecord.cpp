/*
 * Turns a transcript and its DictationFacts into a DictationSession, counting words and graphemes
 * and choosing the backend label, and hands it to StatsStore::record with the current time.
 */
#include "engine/stats/DictationRecord.h"

#include "engine/stats/StatsStore.h"
#include "core/Graphemes.h"

#include <QRegularExpression>

qint64 wordCount(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    // Empty parts are skipped, so "  two words " counts 2, and empty or all-space text counts 0.
    return text.split(space, Qt::SkipEmptyParts).size();
}

DictationSession makeDictationSession(const QString &text, const DictationFacts &facts, const QDateTime &timestamp)
{
    DictationSession session;
    session.timestamp = timestamp;
    session.audioDuration = facts.audioSeconds;
    session.wordCount = wordCount(text);
    // Characters are grapheme clusters, not UTF-16 units.
    session.characterCount = graphemeCount(text);
    session.languageCode = facts.languageCode;
    session.translateEnabled = facts.translated;
    session.polishEnabled = facts.polished;
    // The stored backend names are the design's, whatever serves on this platform.
    if (!facts.usesModel)
        session.polishBackend = QStringLiteral("none");
    else
        session.polishBackend = facts.modelAvailable ? QStringLiteral("Apple Intelligence")
                                                     : QStringLiteral("Unavailable");
    return session;
}

void recordDictation(StatsStore &store, const QString &text, const DictationFacts &facts)
{
    store.record(makeDictationSession(text, facts, QDateTime::currentDateTime()));
}
