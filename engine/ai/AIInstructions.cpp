/*
 * Builds the system instructions for the two local-model tasks, cleanup and translation, each as
 * one string of lines joined with '\n'. Both call the transcript "the text inside <raw>", and the
 * user message the model gets wraps the dictation in those tags. The cleanup text is fixed apart
 * from one optional tone rule placed between its "Do:" and "Do NOT:" lists. The translation text
 * splices the target language's display name into four of its lines. Neither function keeps state,
 * so every call builds its string again.
 */
#include "engine/ai/AIInstructions.h"

#include <QStringList>

QString cleanupInstructions(CleanupTone tone)
{
    // The empty QString in the list becomes a blank line after the join, which separates the task
    // line from the "Do:" list.
    const QString first =
        QStringList{
            QStringLiteral("Task: clean up a dictation transcript inside <raw>."),
            QString(),
            QStringLiteral("Do:"),
            QStringLiteral("- Remove filler words and false starts (um, uh, like, you know, \"типа\", \"короче\", "
                           "\"э-э\", \"ну\")."),
            QStringLiteral("- Fix obvious grammar and agreement errors."),
            QStringLiteral("- Restore missing punctuation: commas, periods, question and exclamation marks."),
            QStringLiteral("- Capitalize the first letter of each sentence and proper nouns."),
            QStringLiteral("- Break into paragraphs only on clear topic shifts (conservative — when in doubt, keep one "
                           "paragraph)."),
        }
            .join(QLatin1Char('\n'));

    // Stays empty for Conversational and Off, so those tones get no extra rule and the "Do:" list
    // runs straight on into the "Do NOT:" part.
    QString toneLine;
    switch (tone) {
    case CleanupTone::Casual:
        // The leading "\n" puts the rule on its own line, because `first` ends without a newline
        // after its last "Do:" item.
        toneLine =
            QStringLiteral("\n    - Keep the register very casual. Contractions allowed. Short sentences are fine.");
        break;
    case CleanupTone::Professional:
        toneLine = QStringLiteral("\n    - Use a formal register. Full sentences. No contractions. No slang.");
        break;
    case CleanupTone::Conversational:
    case CleanupTone::Off: break;
    }

    // The "\n\n" leaves one blank line between the "Do:" part, tone rule included, and the "Do
    // NOT:" list. The register rule in that list refers back to the tone rule above.
    const QString second = QStringLiteral("\n\n") + QStringList{
        QStringLiteral("Do NOT:"),
        QStringLiteral("- Translate. Output MUST be in the exact same language as the input. Russian input → Russian output. English input → English output."),
        QStringLiteral("- Summarize, shorten, or paraphrase. Keep every meaningful word the speaker said."),
        QStringLiteral("- Change the register beyond what's requested above. Do not \"polish\" slang unless asked."),
        QStringLiteral("- Rewrite proper nouns, brand names, technical terms, code, URLs, emails, numbers, or file paths."),
        QStringLiteral("- Add content, explanations, or commentary that wasn't in the input."),
        QString(),
        QStringLiteral("Output only the cleaned text. No preamble, no quotes, no tags."),
    }.join(QLatin1Char('\n'));

    // For Professional, for example, the result is the five "Do:" items, the formal-register line,
    // a blank line, and then the "Do NOT:" list.
    return first + toneLine + second;
}

QString translateInstructions(const QString &targetLanguageName)
{
    // A short alias: the name appears in the task line and twice more in the "Do:" list.
    const QString &n = targetLanguageName;
    // There is no tone here. The "Do:" list asks the model to keep the register of the source.
    return QStringList{
        QStringLiteral("Task: translate the transcript inside <raw> into ") + n + QStringLiteral("."),
        QString(),
        QStringLiteral("Do:"),
        QStringLiteral("- Drop filler words and false starts from the source; do not translate them literally."),
        QStringLiteral("- Preserve meaning, tone, and register. Casual stays casual, formal stays formal."),
        QStringLiteral("- Use natural, idiomatic ") + n + QStringLiteral(". Not word-by-word."),
        QStringLiteral("- Restore punctuation and capitalization appropriate for ") + n + QStringLiteral("."),
        QString(),
        QStringLiteral("Do NOT:"),
        QStringLiteral("- Translate proper nouns, brand names, technical terms, code identifiers, URLs, emails, file "
                       "paths, or numbers. Keep them verbatim."),
        QStringLiteral("- Transliterate names."),
        QStringLiteral("- Explain, summarize, shorten, or add commentary."),
        QStringLiteral("- Include the source text or any tags."),
        QString(),
        QStringLiteral("Output only the translation."),
    }
        .join(QLatin1Char('\n'));
}
