/*
 * Exercises StatsStore over a temporary folder. record() queues sessions, the event loop saves
 * them later, and the test reads back the week's figures and the lifetime seconds saved. open()
 * builds each store with an injected clock (m_now moved on by m_daysOn) and a retry delay. It then
 * refreshes the week once, so the figures follow that clock. A message handler counts "store busy"
 * warnings, so one test can wait until a save has met another connection's lock. Other cases cover
 * reopening the file, an unusable file, and the app's real data folder.
 */
#include "TestSupport.h"

#include "engine/stats/StatsStore.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Counts the store's warnings that it found the file busy, as they are
// logged, and hands every message on (so QTest::ignoreMessage still sees it).
QtMessageHandler previousHandler = nullptr;
int busyWarnings = 0;
void countBusyWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("StatsStore: store busy")))
        ++busyWarnings;
    previousHandler(type, context, message);
}

} // namespace

class StatsStoreTest : public QObject
{
    Q_OBJECT

    const QDateTime m_now = QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC);
    // How far the stores' clock has moved on from m_now.
    int m_daysOn = 0;

    // Builds a session secondsAgo before m_now, with five characters per word. The saved-seconds
    // rows fit 30 s of typing for 20 words, minus the audio length.
    DictationSession session(double audio, qint64 words, qint64 secondsAgo = 60) const
    {
        DictationSession s;
        s.timestamp = m_now.addSecs(-secondsAgo);
        s.audioDuration = audio;
        s.wordCount = words;
        s.characterCount = words * 5;
        s.languageCode = QStringLiteral("en");
        s.polishBackend = QStringLiteral("none");
        return s;
    }

    // Records are saved from the event loop, after record() returned.
    static bool saved(const StatsStore &store)
    {
        // Returns false if the queue has not emptied within qWaitFor's default of five seconds.
        return QTest::qWaitFor([&] { return store.pendingRecords() == 0; });
    }

    // retryMs defaults to the store's own value. lockedDatabaseSavesLater passes 20, so retries
    // come quickly and the warning names 20 ms.
    std::unique_ptr<StatsStore> open(const QString &dir, int retryMs = StatsStore::Timing().retryMs)
    {
        auto store = std::make_unique<StatsStore>(
            dir, nullptr, StatsStore::Timing{[this] { return m_now.addDays(m_daysOn); }, retryMs});
        store->refreshWeek();
        return store;
    }

