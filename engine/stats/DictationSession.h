#pragma once
#include <QDateTime>
#include <QString>

// The record of one finished dictation, as the statistics keep it. It holds
// counts only, never the transcript itself.
struct DictationSession {
    QDateTime timestamp;       // when the record was made
    double audioDuration = 0;  // seconds of recorded audio
    qint64 wordCount = 0;      // words in the transcript
    qint64 characterCount = 0; // characters in the transcript
    QString languageCode;      // language of the dictation
    bool translateEnabled = false;
    bool polishEnabled = false;
    QString polishBackend; // which cleanup engine served, or "none"
};
