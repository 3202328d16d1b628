#pragma once
#include "engine/stats/DictationSession.h"

#include <QDateTime>
#include <QString>

class StatsStore;

// What the statistics keep of a dictation besides counts of its text.
struct DictationFacts {
    double audioSeconds = 0;
    QString languageCode;
    bool translated = false;
    bool polished = false;
    // The route meant the local model to take part, and whether the model
    // was available when the record was made.
    bool usesModel = false;
    bool modelAvailable = false;
};

// Words in `text`, split on any run of Unicode white space.
qint64 wordCount(const QString &text);

// The record of a dictation that wrote `text`, made at `timestamp`.
DictationSession makeDictationSession(const QString &text, const DictationFacts &facts, const QDateTime &timestamp);

// Makes the record now and saves it in `store`.
void recordDictation(StatsStore &store, const QString &text, const DictationFacts &facts);
