/*
 * Turns whisper-cli's raw text into the delivered transcript. clean() splits the raw text at line
 * breaks, strips bracketed tags and edge spaces from each piece, drops pieces left empty and joins
 * the rest with single spaces. normalizePunctuation() then applies the spoken layout commands and
 * tidies the marks, and fixQuestionMark() ends the text with "?" when its first word is a question
 * word. Because the input's own breaks become spaces first, every line feed in the result comes
 * from a spoken command. All patterns are compiled once, in function statics.
 */
#include "engine/transcription/TranscriptCleaning.h"

#include "core/Characters.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

// Unicode properties make \b, \s and \w follow Unicode (so Cyrillic words have
// word boundaries at all); the patterns' own (?i) handles case.
QRegularExpression unicodeRegex(const QString &pattern)
{
    QRegularExpression re(pattern, QRegularExpression::UseUnicodePropertiesOption);
    // Debug builds stop here with the pattern's error; release builds stop at the qFatal below, so
    // a broken built-in pattern can never run silently and match nothing.
    Q_ASSERT_X(re.isValid(), "TranscriptCleaning", qPrintable(re.errorString()));
    if (!re.isValid())
        qFatal("invalid built-in pattern %s", qPrintable(pattern));
    return re;
}

// Tabs and Unicode space separators (such as the no-break space) count as inline space; line
// breaks do not, because clean() uses them to split pieces.
bool isInlineSpace(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

// Trims inline space from both ends only; a piece made only of spaces comes back empty.
QString trimInlineSpace(const QString &s)
{
    qsizetype begin = 0, end = s.size();
    while (begin < end && isInlineSpace(s.at(begin)))
        ++begin;
    while (end > begin && isInlineSpace(s.at(end - 1)))
        --end;
    return s.mid(begin, end - begin);
}

struct SpokenCommand {
    QRegularExpression pattern;
    QString replacement;
};

// Whisper writes a spoken command as a sentence of its own ("One. New line. Two."): the
// command takes over the mark right after it, and the spaces between the sentence's mark before
// it and the command, so the break lands right after that mark and no stray mark follows it.
QRegularExpression commandPattern(const QString &words)
{
    // Example: "One. New line. Two." matches ". New line.", with "." in group 1, and becomes
    // "One.\n Two."; the indent rule later turns this into "One.\nTwo.". The \b on each side keeps
    // the words from matching inside longer words, and with no mark before them group 1 is empty.
    return unicodeRegex(QStringLiteral("(?i)(?:([.,!?:;])[ \\t]+)?\\b") + words + QStringLiteral("\\b[.,!?:;]?"));
}

const QList<SpokenCommand> &spokenCommands()
{
    // Built once on first use. Each replacement puts back the captured mark and then one or two
    // line feeds.
    static const QList<SpokenCommand> commands = {
        {commandPattern(QStringLiteral("new\\s+paragraph")), QStringLiteral("\\1\n\n")},
        {commandPattern(QStringLiteral("new\\s+line")), QStringLiteral("\\1\n")},
        {commandPattern(QStringLiteral("новый\\s+абзац")), QStringLiteral("\\1\n\n")},
        {commandPattern(QStringLiteral("новая\\s+строка")), QStringLiteral("\\1\n")},
    };
    return commands;
}

const QSet<QString> &questionWords()
{
    // Entries are lower case because firstWord() lower-cases before the lookup. Auxiliary verbs
    // are included, so "is it ready." becomes "is it ready?".
    static const QSet<QString> words = {
        // Russian
        QStringLiteral("кто"),
        QStringLiteral("что"),
        QStringLiteral("где"),
        QStringLiteral("когда"),
        QStringLiteral("почему"),
        QStringLiteral("зачем"),
        QStringLiteral("как"),
        QStringLiteral("какой"),
        QStringLiteral("какая"),
        QStringLiteral("какое"),
        QStringLiteral("какие"),
        QStringLiteral("чей"),
        QStringLiteral("чья"),
        QStringLiteral("чьё"),
        QStringLiteral("сколько"),
        QStringLiteral("откуда"),
        QStringLiteral("куда"),
        QStringLiteral("разве"),
        QStringLiteral("неужели"),
        // English
        QStringLiteral("who"),
        QStringLiteral("what"),
        QStringLiteral("where"),
        QStringLiteral("when"),
        QStringLiteral("why"),
        QStringLiteral("how"),
        QStringLiteral("which"),
        QStringLiteral("whose"),
        QStringLiteral("whom"),
        QStringLiteral("is"),
        QStringLiteral("are"),
        QStringLiteral("do"),
        QStringLiteral("does"),
        QStringLiteral("did"),
        QStringLiteral("can"),
        QStringLiteral("could"),
        QStringLiteral("would"),
        QStringLiteral("will"),
        QStringLiteral("should"),
        QStringLiteral("shall"),
        QStringLiteral("may"),
        QStringLiteral("might"),
        QStringLiteral("have"),
        QStringLiteral("has"),
        QStringLiteral("had"),
    };
    return words;
}

QString normalizePunctuation(const QString &text)
{
    // Line feeds left in the text are the spoken commands' own breaks: tidying the marks must
    // never remove them.
    static const QRegularExpression spaceBeforeMark = unicodeRegex(QStringLiteral("[^\\S\\n]+([.,!?:;])"));
    // Collapses repeats of one mark, even with spaces between them: "Wait.. . ok" becomes "Wait.
    // ok". Different marks such as "?!" stay.
    static const QRegularExpression repeatedMark = unicodeRegex(QStringLiteral("([.,!?;:])([^\\S\\n]*\\1)+"));
    // A single tab is left alone; only runs of two or more spaces or tabs shrink to one space.
    static const QRegularExpression spaceRun = unicodeRegex(QStringLiteral("[ \\t]{2,}"));
    static const QRegularExpression indent = unicodeRegex(QStringLiteral("\\n[ \\t]+"));

    QString s = text;
    // Commands run first, so the marks and spaces they leave are tidied by the rules that follow.
    for (const SpokenCommand &command : spokenCommands())
        s.replace(command.pattern, command.replacement);
    s.replace(spaceBeforeMark, QStringLiteral("\\1"));
    s.replace(repeatedMark, QStringLiteral("\\1"));
    s.replace(spaceRun, QStringLiteral(" "));
    s.replace(indent, QStringLiteral("\n"));
    // Also drops a break left at either end, so "Done. New line." ends as "Done.".
    return s.trimmed();
}

QString fixQuestionMark(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return text;
    // Example: "What time is it." gives the first word "what", which is in the set, so the text is
    // changed.
    if (!questionWords().contains(TranscriptCleaning::firstWord(t)))
        return text;
    const QChar last = t.back();
    if (last == QLatin1Char('?') || last == QLatin1Char('!'))
        return text;
    // "Where is it." becomes "Where is it?". Changed text comes back trimmed; text left unchanged
    // is returned as it was given.
    if (last == QLatin1Char('.'))
        return t.chopped(1) + QLatin1Char('?');
    return t + QLatin1Char('?');
}

} // namespace

