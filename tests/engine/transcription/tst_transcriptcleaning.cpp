/*
 * Table tests of the transcript cleaner and of its first-word helper, one expected result per raw
 * text. The rows cover removing bracketed tags, joining lines on any line break with single
 * spaces, and turning a final period into a question mark when the text opens with a question
 * word, in English and Russian. They also cover spoken "new line" and "new paragraph" commands
 * becoming line breaks, and runs of periods collapsing.
 */
#include "TestSupport.h"

#include "engine/transcription/TranscriptCleaning.h"

class TranscriptCleaningTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanOutput_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("clean");
        const QString ws = QStringLiteral("  \t \n");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("white space only") << ws << QString();
        // Tags alone, with or without line breaks, clean to an empty text.
        QTest::newRow("tags one per line") << QStringLiteral("[BLANK_AUDIO]\n [Music] \n") << QString();
        QTest::newRow("tags on one line") << QStringLiteral("[BLANK_AUDIO] [Music]") << QString();
        QTest::newRow("lines joined") << QStringLiteral(" Hello there.\n How are you.")
                                      << QStringLiteral("Hello there. How are you.");
        // CRLF, U+2028 and U+0085 all count as line breaks and become single spaces.
        QTest::newRow("crlf and unicode breaks")
            << QStringLiteral("one\r\ntwo\u2028three\u0085four") << QStringLiteral("one two three four");
        // The tag and one of its two spaces go.
        QTest::newRow("tag inside a line") << QStringLiteral("Hello [laughs] world") << QStringLiteral("Hello world");
        QTest::newRow("question without mark") << QStringLiteral("how are you") << QStringLiteral("how are you?");
        // A final period turns into a question mark; an exclamation mark is kept.
        QTest::newRow("question with period") << QStringLiteral("How are you.") << QStringLiteral("How are you?");
        QTest::newRow("exclamation kept") << QStringLiteral("Is it ready!") << QStringLiteral("Is it ready!");
        QTest::newRow("russian question") << QStringLiteral("Кто там.") << QStringLiteral("Кто там?");
        QTest::newRow("russian yo") << QStringLiteral("Чьё это") << QStringLiteral("Чьё это?");
        // The question test uses the first word of the whole text, and only the final mark
        // changes.
        QTest::newRow("whole text rule") << QStringLiteral("What a day. See you.")
                                         << QStringLiteral("What a day. See you?");
        QTest::newRow("apostrophe ends word") << QStringLiteral("What's up") << QStringLiteral("What's up?");
        // The opening quote is skipped to find "why", and the mark goes after the closing quote.
        QTest::newRow("leading quote skipped") << QStringLiteral("\"Why not\"") << QStringLiteral("\"Why not\"?");
        QTest::newRow("no question word") << QStringLiteral("Hello there") << QStringLiteral("Hello there");
        // The command becomes a line break; the space before it stays and the one after it goes.
        QTest::newRow("new line") << QStringLiteral("Hello new line world") << QStringLiteral("Hello \nworld");
        QTest::newRow("two new lines") << QStringLiteral("a new line new line b") << QStringLiteral("a \n\nb");
        // Whisper punctuates a spoken command as a sentence of its own.
        QTest::newRow("paragraph as a sentence")
            << QStringLiteral("Hello. New paragraph. World.") << QStringLiteral("Hello.\n\nWorld.");
        QTest::newRow("new line as a sentence")
            << QStringLiteral("First line. New line. Second line.") << QStringLiteral("First line.\nSecond line.");
        // The comma before the command stays, the one after it goes.
        QTest::newRow("russian between commas") << QStringLiteral("Первая строка, новая строка, вторая строка.")
                                                << QStringLiteral("Первая строка,\nвторая строка.");
        QTest::newRow("two sentence commands")
            << QStringLiteral("A. New line. New line. B.") << QStringLiteral("A.\n\nB.");
        // A period right after a bare command is dropped with it.
        QTest::newRow("mark after bare command")
            << QStringLiteral("Hello new line. World") << QStringLiteral("Hello \nWorld");
        // The break is not folded into the comma rule, so the comma follows it directly.
        QTest::newRow("break survives a later mark") << QStringLiteral("a new line , b") << QStringLiteral("a \n, b");
        QTest::newRow("paragraph capitals") << QStringLiteral("one NEW PARAGRAPH two") << QStringLiteral("one \n\ntwo");
        QTest::newRow("russian new line") << QStringLiteral("раз Новая строка два") << QStringLiteral("раз \nдва");
        QTest::newRow("russian paragraph") << QStringLiteral("раз новый абзац два") << QStringLiteral("раз \n\nдва");
        // Commands match only as whole words.
        QTest::newRow("russian inside word") << QStringLiteral("сновая строка") << QStringLiteral("сновая строка");
        // "newline" as one word and the plural "new lines" are not commands.
        QTest::newRow("newline one word") << QStringLiteral("a newline b") << QStringLiteral("a newline b");
        QTest::newRow("new lines plural") << QStringLiteral("a new lines b") << QStringLiteral("a new lines b");
        // Three periods, or two separated by a space, become one; different marks stay together.
        QTest::newRow("ellipsis") << QStringLiteral("Wait...") << QStringLiteral("Wait.");
        QTest::newRow("spaced periods") << QStringLiteral("Wait. .") << QStringLiteral("Wait.");
        QTest::newRow("different marks stay") << QStringLiteral("Really?!") << QStringLiteral("Really?!");
        QTest::newRow("space before comma") << QStringLiteral("Yes , sure") << QStringLiteral("Yes, sure");
        QTest::newRow("space and tab run") << QStringLiteral("a  \tb") << QStringLiteral("a b");
    }
    void cleanOutput()
    {
        QFETCH(QString, raw);
        QFETCH(QString, clean);
        QCOMPARE(TranscriptCleaning::clean(raw), clean);
    }

    // The first word is the first run of letters, in lower case. Digits, dashes and quotes before
    // it are skipped, an apostrophe ends it, and text with no letters gives an empty word.
    void firstWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::newRow("plain") << QStringLiteral("Hello world") << QStringLiteral("hello");
        QTest::newRow("digits and dashes first") << QStringLiteral("— 42, «Где»") << QStringLiteral("где");
        QTest::newRow("apostrophe") << QStringLiteral("What's") << QStringLiteral("what");
        QTest::newRow("no letters") << QStringLiteral("123 ...") << QString();
    }
    void firstWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QCOMPARE(TranscriptCleaning::firstWord(text), word);
    }
};

ORVINTA_TEST_MAIN(TranscriptCleaningTest)
#include "tst_transcriptcleaning.moc"
