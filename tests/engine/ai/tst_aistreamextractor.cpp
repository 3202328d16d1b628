#include "TestSupport.h"

#include "engine/ai/AIStreamExtractor.h"

// Feeds snapshots one by one; each row lists what every snapshot yields and
// what the end of the stream yields.
class AIStreamExtractorTest : public QObject
{
    Q_OBJECT
private slots:
    void snapshots_data()
    {
        QTest::addColumn<QStringList>("snapshots");
        QTest::addColumn<QStringList>("pieces"); // one per snapshot, then the end
        QTest::addColumn<bool>("stopped");

        QTest::newRow("hold-back of 20") << QStringList{"Hello", "Hello wor", "Hello world, how are you today"}
                                         << QStringList{"", "", "Hello worl", "d, how are you today"} << false;
        QTest::newRow("tags stripped, stop marker ends the stream")
            << QStringList{"<clean>Hi there", "<clean>Hi there</clean> extra", "<clean>Hi there</clean> extra and more"}
            << QStringList{"", "Hi there", "", ""} << true;
        QTest::newRow("raw tags stripped anywhere")
            << QStringList{"<raw>Some text that is long enough to show</raw>"}
            << QStringList{"Some text that is", " long enough to show"} << false;
        // Text the model rewrites is never handed out twice; the next snapshot
        // is compared with the rewritten one.
        QTest::newRow("rewritten snapshot adds nothing")
            << QStringList{"The first answer that is quite long", "Another answer",
                           "Another answer that goes on and on"}
            << QStringList{"The first answe", "", "r that is quite long", " that goes on and on"} << false;
        QTest::newRow("shorter snapshot adds nothing")
            << QStringList{"abc", "ab", "abcdef"} << QStringList{"", "", "", "abccdef"} << false;
        QTest::newRow("marker split over snapshots is never handed out")
            << QStringList{"Answer text that is fine <|eo", "Answer text that is fine <|eot_i",
                           "Answer text that is fine <|eot_id|>junk"}
            << QStringList{"Answer te", "xt ", "that is fine ", ""} << true;
        // The earliest marker in the text wins, whatever the list order.
        QTest::newRow("earliest stop marker wins")
            << QStringList{"Kept text<|start_header_id|>assistant then </clean> more"} << QStringList{"Kept text", ""}
            << true;
        QTest::newRow("clean close before header marker")
            << QStringList{"Kept text</clean> then <|start_header_id|>"} << QStringList{"Kept text", ""} << true;
        QTest::newRow("nothing after stop at once") << QStringList{"</clean>rest"} << QStringList{"", ""} << true;
        // Nothing is handed out before the answer's first visible character,
        // and the whitespace before it never is.
        QTest::newRow("only whitespace is no answer")
            << QStringList{"  ", "  \n ", "  \n \t\n"} << QStringList{"", "", "", ""} << false;
        QTest::newRow("leading line breaks dropped")
            << QStringList{"\n\n", "\n\nHola", "\n\nHola, buenos días a todos\n"}
            << QStringList{"", "", "Hola, ", "buenos días a todos"} << false;
        QTest::newRow("whitespace after the opening tag dropped")
            << QStringList{"<clean>\n \u00a0", "<clean>\n \u00a0Yes.</clean>"} << QStringList{"", "Yes.", ""} << true;
        QTest::newRow("whitespace inside the answer kept")
            << QStringList{" a\n\nb"} << QStringList{"", "a\n\nb"} << false;
        // A line break goes out only with the visible text after it: at the
        // answer's end it would press Return. A lone CR is a line break too;
        // spaces at the end that hold none stay.
        QTest::newRow("line break at the end")
            << QStringList{"Das ist gut.\n"} << QStringList{"", "Das ist gut."} << false;
        QTest::newRow("lone CR at the end")
            << QStringList{"Das ist gut.\r"} << QStringList{"", "Das ist gut."} << false;
        QTest::newRow("spaces around the line breaks at the end")
            << QStringList{"Das ist gut. \r\n \n\t"} << QStringList{"", "Das ist gut."} << false;
        QTest::newRow("spaces alone at the end stay") << QStringList{"Ja. "} << QStringList{"", "Ja. "} << false;
        // What shows nothing (format characters: zero-width space, BOM,
        // joiners, direction marks) after the last line break is the end of
        // the answer too, and alone it is no answer.
        QTest::newRow("zero-width space after the line break at the end")
            << QStringList{"Das ist gut.\n\u200b"} << QStringList{"", "Das ist gut."} << false;
        QTest::newRow("BOM after the line break at the end")
            << QStringList{"Das ist gut.\n", "Das ist gut.\n\ufeff"} << QStringList{"", "", "Das ist gut."} << false;
        QTest::newRow("marks and joiners around the line breaks at the end")
            << QStringList{"Das ist gut.\u200f\r\n\u200d \u2060\n\u200e"} << QStringList{"", "Das ist gut."} << false;
        QTest::newRow("tag character after the line break at the end")
            << QStringList{"Das ist gut.\n\U000E0001"} << QStringList{"", "Das ist gut."} << false;
        QTest::newRow("format characters before a stop marker")
            << QStringList{"Die Antwort ist lang genug hier.\n\u200b</clean>"}
            << QStringList{"Die Antwort ist lang genug hier.", ""} << true;
        QTest::newRow("format characters alone are no answer")
            << QStringList{"\u200b", "\u200b\ufeff\n"} << QStringList{"", "", ""} << false;
        QTest::newRow("format characters before the answer dropped")
            << QStringList{"\ufeff\u200b\nJa, gerne."} << QStringList{"", "Ja, gerne."} << false;
        QTest::newRow("line break held until the visible text after format characters")
            << QStringList{"Eine erste Zeile.\n\u200b" + QString(20, QLatin1Char('x')),
                           "Eine erste Zeile.\n\u200b" + QString(20, QLatin1Char('x')) + "y"}
            << QStringList{"Eine erste Zeile.", "\n\u200bx", QString(19, QLatin1Char('x')) + "y"} << false;
        QTest::newRow("format characters inside kept") << QStringList{"Ja\u200b, gut.\n\u200bWeiter."}
                                                       << QStringList{"", "Ja\u200b, gut.\n\u200bWeiter."} << false;
        QTest::newRow("line breaks longer than the hold-back")
            << QStringList{"Das ist gut." + QString(25, QLatin1Char('\n')),
                           "Das ist gut." + QString(25, QLatin1Char('\n')) + "Weiter."}
            << QStringList{"Das ist gut.", "", QString(25, QLatin1Char('\n')) + "Weiter."} << false;
        QTest::newRow("line breaks before a stop marker")
            << QStringList{"Die Antwort ist lang genug hier.\r\n\n</clean>"}
            << QStringList{"Die Antwort ist lang genug hier.", ""} << true;
        QTest::newRow("line break held until the text after it")
            << QStringList{"Eine erste Zeile.\n" + QString(20, QLatin1Char('x')),
                           "Eine erste Zeile.\n" + QString(20, QLatin1Char('x')) + "y"}
            << QStringList{"Eine erste Zeile.", "\nx", QString(19, QLatin1Char('x')) + "y"} << false;
        // Twenty characters are twenty user-perceived characters: an emoji
        // with a skin tone, or a letter with a combining accent, is one.
        QTest::newRow("grapheme clusters counted as one")
            << QStringList{QString::fromUtf8("ab👍🏽cde\u0301fghijklmnopqrstuvwxyz")}
            << QStringList{QString::fromUtf8("ab👍🏽cde\u0301f"), "ghijklmnopqrstuvwxyz"} << false;
    }
    void snapshots()
    {
        QFETCH(QStringList, snapshots);
        QFETCH(QStringList, pieces);
        QFETCH(bool, stopped);

        AIStreamExtractor extractor;
        QStringList got;
        for (const QString &snapshot : snapshots)
            got << extractor.consume(snapshot);
        got << extractor.finish();
        QCOMPARE(got, pieces);
        QCOMPARE(extractor.isStopped(), stopped);
        QCOMPARE(extractor.finish(), QString()); // nothing is handed out twice
    }

