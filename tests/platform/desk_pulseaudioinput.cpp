#include "TestSupport.h"

#include "platform/linux/PulseAudioInput.h"
#include "platform/linux/PulseDefaultSource.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <atomic>
#include <optional>

namespace {

struct Client {
    int index = -1;
    QString name;
    qint64 pid = 0;
};

// The sound server's clients, as pactl lists them (pactl itself among them).
QList<Client> clients()
{
    QList<Client> out;
    const QJsonArray list =
        QJsonDocument::fromJson(
            TestSupport::pactl({QStringLiteral("--format=json"), QStringLiteral("list"), QStringLiteral("clients")})
                .toUtf8())
            .array();
    for (const QJsonValue &value : list) {
        const QJsonObject client = value.toObject();
        const QJsonObject properties = client.value(QLatin1String("properties")).toObject();
        out << Client{client.value(QLatin1String("index")).toInt(-1),
                      properties.value(QLatin1String("application.name")).toString(),
                      properties.value(QLatin1String("application.process.id")).toString().toLongLong()};
    }
    return out;
}

// Client indexes only ever grow while a server runs.
int newestClient()
{
    int newest = -1;
    for (const Client &c : clients())
        newest = std::max(newest, c.index);
    return newest;
}

// This process's default-source connections.
QList<int> ourWatchers()
{
    QList<int> out;
    for (const Client &c : clients())
        if (c.name == QLatin1String(PulseDefaultSource::clientName) && c.pid == QCoreApplication::applicationPid())
            out << c.index;
    return out;
}

// The server drops a client (pactl cannot ask for that; the server's command
// line interface can, while its module is loaded).
bool disconnectClient(int index)
{
    const QString module =
        TestSupport::pactl({QStringLiteral("load-module"), QStringLiteral("module-cli-protocol-unix")});
    if (module.isEmpty())
        return false;
    QProcess pacmd;
    pacmd.start(QStringLiteral("pacmd"), {QStringLiteral("kill-client"), QString::number(index)});
    const bool done = pacmd.waitForFinished(10000) && pacmd.exitCode() == 0;
    TestSupport::pactl({QStringLiteral("unload-module"), module});
    return done;
}

} // namespace

// The default source is known before a recording starts, from one connection
// that follows the server: starting a capture asks the server nothing.
class PulseAudioInputTest : public QObject
{
    Q_OBJECT

    static QAudioFormat format()
    {
        QAudioFormat f;
        f.setSampleRate(16000);
        f.setChannelCount(1);
        f.setSampleFormat(QAudioFormat::Int16);
        return f;
    }

