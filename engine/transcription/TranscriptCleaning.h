#pragma once
#include <QString>

// What the transcriber prints turned into the text that is delivered: its
// lines joined into one text without the bracketed tags it writes for
// silence and noise, spoken layout commands ("new line", "new paragraph")
// applied, punctuation normalised, a question mark where the text opens with
// a question word.
namespace TranscriptCleaning {

QString clean(const QString &raw);
// The first run of letters in `text`, in lower case; empty when it has none.
QString firstWord(const QString &text);

} // namespace TranscriptCleaning
