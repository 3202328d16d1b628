#include "ManualClock.h"
#include "TestSupport.h"

#include "core/Scheduler.h"

// The one delay the engine and the guide time things with: a pending call
// that a restart, a cancel or its owner's end drops.
class SchedulerTest : public QObject
{
    Q_OBJECT
private slots:
    void pendingCall_data()
    {
        QTest::addColumn<QString>("script"); // what happens between the start at 0 and the end at 10000
        QTest::addColumn<QList<qint64>>("runsAt");
        QTest::newRow("runs once when due") << "" << QList<qint64>{600};
        QTest::newRow("restart drops the first") << "restart@100" << QList<qint64>{700};
        QTest::newRow("cancel drops it") << "cancel@599" << QList<qint64>{};
        QTest::newRow("cancel after it ran does nothing") << "cancel@601" << QList<qint64>{600};
        QTest::newRow("started again after it ran") << "restart@700" << QList<qint64>{600, 1300};
        QTest::newRow("owner gone before it is due") << "destroy@300" << QList<qint64>{};
    }
    void pendingCall()
    {
        QFETCH(QString, script);
        QFETCH(QList<qint64>, runsAt);
        ManualClock clock;
        auto call = std::make_unique<PendingCall>(clock.scheduler());
        QList<qint64> ran;
        auto start = [&] { call->start(600, [&] { ran << clock.now; }); };
        start();
        QVERIFY(call->isPending());
        if (!script.isEmpty()) {
            const QStringList parts = script.split(QLatin1Char('@'));
            clock.advanceTo(parts[1].toLongLong());
            if (parts[0] == QLatin1String("restart"))
                start();
            else if (parts[0] == QLatin1String("cancel"))
                call->cancel();
            else
                call.reset();
        }
        clock.advanceTo(10000);
        QCOMPARE(ran, runsAt);
        if (call)
            QVERIFY(!call->isPending());
        QCOMPARE(clock.pending(), 0);
    }

    // The real timer, with a short interval; its context's end drops the call.
    void timerScheduler()
    {
        auto context = std::make_unique<QObject>();
        PendingCall call(::timerScheduler(context.get()));
        int runs = 0;
        call.start(20, [&] { ++runs; });
        QTRY_COMPARE(runs, 1);
        QVERIFY(!call.isPending());

        call.start(20, [&] { ++runs; });
        context.reset();
        // A later call on another context has run: the dropped one would have by now.
        QObject other;
        bool later = false;
        ::timerScheduler (&other)(40, [&] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(runs, 1);
    }
};

ORVINTA_TEST_MAIN(SchedulerTest)
#include "tst_scheduler.moc"
