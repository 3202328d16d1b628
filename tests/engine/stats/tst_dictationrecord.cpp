/*
 * Checks the helpers that turn a dictation's text and DictationFacts into a DictationSession. It
 * also checks recordDictation, which hands that session to a StatsStore in a temporary folder. The
 * session keeps counts of the text and copies the facts, and its polish backend name is chosen
 * from usesModel and modelAvailable.
 */
#include "TestSupport.h"

#include "engine/stats/DictationRecord.h"
#include "engine/stats/StatsStore.h"

#include <QDir>

// The record a dictation leaves in the statistics: counts of its text and
// the route's facts, never the text itself.
class DictationRecordTest : public QObject
{
    Q_OBJECT
private slots:
    void wordCounts()
    {
        // A run of spaces and a newline each count as a single break, giving three words.
        QCOMPARE(wordCount(QStringLiteral("Hello  world\nagain")), qint64(3));
        // A no-break space and a tab split words as well.
        QCOMPARE(wordCount(QStringLiteral("a\u00a0b\tc")), qint64(3));
        // Whitespace alone gives zero, not one empty word.
        QCOMPARE(wordCount(QStringLiteral("   ")), qint64(0));
    }

    void backend_data()
    {
        QTest::addColumn<bool>("usesModel");
        QTest::addColumn<bool>("modelAvailable");
        QTest::addColumn<QString>("backend");
        // When the route uses no model, the backend is "none" whether or not a model is available.
        QTest::newRow("no model on the route") << false << true << "none";
        QTest::newRow("the model served") << true << true << "Apple Intelligence";
        QTest::newRow("the model had gone") << true << false << "Unavailable";
    }
    void backend()
    {
        QFETCH(bool, usesModel);
        QFETCH(bool, modelAvailable);
        QFETCH(QString, backend);
        DictationFacts facts;
        facts.audioSeconds = 2.5;
        facts.languageCode = QStringLiteral("de");
        facts.translated = true;
        facts.polished = usesModel;
        facts.usesModel = usesModel;
        facts.modelAvailable = modelAvailable;
        const QDateTime at(QDate(2025, 3, 10), QTime(12, 0));
        // "👍🏽" is one character as the user sees it.
        const DictationSession s = makeDictationSession(QStringLiteral("Guten Tag 👍🏽"), facts, at);
        QCOMPARE(s.timestamp, at);
        QCOMPARE(s.audioDuration, 2.5);
        QCOMPARE(s.wordCount, qint64(3));
        // "Guten Tag " is 10 characters, and the emoji with its skin tone counts as 1, giving 11.
        QCOMPARE(s.characterCount, qint64(11));
        QCOMPARE(s.languageCode, QStringLiteral("de"));
        QCOMPARE(s.translateEnabled, true);
        QCOMPARE(s.polishEnabled, usesModel);
        QCOMPARE(s.polishBackend, backend);
    }

    void recordedInTheStore()
    {
        QTemporaryDir dir;
        StatsStore store(dir.path());
        DictationFacts facts;
        facts.audioSeconds = 3;
        recordDictation(store, QStringLiteral("one two three four"), facts);
        // QTRY is used because the record reaches the store's figures later, not inside
        // recordDictation.
        QTRY_COMPARE(store.lastWeekStats().count, qint64(1));
    }
};

ORVINTA_TEST_MAIN(DictationRecordTest)
#include "tst_dictationrecord.moc"
