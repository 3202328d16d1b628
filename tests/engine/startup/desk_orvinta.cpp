#include "ClipboardManager.h"
#include "TestSupport.h"
#include "TextTarget.h"
#include "WatchedFifo.h"
#include "engine/dictation/DictationState.h"

#include "platform/AppInstance.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>

#include <csignal>
#include <cstring>
#include <memory>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using TestSupport::TextTarget;

namespace {

// `xdotool` with these arguments; its output lines.
QStringList xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The visible windows of process `pid`, optionally by title.
QStringList windowsOf(qint64 pid, const QString &name = QString())
{
    QStringList args = {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--pid"), QString::number(pid)};
    if (!name.isEmpty())
        args << QStringLiteral("--name") << QRegularExpression::escape(name);
    return xdotool(args);
}

bool listedInTaskBar(const QString &window)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")});
    p.waitForFinished(10000);
    return !p.readAllStandardOutput().contains("_NET_WM_STATE_SKIP_TASKBAR");
}

// A start that cannot go on says why in a window of its own titled `title`
// (nobody reads standard error of a start from the menu or at login), shown
// once: closed from the keyboard, the start ends with status 1. Its
// standard error in `*err`.
void closeItsMessage(QProcess &p, const QString &title, QByteArray *err)
{
    QStringList windows;
    QVERIFY(QTest::qWaitFor(
        [&] {
            windows = windowsOf(p.processId(), title);
            return !windows.isEmpty() || p.state() == QProcess::NotRunning;
        },
        30000));
    *err = p.readAllStandardError();
    QVERIFY2(windows.size() == 1, err->constData());
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windows.first()});
    QVERIFY(TestSupport::xtestTap("Return"));
    QVERIFY(p.waitForFinished(30000));
    *err += p.readAllStandardError();
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() == 1, err->constData());
    QVERIFY(!p.readAllStandardOutput().contains("already running"));
}

// An X server of the test's own with a window manager, so it can die under
// the app without taking the shared desktop with it. The test's own X
// connections are one per thread (X11Testing): what it does on this display
// runs on a thread of this desktop's, whose connection is to it, and the
// programs it starts there see it.
class PrivateDesktop
{
public:
    ~PrivateDesktop()
    {
        for (QProcess *p : {&m_manager, &m_server}) {
            p->kill();
            p->waitForFinished(10000);
        }
    }
    bool start()
    {
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        if (!m_server.waitForStarted(10000)
            || !QTest::qWaitFor([this] { return m_server.canReadLine() || m_server.state() != QProcess::Running; },
                                10000))
            return false;
        const QByteArray number = m_server.readLine().trimmed();
        if (number.isEmpty())
            return false;
        m_display = QStringLiteral(":") + QString::fromLatin1(number);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        m_manager.setProcessEnvironment(env);
        m_manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        const bool managed = QTest::qWaitFor(
            [&] {
                QProcess p;
                p.setProcessEnvironment(env);
                p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
                p.waitForFinished(10000);
                return p.readAllStandardOutput().contains("window id");
            },
            10000);
        // The thread outlives the test: its X connection goes to a server
        // that may be gone, and closing one such ends the process (Xlib's
        // answer to a broken connection).
        auto *thread = new QThread;
        thread->start();
        m_worker = new QObject;
        m_worker->moveToThread(thread);
        return managed;
    }
    // The X server goes, as when it crashes.
    void kill()
    {
        m_server.kill();
        m_server.waitForFinished(10000);
    }
    QString display() const { return m_display; }

    // Runs `job` on this desktop's thread and waits for it.
    template <typename Job>
    auto run(Job job)
    {
        decltype(job()) result{};
        const QByteArray shared = qgetenv("DISPLAY");
        qputenv("DISPLAY", m_display.toLatin1());
        QMetaObject::invokeMethod(
            m_worker, [&] { result = job(); }, Qt::BlockingQueuedConnection);
        qputenv("DISPLAY", shared);
        return result;
    }

private:
    QProcess m_server;
    QProcess m_manager;
    QObject *m_worker = nullptr;
    QString m_display;
};

// The built executable, started as the README starts it, in the test's own
// folders; the platform's log on its standard error.
class App
{
public:
    // `workingDir` and `environment` as a user's shell might give them.
    explicit App(const QString &workingDir = {}, const QMap<QString, QString> &environment = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (auto it = environment.begin(); it != environment.end(); ++it)
            env.insert(it.key(), it.value());
        if (!workingDir.isEmpty())
            m_process.setWorkingDirectory(workingDir);
        env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvinta.*.debug=true"));
        // What the README's command leaves to Qt.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(ORVINTA_TEST_APP), {});
    }
    ~App()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(10000)) {
                m_process.kill();
                m_process.waitForFinished(10000);
            }
        }
    }
    // The hotkey listens on the desktop.
    bool waitUntilArmed()
    {
        return QTest::qWaitFor(
                   [this] {
                       return log().contains("listening for keys on") || m_process.state() == QProcess::NotRunning;
                   },
                   30000)
               && m_process.state() == QProcess::Running;
    }
    bool waitForEnd()
    {
        return QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, 30000);
    }
    qint64 pid() const { return m_process.processId(); }
    QProcess &process() { return m_process; }
    QByteArray log()
    {
        m_err += m_process.readAllStandardError();
        return m_err;
    }
    QByteArray output()
    {
        m_out += m_process.readAllStandardOutput();
        return m_out;
    }