private slots:
    void secondsSaved_data()
    {
        QTest::addColumn<QList<double>>("audio");
        QTest::addColumn<QList<qint64>>("words");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("no records") << QList<double>{} << QList<qint64>{} << qint64(0);
        // 30 s of typing minus 15 s of audio saves 15.
        QTest::newRow("20 words in 15 s") << QList<double>{15} << QList<qint64>{20} << qint64(15);
        QTest::newRow("slower than typing counts 0") << QList<double>{40} << QList<qint64>{20} << qint64(0);
        // Here the records give -10 and +15. A record never counts below zero, so the total is 15.
        QTest::newRow("negative records do not subtract")
            << QList<double>{40, 15} << QList<qint64>{20, 20} << qint64(15);
        // 5 + 7.5 = 12.5, which rounds to 13.
        QTest::newRow("12.5 rounds up") << QList<double>{25, 22.5} << QList<qint64>{20, 20} << qint64(13);
        QTest::newRow("half of a second rounds up") << QList<double>{29.5} << QList<qint64>{20} << qint64(1);
        // Each record saves 0.4, summed to 1.2 and then rounded to 1. Rounding each record first
        // would give 0.
        QTest::newRow("summed before rounding")
            << QList<double>{29.6, 29.6, 29.6} << QList<qint64>{20, 20, 20} << qint64(1);
        // 30 - 17.51 = 12.49, which rounds to 12.
        QTest::newRow("below a half rounds down") << QList<double>{17.51} << QList<qint64>{20} << qint64(12);
    }
    void secondsSaved()
    {
        QFETCH(QList<double>, audio);
        QFETCH(QList<qint64>, words);
        QFETCH(qint64, seconds);
        QTemporaryDir dir;
        auto store = open(dir.path());
        for (int i = 0; i < audio.size(); ++i)
            store->record(session(audio[i], words[i]));
        QVERIFY(saved(*store));
        QCOMPARE(store->lastWeekStats().secondsSaved, seconds);
        QCOMPARE(store->lastWeekStats().count, qint64(audio.size()));
        // With every record inside the week, the lifetime figure equals the week's figure.
        QCOMPARE(store->lifetimeSecondsSaved(), seconds);
    }

    void sevenDayCutOff()
    {
        QTemporaryDir dir;
        auto store = open(dir.path());
        QSignalSpy week(store.get(), &StatsStore::lastWeekStatsChanged);
        // 604800 s is exactly seven days, so the window leaves out its own starting instant.
        store->record(session(15, 20, 604800)); // exactly a week ago: out
        QVERIFY(saved(*store));
        QCOMPARE(store->lastWeekStats(), (StatsStore::WeeklyStats{0, 0}));
        // A record outside the week leaves the figures unchanged, so no change is signalled.
        QCOMPARE(week.size(), 0);
        store->record(session(15, 20, 604799)); // a second later: in
        QVERIFY(saved(*store));
        QCOMPARE(store->lastWeekStats(), (StatsStore::WeeklyStats{15, 1}));
        QCOMPARE(store->lifetimeSecondsSaved(), 30);
        QCOMPARE(week.size(), 1);

        // A week on, the figures follow the clock at the next refresh.
        m_daysOn = 7;
        // Puts the clock back even if a check below fails, because every slot runs on this same
        // object and later tests read m_daysOn.
        const auto back = qScopeGuard([this] { m_daysOn = 0; });
        store->refreshWeek();
        QCOMPARE(store->lastWeekStats(), (StatsStore::WeeklyStats{0, 0}));
        // The lifetime figure does not depend on the week window.
        QCOMPARE(store->lifetimeSecondsSaved(), 30);
    }

    void reopeningKeepsRecords()
    {
        QTemporaryDir dir;
        {
            auto store = open(dir.path());
            QVERIFY(store->isPersistent());
            DictationSession s = session(15, 20);
            // SQL text inside a field is stored as plain data. The count of 2 after reopening
            // shows the table is still there.
            s.languageCode = QStringLiteral("x'); DROP TABLE dictation_session; --");
            store->record(s);
            // The store is destroyed at the end of this block without waiting on saved(). The
            // figures after reopening therefore show that records still queued were not lost.
            store->record(session(10, 20));
        }
        QVERIFY(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("orvinta.store"))));
        auto reopened = open(dir.path());
        QCOMPARE(reopened->lastWeekStats().count, 2);
        // 15 + 20 = 35: the first session saves 30 - 15, the second 30 - 10.
        QCOMPARE(reopened->lastWeekStats().secondsSaved, 35);
        QCOMPARE(reopened->lifetimeSecondsSaved(), 35);
    }

    // Another process holding the file locked neither makes record() wait nor
    // loses the record: it is saved once the lock is gone, with any record
    // made meanwhile, in order.
    void lockedDatabaseSavesLater()
    {
        QTemporaryDir dir;
        // A 20 ms retry keeps the wait short and is the delay the warning below must show.
        auto store = open(dir.path(), 20);
        QVERIFY(store->isPersistent());

        const QString other = QStringLiteral("stats-test-other-writer");
        {
            // A separate named connection stands in for another process holding the file.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
            db.setDatabaseName(QDir(dir.path()).filePath(StatsStore::fileName));
            QVERIFY(db.open());
            QSqlQuery lock(db);
            // An exclusive transaction keeps the store's writes out until the COMMIT below.
            QVERIFY2(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")), qPrintable(lock.lastError().text()));

            // Registered before the store can log, so the busy warning, with the 20 ms given to
            // open(), is expected rather than reported.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^StatsStore: store busy \\(.+\\), "
                                                                                 "saving again in 20 ms$")));
            busyWarnings = 0;
            // The counting handler passes each message on to the previous handler, so the ignore
            // set above still applies.
            previousHandler = qInstallMessageHandler(countBusyWarnings);
            const auto restore = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
            store->record(session(15, 20));
            // Nothing was written inside record(): the dictation went on at once.
            QCOMPARE(store->pendingRecords(), 1);
            // The first save has found the file busy.
            QVERIFY(QTest::qWaitFor([] { return busyWarnings > 0; }));
            store->record(session(10, 20));
            QCOMPARE(store->pendingRecords(), 2);
            // Neither record appears in the figures while the lock holds.
            QCOMPARE(store->lastWeekStats().count, 0);

            QVERIFY(lock.exec(QStringLiteral("COMMIT")));
            db.close();
        }
        // Called after db has gone out of scope, because Qt warns when a connection that is still
        // in use is removed.
        QSqlDatabase::removeDatabase(other);

        QVERIFY(saved(*store));
        // Both records are saved once the lock is gone.
        QCOMPARE(store->lastWeekStats(), (StatsStore::WeeklyStats{35, 2}));
        QCOMPARE(store->lifetimeSecondsSaved(), 35);
    }

    // A store file that cannot be used leaves the app running with its
    // statistics in memory, and the file as it was.
    void unusableFileFallsBackToMemory_data()
    {
        QTest::addColumn<bool>("directory");
        QTest::newRow("not a database") << false;
        QTest::newRow("a folder in its place") << true;
    }
    void unusableFileFallsBackToMemory()
    {
        QFETCH(bool, directory);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("orvinta.store"));
        // Fixed bytes, so the file can be compared byte for byte afterwards.
        const QByteArray garbage(4096, 'g');
        if (directory) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        }

        // The fallback warning is expected before open(), which logs it.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^StatsStore: on-disk container failed \\(.+\\), "
                                                               "falling back to in-memory\\.$")));
        auto store = open(dir.path());
        // In memory the store reports itself as not persistent, yet it records and sums the same
        // way as on disk.
        QVERIFY(!store->isPersistent());
        store->record(session(15, 20));
        store->record(session(15, 20));
        QVERIFY(saved(*store));
        QCOMPARE(store->lastWeekStats(), (StatsStore::WeeklyStats{30, 2}));
        QCOMPARE(store->lifetimeSecondsSaved(), 30);

        // A folder cannot be read back as bytes, so only the file case checks that the content is
        // untouched.
        if (!directory) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), garbage);
        }
    }

    void appStoreLivesInTheDataFolder()
    {
        // Opens the store at the real data folder, not a temporary one, and checks that the file
        // appears there under the same name the other tests use.
        auto store = std::make_unique<StatsStore>(AppPaths::applicationSupportDir());
        QVERIFY(store->isPersistent());
        QVERIFY(QFile::exists(QDir(AppPaths::applicationSupportDir()).filePath(QStringLiteral("orvinta.store"))));
    }
};

ORVINTA_TEST_MAIN(StatsStoreTest)
#include "tst_statsstore.moc"
