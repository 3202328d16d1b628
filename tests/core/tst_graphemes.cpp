#include "TestSupport.h"

#include "core/Graphemes.h"

// Characters as the user sees them: a combining accent, a skin tone, a flag
// or a joined family is one character, however many code units it takes.
class GraphemesTest : public QObject
{
    Q_OBJECT
private slots:
    void countsWhatTheUserSees_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qsizetype>>("boundaries");
        QTest::newRow("empty") << QString() << QList<qsizetype>{0};
        QTest::newRow("plain") << QStringLiteral("ab") << QList<qsizetype>{0, 1, 2};
        QTest::newRow("combining accent") << QStringLiteral("e\u0301x") << QList<qsizetype>{0, 2, 3};
        QTest::newRow("thumb with skin tone") << QStringLiteral("a👍🏽") << QList<qsizetype>{0, 1, 5};
        QTest::newRow("flag") << QStringLiteral("\U0001F1E9\U0001F1EA.") << QList<qsizetype>{0, 4, 5};
        QTest::newRow("joined family") << QStringLiteral("👨\u200D👩\u200D👧") << QList<qsizetype>{0, 8};
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QList<qsizetype>{0, 1, 3, 4};
    }
    void countsWhatTheUserSees()
    {
        QFETCH(QString, text);
        QFETCH(QList<qsizetype>, boundaries);
        QCOMPARE(graphemeBoundaries(text), boundaries);
        QCOMPARE(graphemeCount(text), boundaries.size() - 1);
    }
};

ORVINTA_TEST_MAIN(GraphemesTest)
#include "tst_graphemes.moc"