private:
    QProcess m_process;
    QByteArray m_err;
    QByteArray m_out;
};

} // namespace

// The app as a user meets it on the headless desktop: the real executable
// with a generated model installed and a stand-in whisper-cli in its
// resources folder.
class OrvintaDesktopTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_speech;
    std::unique_ptr<TestSupport::FakeWhisper> m_whisper;

    static QString settingsFile()
    {
        return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Orvinta/settings.json");
    }
    static QString modelFile()
    {
        return QDir(AppPaths::applicationSupportDir()).filePath(QStringLiteral("models/ggml-medium-q5_0.bin"));
    }

    static void writeSettings(const QJsonObject &values)
    {
        QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(QJsonObject{{"version", 1}, {"values", values}}).toJson());
    }

    // What `file` holds, when it is a file of the user's alone (0600) in
    // the data folder; nothing otherwise.
    static std::optional<QByteArray> privateDataFile(const QString &file)
    {
        struct stat st {};
        QFile opened(file);
        if (QFileInfo(file).absolutePath() != AppPaths::applicationSupportDir()
            || ::stat(QFile::encodeName(file).constData(), &st) != 0 || (st.st_mode & 07777) != 0600
            || !opened.open(QIODevice::ReadOnly))
            return std::nullopt;
        return opened.readAll();
    }

    void installModel(bool present)
    {
        const QString models = QDir(AppPaths::applicationSupportDir()).filePath(QStringLiteral("models"));
        QDir(models).removeRecursively();
        if (!present)
            return;
        QVERIFY(QDir().mkpath(QDir(models).filePath(QStringLiteral("ggml-medium-encoder.mlmodelc"))));
        QVERIFY(TestSupport::makeTestModel(modelFile()));
    }

    // Holds right Super while the speech plays, through XTest.
    bool holdWhileSpeaking()
    {
        if (!TestSupport::xtestKey("Super_R", true))
            return false;
        QProcess play;
        play.start(QStringLiteral("paplay"), {QStringLiteral("--device=virtmic_sink"), m_speech});
        const bool played = QTest::qWaitFor([&] { return play.state() == QProcess::NotRunning; }, 60000);
        return TestSupport::xtestKey("Super_R", false) && played;
    }

