// The real app's cost at rest and its start: the built executable, started as
// the README starts it, on the headless desktop (scripts/bench.sh app starts
// one). Measures
//   - start to the hotkey armed (the platform's "listening for keys on" line),
//     also over a 10 MB settings file that another program (or damage) left,
//   - resident memory at rest after start, after the first dictation and
//     after DICTATIONS of them (right Super held through XTest while speech
//     plays, the transcript typed into a text-target window),
//   - CPU at rest over SECONDS: with everything ready (a local model server
//     answers), with no local model server (the readiness poll runs), and
//     with a permission missing (a private X server without XTEST).
// The transcriber is the tests' stand-in, so only the app itself is measured.
//
// Usage: bench_app [STARTS] [DICTATIONS] [SECONDS]
#include "BenchSupport.h"

#include "FakeModelServer.h"
#include "TestSupport.h"
#include "TextTarget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

const QString transcript = QStringLiteral("Good morning.");

// VmRSS of `pid` in MB.
double rssMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// CPU share of one core over `seconds` of rest, in percent.
double cpuShare(qint64 pid, int seconds)
{
    const double before = processCpuSeconds(pid);
    QElapsedTimer t;
    t.start();
    idleFor(seconds * 1000);
    return (processCpuSeconds(pid) - before) / (double(t.elapsed()) / 1000.0) * 100.0;
}

class App
{
public:
    explicit App(const QProcessEnvironment &env)
    {
        m_process.setProcessEnvironment(env);
        m_timer.start();
        m_process.start(QStringLiteral(ORVINTA_TEST_APP), {});
        m_process.waitForStarted(10000);
    }
    ~App()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    // Seconds from the start to the hotkey armed; negative when it never was.
    double waitUntilArmed()
    {
        if (!idleUntil([this] { return err().contains("listening for keys on") || !running(); }, 30000) || !running())
            return -1;
        return double(m_timer.nsecsElapsed()) / 1e9;
    }
    bool waitForOutput(const QByteArray &text, int timeoutMs = 30000)
    {
        return idleUntil([&] { return out().contains(text); }, timeoutMs);
    }
    bool running() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }
    QByteArray err() { return m_err += m_process.readAllStandardError(); }
    QByteArray out() { return m_out += m_process.readAllStandardOutput(); }

private:
    QProcess m_process;
    QElapsedTimer m_timer;
    QByteArray m_err, m_out;
};