    // Starts capturing in format(); what it hears is added to `captured`
    // when one is given.
    static AudioInput::Status startCapture(PulseAudioInput &input, std::atomic<qint64> *captured = nullptr)
    {
        QAudioFormat actual;
        QString error;
        return input.start(
            format(), 100'000,
            [captured](const char *, qint64 bytes, const QAudioFormat &) {
                if (captured)
                    *captured += bytes;
            },
            &actual, &error);
    }

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void startingACaptureOpensNoConnection()
    {
        PulseAudioInput input;
        QTRY_COMPARE(input.defaultSourceName(), QStringLiteral("virtmic"));
        QTRY_COMPARE(ourWatchers().size(), 1);
        // Qt makes its own connections on first use.
        QCOMPARE(startCapture(input), AudioInput::Status::Started);
        input.stop();
        const int before = newestClient(); // this listing's own client
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(startCapture(input), AudioInput::Status::Started);
            input.stop();
        }
        // The next client made is the next listing.
        QCOMPARE(newestClient(), before + 1);
        QCOMPARE(ourWatchers().size(), 1);
    }

    void followsTheServerAcrossChangesAndLostConnections()
    {
        PulseAudioInput input;
        QTRY_COMPARE(input.defaultSourceName(), QStringLiteral("virtmic"));
        const QString module =
            TestSupport::pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                                QStringLiteral("source_name=decoy"), QStringLiteral("master=virtmic_sink.monitor")});
        auto restore = qScopeGuard([&] {
            TestSupport::pactl({QStringLiteral("set-default-source"), QStringLiteral("virtmic")});
            TestSupport::pactl({QStringLiteral("unload-module"), module});
        });
        TestSupport::pactl({QStringLiteral("set-default-source"), QStringLiteral("decoy")});
        QTRY_COMPARE(input.defaultSourceName(), QStringLiteral("decoy"));
        QTRY_COMPARE(input.defaultInputDevice().id(), QByteArray("decoy"));
        TestSupport::pactl({QStringLiteral("set-default-source"), QStringLiteral("virtmic")});
        QTRY_COMPARE(input.defaultSourceName(), QStringLiteral("virtmic"));

        // The server drops the connection: the default is unknown until a new
        // one answers, and then it is the server's current one.
        const QList<int> watchers = ourWatchers();
        QCOMPARE(watchers.size(), 1);
        QVERIFY(disconnectClient(watchers.first()));
        QTRY_COMPARE(input.defaultSourceName(), QString());
        TestSupport::pactl({QStringLiteral("set-default-source"), QStringLiteral("decoy")});
        QTRY_COMPARE_WITH_TIMEOUT(input.defaultSourceName(), QStringLiteral("decoy"),
                                  PulseDefaultSource::reconnectMs + 5000);
        QCOMPARE(ourWatchers().size(), 1);
        QVERIFY(ourWatchers() != watchers);
    }

    // The microphone goes away mid-capture: the capture says so at once,
    // once, and what came before is kept; the next capture records again.
    void aSourceLostMidCaptureIsReported_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("source suspended") << "suspend";
        QTest::newRow("sound server restarted") << "restart";
    }
    void aSourceLostMidCaptureIsReported()
    {
        QFETCH(QString, how);
        PulseAudioInput input;
        QTRY_COMPARE(input.defaultSourceName(), QStringLiteral("virtmic"));
        std::atomic<int> lost = 0;
        std::atomic<qint64> captured = 0;
        input.setOnLost([&lost](const QString &, bool started) {
            if (started)
                ++lost;
        });
        auto resume = qScopeGuard([] {
            TestSupport::pactl({QStringLiteral("suspend-source"), QStringLiteral("virtmic"), QStringLiteral("0")});
        });
        QCOMPARE(startCapture(input, &captured), AudioInput::Status::Started);
        QTRY_VERIFY_WITH_TIMEOUT(captured > 0, 10000);
        QCOMPARE(lost.load(), 0);
        if (how == QLatin1String("suspend"))
            TestSupport::pactl({QStringLiteral("suspend-source"), QStringLiteral("virtmic"), QStringLiteral("1")});
        else
            QVERIFY(TestSupport::restartSoundServer());
        QTRY_COMPARE_WITH_TIMEOUT(lost.load(), 1, 10000);
        input.stop();
        QCOMPARE(lost.load(), 1);

        resume.dismiss();
        TestSupport::pactl({QStringLiteral("suspend-source"), QStringLiteral("virtmic"), QStringLiteral("0")});
        QTRY_COMPARE_WITH_TIMEOUT(input.defaultSourceName(), QStringLiteral("virtmic"),
                                  PulseDefaultSource::reconnectMs + 10000);
        captured = 0;
        QCOMPARE(startCapture(input, &captured), AudioInput::Status::Started);
        QTRY_VERIFY_WITH_TIMEOUT(captured > 0, 10000);
        input.stop();
        QCOMPARE(lost.load(), 1);
    }

    // The server restarts between two dictations and its next planned try is
    // far off: the first capture after the server is back records, rather
    // than reporting no microphone until the try comes.
    void firstCaptureAfterTheServerRestartsRecords()
    {
        constexpr int notWithinThisTestMs = 3'600'000;
        PulseAudioInput input(notWithinThisTestMs);
        QTRY_COMPARE(input.defaultSourceName(), QStringLiteral("virtmic"));
        QVERIFY(TestSupport::restartSoundServer());
        QTRY_COMPARE(input.defaultSourceName(), QString());
        std::atomic<qint64> captured = 0;
        QCOMPARE(startCapture(input, &captured), AudioInput::Status::Started);
        QTRY_VERIFY_WITH_TIMEOUT(captured > 0, 10000);
        input.stop();
        // That connection watches the server's default again.
        QTRY_COMPARE(input.defaultSourceName(), QStringLiteral("virtmic"));
        QCOMPARE(ourWatchers().size(), 1);
    }

    // The sound server stops answering without closing its sockets, while
    // connected or while a connection is being made: a start returns at once
    // all the same and is told, within the limit, that it never started; a
    // stop meanwhile is at once too. Once the server answers again, the next
    // capture records.
    void aStoppedServerNeverHoldsTheCaller_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("stopEarly");
        QTest::newRow("connected, the limit passes") << true << false;
        QTest::newRow("connected, stopped first") << true << true;
        QTest::newRow("connecting, the limit passes") << false << false;
    }
    void aStoppedServerNeverHoldsTheCaller()
    {
        QFETCH(bool, connected);
        QFETCH(bool, stopEarly);
        std::optional<PulseAudioInput> input;
        if (connected) {
            input.emplace();
            QTRY_COMPARE(input->defaultSourceName(), QStringLiteral("virtmic"));
        }
        std::atomic<int> neverStarted = 0;
        std::atomic<int> lost = 0;
        {
            TestSupport::SoundServerStopped stopped;
            QVERIFY(stopped.ok());
            if (!connected)
                input.emplace();
            input->setOnLost([&](const QString &, bool started) { ++(started ? lost : neverStarted); });
            std::atomic<qint64> captured = 0;
            QElapsedTimer returned;
            returned.start();
            QCOMPARE(startCapture(*input, &captured), AudioInput::Status::Started);
            // "At once": far below the limit, however busy the machine.
            QVERIFY2(returned.elapsed() < AudioInput::startLimitMs / 2,
                     qPrintable(QString::number(returned.elapsed())));
            QVERIFY(!input->hasStarted());
            if (stopEarly) {
                returned.restart();
                input->stop();
                QVERIFY(returned.elapsed() < AudioInput::startLimitMs / 2);
                QTest::qWait(AudioInput::startLimitMs + 500);
                QCOMPARE(neverStarted.load(), 0);
            } else {
                QTRY_COMPARE_WITH_TIMEOUT(neverStarted.load(), 1, AudioInput::startLimitMs + 5000);
                QVERIFY(!input->hasStarted());
                input->stop();
            }
            QCOMPARE(captured.load(), 0);
        }
        QCOMPARE(lost.load(), 0);
        std::atomic<qint64> captured = 0;
        const bool recordsAgain = QTest::qWaitFor(
            [&] {
                input->stop();
                return startCapture(*input, &captured) == AudioInput::Status::Started
                       && QTest::qWaitFor([&] { return captured > 0; }, 1500);
            },
            PulseDefaultSource::maxReconnectMs + 10000);
        QVERIFY(recordsAgain);
        QVERIFY(input->hasStarted());
        input->stop();
    }
};

ORVINTA_TEST_MAIN(PulseAudioInputTest)
#include "desk_pulseaudioinput.moc"