private slots:
    void initTestCase()
    {
        ORVINTA_REQUIRE_DESKTOP();
        m_speech = m_dir.filePath(QStringLiteral("speech.wav"));
        QVERIFY(TestSupport::makeSpeechWav(QStringLiteral("Dictation into another window, start to end."), m_speech));
        QVERIFY(TestSupport::waitForFirstSamples(m_dir.path()));
        // The resources folder holds the stand-in transcriber.
        m_whisper = std::make_unique<TestSupport::FakeWhisper>();
        const QString resources = m_dir.filePath(QStringLiteral("resources"));
        QVERIFY(QDir().mkpath(resources));
        QVERIFY(QFile::link(m_whisper->binary(), QDir(resources).filePath(QStringLiteral("whisper-cli"))));
        qputenv("ORVINTA_RESOURCES_DIR", QFile::encodeName(resources));
    }

    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    // Onboarded, with the model: the tray icon is the only sign; holding the
    // hotkey types into another program's window; a second start opens the
    // settings window of the first and leaves, and the first goes on
    // dictating exactly once per press.
    void dictatesAndStaysOneCopy()
    {
        const QString transcript = QStringLiteral("Typed by the running copy.");
        m_whisper->set(QStringLiteral("text"), transcript.toUtf8());
        writeSettings({{"hasOnboarded", true}});
        installModel(true);
        const int callsBefore = m_whisper->calls();

        // The resources folder named relative to where the app was started.
        App app(m_dir.path(), {{QStringLiteral("ORVINTA_RESOURCES_DIR"), QStringLiteral("resources")}});
        QVERIFY2(app.waitUntilArmed(), app.log().constData());
        QTRY_VERIFY_WITH_TIMEOUT(!windowsOf(app.pid()).isEmpty(), 10000);
        QVERIFY(windowsOf(app.pid(), QStringLiteral("Welcome to Orvinta")).isEmpty());
        QTRY_VERIFY(app.output().contains("[app] applicationDidFinishLaunching: calling Warmup.primeAll"));
        // Launch at login was switched on at this first start, for this executable.
        const QString autostart = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("autostart/orvinta.desktop");
        QTRY_VERIFY(QFile::exists(autostart));
        QFile entry(autostart);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains(QFileInfo(QStringLiteral(ORVINTA_TEST_APP)).canonicalFilePath().toUtf8()));

        TextTarget target;
        QVERIFY(target.start());
        QVERIFY(holdWhileSpeaking());
        QTRY_COMPARE_WITH_TIMEOUT(target.text(), transcript, 20000);

        QProcess second;
        second.start(QStringLiteral(ORVINTA_TEST_APP), {});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardOutput().trimmed(),
                 QByteArray("Orvinta is already running; its settings window is open."));
        QTRY_VERIFY_WITH_TIMEOUT(!windowsOf(app.pid(), QStringLiteral("Orvinta Settings")).isEmpty(), 10000);
        QVERIFY(app.process().state() == QProcess::Running);

        // Back to the text field: one more press, one more transcript.
        QVERIFY(target.activate());
        QVERIFY(holdWhileSpeaking());
        QTRY_COMPARE_WITH_TIMEOUT(target.text().count(transcript), 2, 20000);
        // The transcriber ran for the warm-up and once per press, no more.
        QCOMPARE(m_whisper->calls() - callsBefore, 3);
        QCOMPARE(target.text().count(transcript), 2);
    }

    // The sound server stops answering without closing its sockets (a
    // stopped or hung server): a press is answered at once, and once the
    // microphone has not started in time the press ends with the notice that
    // it is unavailable; meanwhile the app answers everything else (a second
    // start opens the settings window). Once the server answers again and
    // the failure's error has had its time, the next press dictates.
    void aStoppedSoundServerFreezesNothing()
    {
        const QString transcript = QStringLiteral("Typed once the sound server answers.");
        m_whisper->set(QStringLiteral("text"), transcript.toUtf8());
        writeSettings({{"hasOnboarded", true}});
        installModel(true);
        App app;
        QVERIFY2(app.waitUntilArmed(), app.log().constData());
        TextTarget target;
        QVERIFY(target.start());
        const auto errorShownMs = qint64(DictationState::errorSeconds * 1000);
        QElapsedTimer failedAt;
        {
            TestSupport::SoundServerStopped stopped;
            QVERIFY(stopped.ok());
            QVERIFY(TestSupport::xtestKey("Super_R", true));
            auto release = qScopeGuard([] { TestSupport::xtestKey("Super_R", false); });
            // The hold delay passes and the recording starts: the HUD shows it.
            QTRY_VERIFY_WITH_TIMEOUT(!windowsOf(app.pid(), QStringLiteral("Orvinta HUD")).isEmpty(), 10000);
            QProcess second;
            second.start(QStringLiteral(ORVINTA_TEST_APP), {});
            QVERIFY(second.waitForFinished(30000));
            QCOMPARE(second.readAllStandardOutput().trimmed(),
                     QByteArray("Orvinta is already running; its settings window is open."));
            QTRY_VERIFY_WITH_TIMEOUT(app.log().contains("microphone unavailable: its capture did not start"), 10000);
            failedAt.start();
            QTRY_VERIFY_WITH_TIMEOUT(!windowsOf(app.pid(), QStringLiteral("Orvinta Settings")).isEmpty(), 10000);
            QVERIFY(app.process().state() == QProcess::Running);
        }
        // The notice goes, the server catches up with what it was asked
        // meanwhile, and the text field has the focus again.
        QTRY_VERIFY_WITH_TIMEOUT(windowsOf(app.pid(), QStringLiteral("Orvinta HUD")).isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(TestSupport::hasVirtualMicrophone(), 10000);
        QVERIFY(app.process().state() == QProcess::Running);
        // The failure's error stays on the tray a second longer than the
        // HUD's notice, and no press starts a dictation while it shows.
        QTest::qWait(int(std::max<qint64>(errorShownMs - failedAt.elapsed(), 0)));
        QVERIFY(target.activate());
        QVERIFY(holdWhileSpeaking());
        QTRY_COMPARE_WITH_TIMEOUT(target.text(), transcript, 20000);
    }

    // The autostart entry is the user's before the first start too: one
    // that is off stays off, the first start's default giving way, one the
    // start may not read is left as it is, and a FIFO in its place is never
    // opened: the start goes on, says why, and ends on SIGTERM. A start held
    // up by it fails the wait, not the suite.
    void theUsersAutostartEntryWinsAtTheFirstStart_data()
    {
        QTest::addColumn<QByteArray>("entry"); // empty: a FIFO; "loop": a link loop
        const QByteArray head = "# mine\n[Desktop Entry]\nType=Application\nName=Dictation\nExec=orvinta\n";
        QTest::newRow("a FIFO") << QByteArray();
        QTest::newRow("hidden") << head + "Hidden=true\n";
        QTest::newRow("GNOME off") << head + "X-GNOME-Autostart-enabled=false\n";
        // One this start may not read: someone's decision, left as it is.
        QTest::newRow("a link loop") << QByteArray("loop");
    }
    void theUsersAutostartEntryWinsAtTheFirstStart()
    {
        QFETCH(QByteArray, entry);
        writeSettings({{"hasOnboarded", true}});
        installModel(true);
        QDir folder(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("autostart"));
        QVERIFY(folder.removeRecursively() && QDir().mkpath(folder.path()));
        auto tidy = qScopeGuard([&folder] { folder.removeRecursively(); });
        const QString path = folder.filePath("orvinta.desktop");
        std::optional<TestSupport::WatchedFifo> fifo;
        const bool loop = entry == "loop";
        if (entry.isEmpty()) {
            fifo.emplace(path);
            QVERIFY(fifo->made());
        } else if (loop) {
            QVERIFY(QFile::link(path + QStringLiteral(".other"), path));
            QVERIFY(QFile::link(path, path + QStringLiteral(".other")));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(entry);
        }

        App app;
        QVERIFY2(app.waitUntilArmed(), app.log().constData());
        // The first start's step ran: it is never taken again.
        QFile settings(settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("\"launchAtLoginDefaultApplied\": true"));
        if (fifo) {
            QVERIFY(!fifo->wasOpened());
            QVERIFY(fifo->intact());
            QVERIFY2(app.log().contains("is not a regular file, so it is not read"), app.log().constData());
        } else if (loop) {
            QVERIFY2(app.log().contains("cannot read the autostart entry"), app.log().constData());
            QVERIFY(QFileInfo(path).isSymLink());
            QCOMPARE(QFileInfo(path).symLinkTarget(), path + QStringLiteral(".other"));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), entry);
        }
        const QStringList left = loop ? QStringList{"orvinta.desktop", "orvinta.desktop.other"}
                                      : QStringList{"orvinta.desktop"};
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), left);
        app.process().terminate();
        QVERIFY(app.waitForEnd());
        QCOMPARE(app.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.process().exitCode(), 0);
    }

    // The user's speech in the private folder: recordings, chunks, texts.
    static QStringList speechFiles()
    {
        QStringList out;
        for (const QString &name : TestSupport::filesIn(AppPaths::temporaryDir()))
            if (AppPaths::isSpeechFileName(name))
                out << name;
        return out;
    }

    // Killed while transcribing, the app leaves none of the user's speech
    // behind in its private temporary folder (a recording it could not
    // transcribe in time is kept in the data folder, below); what an earlier
    // copy left is gone once the next one starts, and nothing else in the
    // folder is touched.
    void noSpeechOutlivesTheApp()
    {
        writeSettings({{"hasOnboarded", true}});
        installModel(true);
        const QDir folder(AppPaths::temporaryDir());
        const QStringList earlier = {QStringLiteral("orvinta-0F8FAD5B-D9CB-469F-A165-70867728950E.wav"),
                                     QStringLiteral("orvinta-0F8FAD5B-D9CB-469F-A165-70867728950E-chunk1.wav"),
                                     QStringLiteral("orvinta-0F8FAD5B-D9CB-469F-A165-70867728950E-chunk1.txt")};
        const QStringList notOurs = {QStringLiteral("orvinta-notes.wav"),
                                     QStringLiteral("other-0F8FAD5B-D9CB-469F-A165-70867728950E.wav")};
        for (const QString &name : earlier + notOurs) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        auto tidy = qScopeGuard([&] {
            for (const QString &name : notOurs)
                QFile::remove(folder.filePath(name));
        });
        // The warm-up's call transcribes; the dictation's call hangs, as a
        // long transcription would.
        const int warmup = m_whisper->calls() + 1;
        m_whisper->set(QString::number(warmup + 1) + QStringLiteral(".mode"), "hang");

        // While a copy of ours runs on another display of this user (another
        // desktop on the same machine), it may be recording into the same
        // folder: the start then leaves the earlier files be.
        const bool sharedFolder = AppInstance().otherDisplaysHaveCopies();
        App app;
        QVERIFY2(app.waitUntilArmed(), app.log().constData());
        // The warm-up may be transcribing its own clip by now.
        for (const QString &name : earlier) {
            QVERIFY2(QFile::exists(folder.filePath(name)) == sharedFolder, qPrintable(name));
            QFile::remove(folder.filePath(name));
        }
        for (const QString &name : notOurs)
            QVERIFY2(QFile::exists(folder.filePath(name)), qPrintable(name));
        QTRY_VERIFY_WITH_TIMEOUT(m_whisper->calls() == warmup && speechFiles().isEmpty(), 20000);

        QVERIFY(holdWhileSpeaking());
        QTRY_VERIFY_WITH_TIMEOUT(m_whisper->pid(warmup + 1) > 0, 20000);
        QVERIFY(!speechFiles().isEmpty());
        app.process().terminate();
        QVERIFY(app.waitForEnd());
        QCOMPARE(app.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(speechFiles(), QStringList());
        QTRY_VERIFY(!m_whisper->exists(warmup + 1));
    }

    // A second start on the same display, spelled otherwise or from an
    // environment without a runtime folder, finds the running copy and
    // leaves: only one copy ever types a dictation.
    void oneCopyWhateverTheDisplaysSpelling()
    {
        writeSettings({{"hasOnboarded", true}});
        installModel(true);
        App app;
        QVERIFY2(app.waitUntilArmed(), app.log().constData());
        const QString display = qEnvironmentVariable("DISPLAY");
        const QList<QPair<QString, QString>> starts = {
            {QStringLiteral("DISPLAY"), display + QStringLiteral(".0")},
            {QStringLiteral("DISPLAY"), QStringLiteral("unix") + display},
            {QStringLiteral("XDG_RUNTIME_DIR"), QString()},
            {QStringLiteral("TMPDIR"), m_dir.path()},
        };
        for (const auto &[name, value] : starts) {
            QProcess second;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            if (value.isEmpty())
                env.remove(name);
            else
                env.insert(name, value);
            second.setProcessEnvironment(env);
            second.start(QStringLiteral(ORVINTA_TEST_APP), {});
            QVERIFY(second.waitForFinished(30000));
            const QByteArray said = second.readAllStandardOutput().trimmed();
            QVERIFY2(said.startsWith("Orvinta is already running"), qPrintable(name + u'=' + value));
            QCOMPARE(second.exitCode(), 0);
        }
        QVERIFY(app.process().state() == QProcess::Running);
    }

    // The lock's folder refuses the lock file (a read-only mount only this
    // start sees) and no copy runs: the start says why and fails, instead of
    // claiming another copy.
    void aLockThatCannotBeTakenStopsTheStart()
    {
        writeSettings({{"hasOnboarded", true}});
        installModel(true);
        QVERIFY(AppPaths::ensurePrivateDir(AppInstance::lockDir()));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("unshare"),
                {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                 QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("mount -t tmpfs -o ro,mode=0700 orvinta-test \"$0\" && exec \"$1\""),
                 AppInstance::lockDir(), QStringLiteral(ORVINTA_TEST_APP)});
        QByteArray err;
        closeItsMessage(p, QStringLiteral("Orvinta cannot start"), &err);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(err.contains("Orvinta cannot start: cannot create the lock file " + AppInstance::lockDir().toUtf8()),
                 err.constData());
    }

    // No copy runs, and the lock's path holds what a crash or a hand left
    // there: a lock file nobody holds, whatever it says, or a link, is taken
    // over and the app runs; a folder, FIFO or socket there is named, on
    // screen in the interface language too, and each start fails instead of
    // claiming another copy.
    void aLockNoCopyHoldsBlocksNoStart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("language");
        QTest::newRow("empty") << QStringLiteral("empty") << QString();
        QTest::newRow("newlines only") << QStringLiteral("newlines") << QString();
        QTest::newRow("damaged") << QStringLiteral("damaged") << QString();
        QTest::newRow("a link") << QStringLiteral("link") << QString();
        QTest::newRow("a folder") << QStringLiteral("folder") << QString();
        QTest::newRow("a FIFO") << QStringLiteral("fifo") << QString();
        QTest::newRow("a socket, in German") << QStringLiteral("socket") << QStringLiteral("de");
    }
    void aLockNoCopyHoldsBlocksNoStart()
    {
        QFETCH(QString, kind);
        QFETCH(QString, language);
        writeSettings({{"hasOnboarded", true}});
        installModel(true);
        QVERIFY(AppPaths::ensurePrivateDir(AppInstance::lockDir()));
        // No copy of ours runs on this private display: whatever an earlier
        // one left at its lock's path goes first.
        const QString lock = AppInstance::defaultLockPath();
        const auto clear = [&lock] {
            QDir(lock).removeRecursively();
            QFile::remove(lock);
        };
        clear();
        QVERIFY(!QFileInfo(lock).isSymLink() && !QFileInfo::exists(lock));
        auto tidy = qScopeGuard(clear);
        const QMap<QString, QByteArray> contents = {
            {QStringLiteral("empty"), QByteArray()},
            {QStringLiteral("newlines"), QByteArray("\n\n")},
            {QStringLiteral("damaged"), QByteArray("\xff\xfe garbage\n")},
        };
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(lock));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        } else if (kind == QLatin1String("socket")) {
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(lock);
            QVERIFY(size_t(name.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            QCOMPARE(::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            ::close(socket);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nowhere")), lock));
        } else {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents.value(kind));
        }

        const QStringList blocking = {QStringLiteral("folder"), QStringLiteral("fifo"), QStringLiteral("socket")};
        if (!blocking.contains(kind)) {
            App app;
            QVERIFY2(app.waitUntilArmed(), app.log().constData());
            QVERIFY(!app.output().contains("already running"));
            QVERIFY(QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink());
            return;
        }
        const QByteArray said = kind == QLatin1String("folder")
                                    ? QByteArray(" is a folder")
                                    : QByteArray(" is not a file, and a lock file belongs there");
        const QString title = language.isEmpty() ? QStringLiteral("Orvinta cannot start")
                                                 : QStringLiteral("Orvinta kann nicht starten");
        for (int start = 0; start < 2; ++start) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            if (!language.isEmpty())
                env.insert(QStringLiteral("LANGUAGE"), language);
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(ORVINTA_TEST_APP), {});
            QByteArray err;
            closeItsMessage(p, title, &err);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(err.contains("Orvinta cannot start: " + QFile::encodeName(lock) + said), err.constData());
        }
        QVERIFY(QFileInfo::exists(lock) && !QFileInfo(lock).isFile());
    }

    // The window that says why a start cannot go on ends with the session:
    // a termination signal (the session's end, Ctrl+C in a terminal) closes
    // it and ends the start, as it ends a running copy.
    void theCannotStartWindowEndsOnASignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void theCannotStartWindowEndsOnASignal()
    {
        QFETCH(int, signal);
        QVERIFY(AppPaths::ensurePrivateDir(AppInstance::lockDir()));
        const QString lock = AppInstance::defaultLockPath();
        QFile::remove(lock);
        QVERIFY(QDir().mkpath(lock));
        auto tidy = qScopeGuard([&lock] { QDir(lock).removeRecursively(); });
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORVINTA_TEST_APP), {});
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !windowsOf(p.processId(), QStringLiteral("Orvinta cannot start")).isEmpty()
                       || p.state() == QProcess::NotRunning;
            },
            30000));
        QVERIFY(p.state() == QProcess::Running);
        QCOMPARE(::kill(pid_t(p.processId()), signal), 0);
        const bool ended = p.waitForFinished(10000);
        const QByteArray err = p.readAllStandardError();
        QVERIFY2(ended, err.constData());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 1, err.constData());
        QVERIFY2(err.contains("quitting on "), err.constData());
    }

    // A termination signal mid-text quits at once rather than after the
    // whole text is typed (about 45 s for this one): typing stops, the rest
    // goes to the clipboard, and the process ends through its event loop. A
    // session's end (SIGTERM, SIGHUP a moment later) or Ctrl+C twice ends it
    // the same way: a later signal never cuts the hand-over short. Where a
    // clipboard manager takes the rest, the clipboard holds it after the
    // exit; where none runs, it refuses or it does not answer, a private
    // file in the data folder does, and the next start says where, once. The
    // log says which. However the manager answers, the quit waits for it once
    // and within its bounds.
    void quittingWhileTypingStopsTheTyping_data()
    {
        QTest::addColumn<QList<int>>("sent"); // a negative one waits for the quit to begin
        QTest::addColumn<int>("manager");     // 0: none, 1: keeps, 2: refuses, 3: hangs
        QTest::addColumn<QString>("fate");
        const QString kept = QStringLiteral("left on the clipboard");
        const QString file = QStringLiteral("kept in the file ");
        QTest::newRow("SIGTERM") << QList<int>{SIGTERM} << 1 << kept;
        QTest::newRow("session end: SIGTERM, SIGHUP right after") << QList<int>{SIGTERM, SIGHUP} << 1 << kept;
        QTest::newRow("Ctrl+C twice") << QList<int>{SIGINT, -SIGINT} << 1 << kept;
        QTest::newRow("SIGHUP, no clipboard manager") << QList<int>{SIGHUP} << 0 << file;
        QTest::newRow("Ctrl+C twice, no clipboard manager") << QList<int>{SIGINT, -SIGINT} << 0 << file;
        QTest::newRow("SIGTERM, the manager refuses") << QList<int>{SIGTERM} << 2 << file;
        QTest::newRow("SIGTERM, the manager hangs") << QList<int>{SIGTERM} << 3 << file;
    }
    void quittingWhileTypingStopsTheTyping()
    {
        QFETCH(QList<int>, sent);
        QFETCH(int, manager);
        QFETCH(QString, fate);
        QString transcript;
        while (transcript.size() < 1450)
            transcript += QStringLiteral("Quitting while typing keeps the rest. ");
        transcript = transcript.trimmed();
        m_whisper->set(QStringLiteral("text"), transcript.toUtf8());
        writeSettings({{"hasOnboarded", true}});
        installModel(true);
        std::optional<TestSupport::ClipboardManager> keeper;
        if (manager > 0) {
            using Answer = TestSupport::ClipboardManager::Answer;
            keeper.emplace(manager == 1 ? Answer::Keeps : manager == 2 ? Answer::Refuses : Answer::Hangs);
            QVERIFY(keeper->start());
        }
        App app;
        QVERIFY2(app.waitUntilArmed(), app.log().constData());
        TextTarget target;
        QVERIFY(target.start());
        QVERIFY(holdWhileSpeaking());
        QTRY_VERIFY_WITH_TIMEOUT(target.text().size() >= 40, 20000);

        QElapsedTimer quitting;
        quitting.start();
        for (int signal : sent) {
            if (signal < 0) {
                signal = -signal;
                QVERIFY2(QTest::qWaitFor([&] { return app.log().contains("quitting on "); }, 10000),
                         app.log().constData());
            }
            QCOMPARE(::kill(pid_t(app.pid()), signal), 0);
        }
        QVERIFY(app.waitForEnd());
        const QByteArray log = app.log();
        // The quit's waits: 1 s for the typing to stop, 2 s for the clipboard
        // manager, 1 s for the keyboard; a manager that does not answer is
        // not waited for a second time (another 5 s).
        QVERIFY2(quitting.elapsed() < 6500, qPrintable(QString::number(quitting.elapsed())));
        QVERIFY2(app.process().exitStatus() == QProcess::NormalExit, log.constData());
        QCOMPARE(app.process().exitCode(), 0);
        const QRegularExpression left(QStringLiteral("quitting mid-text: (\\d+) characters not typed are (.*)"));
        const QRegularExpressionMatch match = left.match(QString::fromUtf8(log));
        QVERIFY2(match.hasMatch(), log.constData());
        QVERIFY2(match.captured(2).startsWith(fate), log.constData());
        const int untyped = match.captured(1).toInt();
        QVERIFY2(untyped > 0, log.constData());
        // What reached the window and what was left add up to the text.
        QTRY_COMPARE(target.text().size() + untyped, transcript.size());
        QVERIFY(transcript.startsWith(target.text()));
        // The app is gone: the clipboard holds the rest only where a manager kept it.
        const QString rest = transcript.mid(target.text().size());
        QCOMPARE(TestSupport::clipboardText(), manager == 1 ? rest : QString());
        if (manager == 1)
            return;
        // Else a file of the user's alone in the data folder does, named in
        // the log with the reason.
        const QRegularExpressionMatch named =
            QRegularExpression(QStringLiteral("kept in the file (.*): (no clipboard manager runs|the clipboard "
                                              "manager did not take a copy)"))
                .match(QString::fromUtf8(log));
        QVERIFY2(named.hasMatch(), log.constData());
        const QString file = named.captured(1);
        const std::optional<QByteArray> kept = privateDataFile(file);
        QVERIFY2(kept, qPrintable(file));
        QCOMPARE(QString::fromUtf8(*kept), rest);
        QVERIFY2(!log.contains(rest.right(40).toUtf8()), log.constData());
        // The next start says where, on the HUD, and once: the settings
        // keep the file's name only until then.
        keeper.reset();
        const auto mentioned = [] {
            QFile settings(settingsFile());
            return settings.open(QIODevice::ReadOnly) && settings.readAll().contains("untypedTextFile");
        };
        QVERIFY(mentioned());
        App next;
        QVERIFY2(next.waitUntilArmed(), next.log().constData());
        QTRY_VERIFY2(
            next.log().contains("telling where the last quit kept the text not typed: " + QFile::encodeName(file)),
            next.log().constData());
        QTRY_VERIFY_WITH_TIMEOUT(!windowsOf(next.pid(), QStringLiteral("Orvinta HUD")).isEmpty(), 10000);
        QTRY_VERIFY(!mentioned());
    }

    // The X server going away mid-text ends the app, since nothing can reach
    // a window any more; what was not typed goes to the private file first,
    // and the next start says where. What reached the window and what the
    // file holds make the whole text.
    void losingTheXServerMidTextKeepsTheRest()
    {
        QString transcript;
        while (transcript.size() < 1490)
            transcript += QStringLiteral("Losing the display keeps the rest. ");
        transcript = transcript.trimmed();
        m_whisper->set(QStringLiteral("text"), transcript.toUtf8());
        writeSettings({{"hasOnboarded", true}});
        installModel(true);
        PrivateDesktop desk;
        QVERIFY(desk.start());
        App app({}, {{QStringLiteral("DISPLAY"), desk.display()}});
        QVERIFY2(app.waitUntilArmed(), app.log().constData());
        TextTarget *target = desk.run([] {
            auto *made = new TextTarget;
            if (made->start())
                return made;
            delete made;
            return static_cast<TextTarget *>(nullptr);
        });
        QVERIFY(target);
        auto gone = qScopeGuard([&] {
            desk.run([target] {
                delete target;
                return true;
            });
        });
        QVERIFY(desk.run([this] { return holdWhileSpeaking(); }));
        QTRY_VERIFY_WITH_TIMEOUT(target->text().size() >= 40, 20000);

        desk.kill();
        QVERIFY(app.waitForEnd());
        const QByteArray log = app.log();
        QVERIFY2(app.process().exitStatus() == QProcess::NormalExit, log.constData());
        QCOMPARE(app.process().exitCode(), 1);
        const QRegularExpressionMatch kept =
            QRegularExpression(QStringLiteral("the X server is gone: (\\d+) characters not delivered are kept in the "
                                              "file (.*): the clipboard went with the X server"))
                .match(QString::fromUtf8(log));
        QVERIFY2(kept.hasMatch(), log.constData());
        const QString file = kept.captured(2);
        const std::optional<QByteArray> rest = privateDataFile(file);
        QVERIFY2(rest, qPrintable(file));
        const QString left = QString::fromUtf8(*rest);
        QCOMPARE(left.size(), kept.captured(1).toInt());
        const QString typed = target->text();
        QVERIFY(transcript.startsWith(typed));
        QVERIFY(transcript.endsWith(left));
        // Nothing is lost: a key the server took just before it went may
        // have reached the window without being confirmed, and is then in
        // both, never in neither.
        const qsizetype overlap = typed.size() + left.size() - transcript.size();
        QVERIFY2(
            overlap == 0 || overlap == 1,
            qPrintable(
                QStringLiteral("%1 typed, %2 kept, of %3").arg(typed.size()).arg(left.size()).arg(transcript.size())));

        App next;
        QVERIFY2(next.waitUntilArmed(), next.log().constData());
        QTRY_VERIFY2(
            next.log().contains("telling where the last quit kept the text not typed: " + QFile::encodeName(file)),
            next.log().constData());
    }

    // A quit right after the release (the session ending, a logout), or
    // while the key is still held, finishes the dictation as far as its text
    // within a few seconds, and keeps that text where a quit keeps what it
    // did not type: on the clipboard where a manager keeps it, else in a
    // private file that the next start names. Nothing is typed. A transcriber
    // slower than that leaves the recording in the data folder, and the next
    // start says where.
    void quittingRightAfterSpeakingKeepsTheDictation_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<QByteArray>("delay"); // how long the transcriber takes, in seconds
        QTest::addColumn<bool>("manager");
        QTest::addColumn<QString>("kept"); // "clipboard", "file" or "recording"
        QTest::newRow("SIGTERM after the release, no clipboard manager")
            << false << QByteArray("1") << false << QStringLiteral("file");
        QTest::newRow("SIGTERM after the release, a clipboard manager")
            << false << QByteArray("1") << true << QStringLiteral("clipboard");
        QTest::newRow("SIGTERM while the key is held") << true << QByteArray() << false << QStringLiteral("file");
        QTest::newRow("the transcriber outlasts the wait")
            << false << QByteArray("30") << false << QStringLiteral("recording");
    }
    void quittingRightAfterSpeakingKeepsTheDictation()
    {
        QFETCH(bool, held);
        QFETCH(QByteArray, delay);
        QFETCH(bool, manager);
        QFETCH(QString, kept);
        const QString transcript = QStringLiteral("Kept although the session ended.");
        m_whisper->set(QStringLiteral("text"), transcript.toUtf8());
        writeSettings({{"hasOnboarded", true}});
        installModel(true);
        std::optional<TestSupport::ClipboardManager> keeper;
        if (manager) {
            keeper.emplace();
            QVERIFY(keeper->start());
        }
        const int warmup = m_whisper->calls() + 1;
        if (!delay.isEmpty())
            m_whisper->set(QString::number(warmup + 1) + QStringLiteral(".delay"), delay);
        App app;
        QVERIFY2(app.waitUntilArmed(), app.log().constData());
        QTRY_VERIFY_WITH_TIMEOUT(m_whisper->calls() == warmup, 20000);
        TextTarget target;
        QVERIFY(target.start());

        QVERIFY(TestSupport::xtestKey("Super_R", true));
        QProcess play;
        play.start(QStringLiteral("paplay"), {QStringLiteral("--device=virtmic_sink"), m_speech});
        QVERIFY(QTest::qWaitFor([&] { return play.state() == QProcess::NotRunning; }, 60000));
        if (!held) {
            QVERIFY(TestSupport::xtestKey("Super_R", false));
            // The session ends a moment after the release.
            QTest::qWait(200);
        }
        QCOMPARE(::kill(pid_t(app.pid()), SIGTERM), 0);
        if (held)
            QVERIFY(TestSupport::xtestKey("Super_R", false));
        QVERIFY(app.waitForEnd());
        const QByteArray log = app.log();
        QVERIFY2(app.process().exitStatus() == QProcess::NormalExit, log.constData());
        QCOMPARE(app.process().exitCode(), 0);
        QCOMPARE(target.text(), QString());
        QCOMPARE(m_whisper->calls(), warmup + 1);

        QString file;
        QByteArray told;
        if (kept == QLatin1String("recording")) {
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("its recording is kept in the file (.*)\n"))
                    .match(QString::fromUtf8(log));
            QVERIFY2(match.hasMatch(), log.constData());
            file = match.captured(1).trimmed();
            QVERIFY2(QFileInfo(file).fileName().startsWith(QStringLiteral("unfinished-recording-")), qPrintable(file));
            const std::optional<QByteArray> wav = privateDataFile(file);
            QVERIFY2(wav, qPrintable(file));
            QVERIFY(wav->startsWith("RIFF"));
            QVERIFY(wav->size() > 16000);
            told = "telling where the last quit kept a recording not transcribed: ";
        } else {
            const QString said =
                QStringLiteral("quitting as a dictation ended: its text, %1 characters, is ").arg(transcript.size());
            if (kept == QLatin1String("clipboard")) {
                QVERIFY2(log.contains((said + QStringLiteral("left on the clipboard")).toUtf8()), log.constData());
                QCOMPARE(TestSupport::clipboardText(), transcript);
                return;
            }
            const QRegularExpressionMatch match =
                QRegularExpression(QRegularExpression::escape(said)
                                   + QStringLiteral("kept in the file (.*): no clipboard manager runs"))
                    .match(QString::fromUtf8(log));
            QVERIFY2(match.hasMatch(), log.constData());
            file = match.captured(1);
            const std::optional<QByteArray> text = privateDataFile(file);
            QVERIFY2(text, qPrintable(file));
            QCOMPARE(QString::fromUtf8(*text), transcript);
            told = "telling where the last quit kept the text not typed: ";
        }
        QVERIFY2(!log.contains(transcript.toUtf8()), log.constData());

        App next;
        QVERIFY2(next.waitUntilArmed(), next.log().constData());
        QTRY_VERIFY2(next.log().contains(told + QFile::encodeName(file)), next.log().constData());
        QTRY_VERIFY_WITH_TIMEOUT(!windowsOf(next.pid(), QStringLiteral("Orvinta HUD")).isEmpty(), 10000);
    }

    // Without the model the guide opens, with a task-bar entry only for a
    // user who has not finished it.
    void guideOpensWithoutTheModel_data()
    {
        QTest::addColumn<bool>("onboarded");
        QTest::newRow("new user") << false;
        QTest::newRow("onboarded, model removed") << true;
    }
    void guideOpensWithoutTheModel()
    {
        QFETCH(bool, onboarded);
        writeSettings({{"hasOnboarded", onboarded}});
        installModel(false);
        App app;
        QVERIFY2(app.waitUntilArmed(), app.log().constData());
        QStringList windows;
        QVERIFY(QTest::qWaitFor(
            [&] {
                windows = windowsOf(app.pid(), QStringLiteral("Welcome to Orvinta"));
                return !windows.isEmpty();
            },
            15000));
        QTRY_COMPARE_WITH_TIMEOUT(listedInTaskBar(windows.first()), !onboarded, 5000);
    }

    // With no X display the app says so in one line and exits 1.
    void needsAnX11Session_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("no DISPLAY") << QString();
        QTest::newRow("no server there") << QStringLiteral(":4711");
    }
    void needsAnX11Session()
    {
        QFETCH(QString, display);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORVINTA_TEST_APP), {});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        const QList<QByteArray> lines = p.readAllStandardError().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains("needs an X11 session"), lines.first().constData());
    }
};

ORVINTA_TEST_MAIN(OrvintaDesktopTest)
#include "desk_orvinta.moc"