// An X server of the bench's own without XTEST: the app then misses the
// permission to type and polls for it.
class XWithoutXTest
{
public:
    bool start()
    {
        m_server.start(QStringLiteral("Xvfb"),
                       {"-displayfd", "1", "-extension", "XTEST", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        if (!m_server.waitForStarted(10000) || !idleUntil([this] { return m_server.canReadLine(); }, 10000))
            return false;
        m_display = QStringLiteral(":") + QString::fromLatin1(m_server.readLine().trimmed());
        return true;
    }
    ~XWithoutXTest()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int starts = args.value(1, QStringLiteral("5")).toInt();
    const int dictations = args.value(2, QStringLiteral("10")).toInt();
    const int seconds = args.value(3, QStringLiteral("60")).toInt();

    // A user of its own: onboarded, with a generated model and the stand-in
    // transcriber in the resources folder.
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config")), data = home.filePath(QStringLiteral("data")),
                  runtime = home.filePath(QStringLiteral("runtime")), resources = home.filePath(QStringLiteral("res"));
    QDir().mkpath(config + QStringLiteral("/Orvinta"));
    QDir().mkpath(data + QStringLiteral("/Orvinta/models/ggml-medium-encoder.mlmodelc"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(resources);
    TestSupport::makeTestModel(data + QStringLiteral("/Orvinta/models/ggml-medium-q5_0.bin"));
    TestSupport::FakeWhisper whisper;
    whisper.set(QStringLiteral("text"), transcript.toUtf8());
    QFile::link(whisper.binary(), resources + QStringLiteral("/whisper-cli"));
    const QString settingsPath = config + QStringLiteral("/Orvinta/settings.json");
    auto writeSettings = [&settingsPath](const QByteArray &contents) {
        QFile settings(settingsPath);
        settings.open(QIODevice::WriteOnly);
        settings.write(contents);
    };
    const QByteArray ordinarySettings =
        QJsonDocument(
            QJsonObject{{"version", 1},
                        {"values", QJsonObject{{"hasOnboarded", true}, {"launchAtLoginDefaultApplied", true}}}})
            .toJson();
    writeSettings(ordinarySettings);
    // None of our keys: 50,000 values of 200 characters each.
    QJsonObject foreignValues;
    for (int i = 0; i < 50000; ++i)
        foreignValues.insert(QStringLiteral("key%1").arg(i, 5, 10, QLatin1Char('0')), QString(200, QLatin1Char('v')));
    const QByteArray foreignSettings =
        QJsonDocument(QJsonObject{{"version", 1}, {"values", foreignValues}}).toJson(QJsonDocument::Compact);
    const QString speech = home.filePath(QStringLiteral("speech.wav"));
    TestSupport::makeSpeechWav(QStringLiteral("Good morning, this is a short dictation."), speech);
    TestSupport::waitForFirstSamples(home.path());

    FakeModelServer server;
    server.scripts["/v1/models"] = FakeModelServer::models({QStringLiteral("test-model")});
    server.listen();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("ORVINTA_RESOURCES_DIR"), resources);
    env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvinta.platform.debug=true"));
    QProcessEnvironment ready = env;
    ready.insert(QStringLiteral("ORVINTA_LLM_URL"), server.url().toString());
    ready.insert(QStringLiteral("ORVINTA_LLM_MODEL"), QStringLiteral("test-model"));

    QList<double> armed;
    for (int i = 0; i < starts; ++i) {
        App a(ready);
        const double s = a.waitUntilArmed();
        if (s < 0)
            std::printf("start %d: not armed: %s\n", i + 1, a.err().right(400).constData());
        else
            std::printf("start %d: hotkey armed after %.3f s\n", i + 1, s);
        std::fflush(stdout);
        if (s > 0)
            armed << s;
    }
    if (!armed.isEmpty())
        std::printf("median start to hotkey armed %.3f s (goal <= 0.5 s)\n", median(armed));

    // A foreign file is set aside and the start goes on as a new user's,
    // with the guide: a start without a settings file is its yardstick.
    auto clearSettings = [&config] {
        for (const QString &name : QDir(config + QStringLiteral("/Orvinta")).entryList(QDir::Files))
            QFile::remove(config + QStringLiteral("/Orvinta/") + name);
    };
    QList<double> armedAsNew, armedOverForeign;
    for (int i = 0; i < starts; ++i) {
        for (const bool foreign : {false, true}) {
            clearSettings();
            if (foreign)
                writeSettings(foreignSettings);
            App a(ready);
            const double s = a.waitUntilArmed();
            std::printf("start %d %s: hotkey armed after %.3f s\n", i + 1,
                        foreign ? "over a 10 MB settings file" : "without a settings file", s);
            std::fflush(stdout);
            if (s > 0)
                (foreign ? armedOverForeign : armedAsNew) << s;
        }
    }
    if (!armedAsNew.isEmpty() && !armedOverForeign.isEmpty())
        std::printf("median start to hotkey armed without a settings file %.3f s, over a %.1f MB one %.3f s\n",
                    median(armedAsNew), double(foreignSettings.size()) / 1e6, median(armedOverForeign));
    clearSettings();
    writeSettings(ordinarySettings);

    {
        App a(ready);
        if (a.waitUntilArmed() < 0 || !a.waitForOutput("[warmup] whisper ready")) {
            std::printf("the app did not get ready: %s\n", a.err().right(400).constData());
            return 1;
        }
        idleFor(3000);
        const double atStart = rssMb(a.pid());
        std::printf("resident at rest after start: %.1f MB\n", atStart);
        std::printf("CPU at rest over %d s, everything ready: %.3f %% of a core (goal < 0.1 %%)\n", seconds,
                    cpuShare(a.pid(), seconds));
        std::fflush(stdout);

        TestSupport::TextTarget target;
        if (!target.start()) {
            std::printf("no text target\n");
            return 1;
        }
        double afterFirst = 0;
        for (int n = 1; n <= dictations; ++n) {
            TestSupport::xtestKey("Super_R", true);
            QProcess play;
            play.start(QStringLiteral("paplay"), {QStringLiteral("--device=virtmic_sink"), speech});
            idleUntil([&] { return play.state() == QProcess::NotRunning; }, 60000);
            TestSupport::xtestKey("Super_R", false);
            if (!idleUntil([&] { return target.text().count(transcript) == n; }, 30000)) {
                std::printf("dictation %d delivered nothing\n", n);
                return 1;
            }
            idleFor(500);
            if (n == 1)
                afterFirst = rssMb(a.pid());
        }
        idleFor(3000);
        const double atEnd = rssMb(a.pid());
        std::printf("resident after the first dictation: %.1f MB; after %d: %.1f MB (goal <= 80 MB)\n", afterFirst,
                    dictations, atEnd);
        std::printf("growth from the first to the last dictation: %+.1f MB, from the start: %+.1f MB (goal <= 2 MB)\n",
                    atEnd - afterFirst, atEnd - atStart);
        std::fflush(stdout);
    }

    {
        App a(env);
        if (a.waitUntilArmed() < 0 || !a.waitForOutput("[warmup] whisper ready"))
            return 1;
        idleFor(3000);
        std::printf("CPU at rest over %d s, no local model server: %.3f %% of a core\n", seconds,
                    cpuShare(a.pid(), seconds));
        std::fflush(stdout);
    }

    {
        XWithoutXTest x;
        if (!x.start()) {
            std::printf("no private X server\n");
            return 1;
        }
        QProcessEnvironment missing = ready;
        missing.insert(QStringLiteral("DISPLAY"), x.display());
        App a(missing);
        if (!a.waitForOutput("[warmup] whisper ready"))
            return 1;
        idleFor(3000);
        std::printf("CPU at rest over %d s, permission to type missing: %.3f %% of a core (goal < 0.5 %%)\n", seconds,
                    cpuShare(a.pid(), seconds));
    }
    return 0;
}
