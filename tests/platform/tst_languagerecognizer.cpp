/*
 * Checks that the Linux language recognizer names the main language of a text, and names none for
 * empty or digit-only text.
 */
#include "TestSupport.h"

#include "platform/LanguageRecognizer.h"
#include "platform/linux/LinuxPlatform.h"

class LanguageRecognizerTest : public QObject
{
    Q_OBJECT
private slots:
    void dominantLanguage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code"); // empty = none recognised
        QTest::newRow("english") << QStringLiteral("Please send me the report before the meeting tomorrow morning.")
                                 << "en";
        QTest::newRow("russian") << QStringLiteral("Пожалуйста, пришлите мне отчёт до завтрашнего утреннего совещания.")
                                 << "ru";
        QTest::newRow("german") << QStringLiteral("Bitte schicken Sie mir den Bericht vor der Besprechung morgen früh.")
                                << "de";
        QTest::newRow("japanese") << QStringLiteral("明日の朝の会議の前に報告書を送ってください。") << "ja";
        // A Russian sentence with one English word must still come out as Russian.
        QTest::newRow("mostly russian") << QStringLiteral(
            "Я открыл файл README и поправил там несколько строк, потом закоммитил изменения.")
                                        << "ru";
        // No language is expected here: the optional is empty, so value_or gives the empty string
        // the row expects.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("digits only") << QStringLiteral("12345 678") << QString();
    }
    void dominantLanguage()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        const auto recognizer = LinuxPlatform::makeLanguageRecognizer();
        // A fresh recognizer for each row keeps one row's result from depending on another.
        QCOMPARE(recognizer->dominantLanguage(text).value_or(QString()), code);
    }
};

ORVINTA_TEST_MAIN(LanguageRecognizerTest)
#include "tst_languagerecognizer.moc"