QString TranscriptCleaning::clean(const QString &raw)
{
    // Matches one bracketed run with at least one character inside, such as "[x]"; "[]" is kept.
    static const QRegularExpression tag = unicodeRegex(QStringLiteral("\\[[^\\]]+\\]"));
    QStringList pieces;
    QString current;
    // Tags are removed one piece at a time, so a bracket left open on one line cannot swallow the
    // next line.
    auto flush = [&] {
        if (!current.isEmpty()) {
            current.replace(tag, QString());
            current = trimInlineSpace(current);
            if (!current.isEmpty())
                pieces << current;
        }
        current.clear();
    };
    for (QChar c : raw) {
        // Each character isLineBreak accepts ends the current piece; a run of breaks yields no
        // empty pieces, because flush() skips them.
        if (isLineBreak(c.unicode()))
            flush();
        else
            current.append(c);
    }
    flush();
    const QString joined = pieces.join(QLatin1Char(' ')).trimmed();
    return fixQuestionMark(normalizePunctuation(joined));
}

QString TranscriptCleaning::firstWord(const QString &text)
{
    // Works on code points, so letters outside the Basic Multilingual Plane are counted. Leading
    // non-letters are skipped, and the first non-letter after letters ends the word: "123 abc"
    // gives "abc", "don't" gives "don".
    const QList<uint> codePoints = text.toUcs4();
    QList<uint> word;
    for (uint cp : codePoints) {
        if (QChar::isLetter(cp))
            word.append(cp);
        else if (!word.isEmpty())
            break;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(word.constData()), word.size()).toLower();
}
