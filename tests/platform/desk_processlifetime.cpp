#include "TestSupport.h"
#include "TestConfig.h"

#include <QProcess>
#include <QScopeGuard>

#include <csignal>

namespace {

// An X server of the test's own, so it can die under the app without taking
// the shared desktop with it.
class PrivateX
{
public:
    bool start()
    {
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        if (!m_server.waitForStarted(10000))
            return false;
        // The display number arrives once the server takes connections.
        if (!QTest::qWaitFor([this] { return m_server.canReadLine() || m_server.state() != QProcess::Running; }, 10000))
            return false;
        const QByteArray number = m_server.readLine().trimmed();
        m_display = QStringLiteral(":") + QString::fromLatin1(number);
        return !number.isEmpty();
    }
    void kill()
    {
        m_server.kill();
        m_server.waitForFinished(10000);
    }
    ~PrivateX() { kill(); }
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// The app on its own X server, with the platform's log on its standard error.
class App
{
public:
    explicit App(const QString &display)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvinta.*.debug=true"));
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(ORVINTA_TEST_APP), {});
    }
    ~App()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    // Up: the hotkeys listen on the server (the app watches for signals
    // before it makes anything).
    bool waitUntilUp()
    {
        return QTest::qWaitFor(
                   [this] {
                       read();
                       return m_log.contains(readyLine) || m_process.state() == QProcess::NotRunning;
                   },
                   30000)
               && m_process.state() == QProcess::Running;
    }
    bool waitForEnd()
    {
        return QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, 30000);
    }
    QProcess &process() { return m_process; }
    QByteArray log()
    {
        read();
        return m_log;
    }

    static constexpr const char *readyLine = "listening for keys on";

private:
    void read() { m_log += m_process.readAllStandardError(); }
    QProcess m_process;
    QByteArray m_log;
};

} // namespace

// How the app ends when its X server goes away or the session asks it to quit.
class ProcessLifetimeTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void losingTheXServerEndsWithOneLine()
    {
        PrivateX x;
        QVERIFY(x.start());
        App app(x.display());
        QVERIFY2(app.waitUntilUp(), app.log().constData());
        x.kill();
        QVERIFY(app.waitForEnd());
        const QByteArray log = app.log();
        QVERIFY2(app.process().exitStatus() == QProcess::NormalExit, log.constData());
        QCOMPARE(app.process().exitCode(), 1);
        QCOMPARE(log.count("lost the connection to the X server " + x.display().toLatin1() + "; quitting"), 1);
        QVERIFY2(!log.contains("X11 connection broke") && !log.contains("XIO"), log.constData());
    }

    void terminationSignalsQuitCleanly_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("SIGTERM") << int(SIGTERM) << QByteArray("TERM");
        QTest::newRow("SIGINT") << int(SIGINT) << QByteArray("INT");
        // A session's end sends it, often right after SIGTERM.
        QTest::newRow("SIGHUP") << int(SIGHUP) << QByteArray("HUP");
    }
    void terminationSignalsQuitCleanly()
    {
        QFETCH(int, signal);
        QFETCH(QByteArray, name);
        PrivateX x;
        QVERIFY(x.start());
        App app(x.display());
        QVERIFY2(app.waitUntilUp(), app.log().constData());
        QCOMPARE(::kill(pid_t(app.process().processId()), signal), 0);
        QVERIFY(app.waitForEnd());
        const QByteArray log = app.log();
        // Ended by returning from its event loop, not by the signal.
        QVERIFY2(app.process().exitStatus() == QProcess::NormalExit, log.constData());
        QCOMPARE(app.process().exitCode(), 0);
        QVERIFY2(log.contains("quitting on " + name), log.constData());
    }
};

ORVINTA_TEST_MAIN(ProcessLifetimeTest)
#include "desk_processlifetime.moc"