    // After the answer's last line break, whatever shows nothing is no text
    // of its own: typed or pasted, it would only follow the Return. Unicode's
    // default ignorable characters (a font draws nothing for them) and the
    // characters drawn blank count, alone or mixed; anything that shows keeps
    // the line break, which then goes out with it.
    void endingsAfterTheLastLineBreak_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("shows");
        const auto row = [](const char *name, const QString &ending, bool shows) {
            QTest::newRow(name) << ending << shows;
        };
        row("U+034F combining grapheme joiner", QStringLiteral("\u034f"), false);
        row("U+FE0F variation selector 16", QStringLiteral("\ufe0f"), false);
        row("U+FE00 variation selector 1", QStringLiteral("\ufe00"), false);
        row("U+E0100 variation selector 17", QString::fromUcs4(U"\U000E0100"), false);
        row("U+3164 Hangul filler", QStringLiteral("\u3164"), false);
        row("U+FFA0 halfwidth Hangul filler", QStringLiteral("\uffa0"), false);
        row("U+115F U+1160 Hangul choseong and jungseong fillers", QStringLiteral("\u115f\u1160"), false);
        row("U+2800 Braille pattern blank", QStringLiteral("\u2800"), false);
        row("U+00AD soft hyphen", QStringLiteral("\u00ad"), false);
        row("U+180E Mongolian vowel separator", QStringLiteral("\u180e"), false);
        row("U+17B4 Khmer inherent vowel", QStringLiteral("\u17b4"), false);
        row("U+2064 invisible plus", QStringLiteral("\u2064"), false);
        row("U+3000 ideographic space", QStringLiteral("\u3000"), false);
        row("mixed, with a second line break", QStringLiteral("\u2800\u034f\n\ufe0f\u3164 "), false);
        row("a letter", QStringLiteral("x"), true);
        row("a Hangul syllable", QStringLiteral("\ud55c"), true);
        row("a Braille pattern with dots", QStringLiteral("\u2801"), true);
        row("an emoji with its variation selector", QStringLiteral("\u2764\ufe0f"), true);
        row("a filler before a letter", QStringLiteral("\u3164x"), true);
    }
    void endingsAfterTheLastLineBreak()
    {
        QFETCH(QString, ending);
        QFETCH(bool, shows);
        const QString answer = QStringLiteral("Das ist gut, wirklich sehr gut.\n") + ending;
        // Whole at once, and one code unit after another as a stream brings it.
        AIStreamExtractor whole;
        QString atOnce = whole.consume(answer);
        atOnce += whole.finish();
        AIStreamExtractor streamed;
        QString pieces;
        for (qsizetype n = 1; n <= answer.size(); ++n)
            pieces += streamed.consume(answer.left(n));
        pieces += streamed.finish();
        const QString expected = shows ? answer : QStringLiteral("Das ist gut, wirklich sehr gut.");
        QCOMPARE(atOnce, expected);
        QCOMPARE(pieces, expected);
    }

    // An error ends the stream without finish(): at most the hold-back was
    // never handed out.
    void errorLeavesOnlyTheHoldBack()
    {
        AIStreamExtractor extractor;
        const QString fifty = QString(50, QLatin1Char('x'));
        QString out;
        for (int n = 1; n <= fifty.size(); ++n)
            out += extractor.consume(fifty.left(n));
        QCOMPARE(out, fifty.left(30));
    }
};

ORVINTA_TEST_MAIN(AIStreamExtractorTest)
#include "tst_aistreamextractor.moc"
