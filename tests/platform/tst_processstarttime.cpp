#include "TestSupport.h"

#include "platform/linux/ProcessStartTime.h"

#include <QFile>
#include <QProcess>

namespace {

// A /proc/<pid>/stat line: pid, command, then fields 3 to 24 with the
// state first and the start time (field 22) where the kernel puts it.
QByteArray statLine(const QByteArray &command, char state, const QByteArray &startTime)
{
    return "4242 (" + command + ") " + QByteArray(1, state) + " 1 4242 4242 0 -1 4194560 1021 0 0 0 3 1 0 0 20 0 1 0 "
           + startTime + " 9654272 1000\n";
}

// The state letter of a process as the test reads it, independently of the probe.
char stateOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() ? line.at(close + 2) : 0;
}

} // namespace

// The start time that tells a process from a later one given the same
// identifier (the focus to give back must not go to a stranger).
class ProcessStartTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void readFromTheStatLine_data()
    {
        QTest::addColumn<QByteArray>("stat");
        QTest::addColumn<qint64>("startTime");
        QTest::newRow("plain") << statLine("bash", 'S', "987654") << qint64(987654);
        QTest::newRow("running") << statLine("bash", 'R', "12") << qint64(12);
        QTest::newRow("spaces and parentheses in the name")
            << statLine("my (odd) name", 'S', "987654") << qint64(987654);
        QTest::newRow("a name that looks like fields") << statLine("x) Z 1 2 3", 'S', "555") << qint64(555);
        QTest::newRow("zombie") << statLine("bash", 'Z', "987654") << qint64(0);
        QTest::newRow("dead") << statLine("bash", 'X', "987654") << qint64(0);
        QTest::newRow("cut short") << QByteArray("4242 (bash) S 1 4242 4242 0 -1") << qint64(0);
        QTest::newRow("no command") << QByteArray("4242 bash S 1") << qint64(0);
        QTest::newRow("not a number") << statLine("bash", 'S', "soon") << qint64(0);
        QTest::newRow("empty") << QByteArray() << qint64(0);
    }
    void readFromTheStatLine()
    {
        QFETCH(QByteArray, stat);
        QFETCH(qint64, startTime);
        QCOMPARE(ProcessStartTime::fromStat(stat), startTime);
    }

    void aLiveProcessIsKnownByItsStartTime()
    {
        const auto own = qint32(QCoreApplication::applicationPid());
        const qint64 ownStart = ProcessStartTime::of(own);
        QVERIFY(ownStart > 0);
        QVERIFY(ProcessStartTime::matches(own, ownStart));

        QProcess child;
        child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(child.waitForStarted());
        const qint32 pid = qint32(child.processId());
        const qint64 start = ProcessStartTime::of(pid);
        QVERIFY(start >= ownStart);
        QCOMPARE(ProcessStartTime::of(pid), start);
        QVERIFY(ProcessStartTime::matches(pid, start));
        // The same identifier with another start time is another process.
        QVERIFY(!ProcessStartTime::matches(pid, start - 1));
        QVERIFY(!ProcessStartTime::matches(pid, start + 1));
        QVERIFY(!ProcessStartTime::matches(pid, 0));

        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(ProcessStartTime::of(pid), 0);
        QVERIFY(!ProcessStartTime::matches(pid, start));
        QVERIFY(!ProcessStartTime::matches(0, 0));
        QVERIFY(!ProcessStartTime::matches(-1, start));
    }

    void aZombieIsNotRunning()
    {
        // The shell starts a child and becomes a program that never reaps it.
        // The child outlives the exec: one that ended first may be reaped
        // by the shell itself, on a busy machine.
        QProcess parent;
        parent.start(QStringLiteral("sh"),
                     {QStringLiteral("-c"), QStringLiteral("sleep 0.3 & echo $!; exec sleep 30")});
        QVERIFY(parent.waitForStarted());
        QVERIFY(parent.waitForReadyRead(10000));
        const qint64 zombie = parent.readLine().trimmed().toLongLong();
        QVERIFY(zombie > 0);
        QTRY_COMPARE(stateOf(zombie), 'Z');
        QCOMPARE(ProcessStartTime::of(qint32(zombie)), 0);
        parent.kill();
        QVERIFY(parent.waitForFinished());
    }
};

ORVINTA_TEST_MAIN(ProcessStartTimeTest)
#include "tst_processstarttime.moc"
