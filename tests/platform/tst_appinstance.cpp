/*
 * Tests the single-copy lock and restart logic: start-argument parsing with its relaunch marker,
 * taking, waiting for and releasing the lock file, asking the copy that holds it over a socket
 * found from the lock path, deriving one lock path per user and display, reporting why a lock
 * cannot be taken, taking over abandoned locks, and relaunching. Within each test, the order
 * matters: a copy calls acquire before listen, and a later copy asks by the same lock path. Lock
 * files go in temporary folders, so the tests need no running app.
 */
#include "TestSupport.h"

#include "platform/AppInstance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent>
#include <QtTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// m_dir lives as long as the test object, so files from earlier tests stay in it; each test that
// uses it picks its own file names.
class AppInstanceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A stand-in for our program: writes its arguments, one a line, to `out`.
    QString fakeProgram(const QString &out)
    {
        // Quotes, a dollar sign, spaces and an apostrophe in the folder and file names make the
        // relaunch test pass only if the path reaches the program intact.
        const QString folder = m_dir.filePath(QStringLiteral("my \"odd\" $dir"));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/orvinta it's");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // The script writes to a .tmp file and then renames it, so the output file appears only
        // when complete; the relaunch test waits for it to exist and then reads it, and could
        // otherwise read half a list.
        file.write(
            QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp'\nmv '%1.tmp' '%1'\n")
                .arg(out)
                .toUtf8());
        file.close();
        // Owner-only rights with the execute bit; without it the relaunch could not run the
        // script. An empty path is returned if the file could not be written.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private slots:
    // argv[0] is never part of the arguments, and the marker is removed wherever it is read. For
    // "relaunched", argv {"orvinta", "--relaunched-from=4242", "-v"} gives arguments {"-v"} and
    // 4242.
    void parse_data()
    {
        QTest::addColumn<QStringList>("argv");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<qint64>("from");
        QTest::newRow("plain start") << QStringList{"orvinta", "-v"} << QStringList{"-v"} << qint64(0);
        QTest::newRow("relaunched") << QStringList{"orvinta", "--relaunched-from=4242", "-v"} << QStringList{"-v"}
                                    << qint64(4242);
        // An unreadable marker is still dropped, and reads as 0 here because value_or turns an
        // empty relaunchedFrom into 0.
        QTest::newRow("unreadable marker")
            << QStringList{"orvinta", "--relaunched-from=x"} << QStringList{} << qint64(0);
    }
    void parse()
    {
        QFETCH(QStringList, argv);
        QFETCH(QStringList, arguments);
        QFETCH(qint64, from);
        // The executable comes from the path passed in, not from argv[0].
        const AppInstance::Start start = AppInstance::Start::parse(argv, QStringLiteral("/usr/lib/orvinta/orvinta"));
        QCOMPARE(start.executable, QStringLiteral("/usr/lib/orvinta/orvinta"));
        QCOMPARE(start.arguments, arguments);
        QCOMPARE(start.relaunchedFrom.value_or(0), from);
    }

    // The first copy is held by pointer so that reset releases the lock midway; the second copy
    // then calls acquire again on the same object, which must succeed after an earlier refusal.
    void oneCopyHoldsTheLock()
    {
        const QString path = m_dir.filePath(QStringLiteral("instance.lock"));
        auto first = std::make_unique<AppInstance>(path);
        QCOMPARE(first->acquire(), AppInstance::Outcome::Taken);
        AppInstance second(path);
        QCOMPARE(second.acquire(), AppInstance::Outcome::HeldByAnotherCopy);
        // A lock held by another copy is no failure, so it gives no reason text; only Unavailable
        // carries one.
        QCOMPARE(second.unavailableReason(), QString());
        first.reset();
        QCOMPARE(second.acquire(), AppInstance::Outcome::Taken);
    }

    // A relaunched copy waits until the old one lets go.
    void relaunchedCopyWaitsForTheOldOne()
    {
        const QString path = m_dir.filePath(QStringLiteral("wait.lock"));
        auto old = std::make_unique<AppInstance>(path);
        QCOMPARE(old->acquire(), AppInstance::Outcome::Taken);
        // Held all along: the copy waits as long as it was told, then names the holder.
        QElapsedTimer waited;
        waited.start();
        // The timeout is in milliseconds; the elapsed check shows the full 50 were waited before
        // giving up. The temporary copy is destroyed at the end of the statement.
        QCOMPARE(AppInstance(path).acquire(50), AppInstance::Outcome::HeldByAnotherCopy);
        QVERIFY(waited.elapsed() >= 50);
        // Let go meanwhile: the copy takes it.
        QFuture<bool> waiting = QtConcurrent::run([path] {
            AppInstance relaunched(path);
            return relaunched.acquire(AppInstance::relaunchWaitMs) == AppInstance::Outcome::Taken;
        });
        old.reset();
        QTRY_VERIFY(waiting.isFinished());
        QVERIFY(waiting.result());
    }

    // A later start reaches the copy that holds the lock, as often as it asks.
    void laterStartsReachTheRunningCopy()
    {
        const QString path = m_dir.filePath(QStringLiteral("door.lock"));
        AppInstance running(path);
        QCOMPARE(running.acquire(), AppInstance::Outcome::Taken);
        QStringList heard;
        // The callback gets each request's text; listen is only called once the lock is taken.
        QVERIFY(running.listen([&heard](const QString &request) { heard << request; }));
        for (int start = 0; start < 2; ++start) {
            // Two rounds show the listener still answers after its first request. The asking side
            // runs on another thread while QTRY_VERIFY keeps this thread's event loop turning, so
            // the listening side here can be served while ask blocks for up to 5000 ms.
            QFuture<bool> asked = QtConcurrent::run([path] {
                AppInstance later(path);
                return later.acquire() == AppInstance::Outcome::HeldByAnotherCopy
                       && AppInstance::ask(AppInstance::showSettingsRequest, 5000, path);
            });
            QTRY_VERIFY(asked.isFinished());
            QVERIFY(asked.result());
        }
        QCOMPARE(heard, (QStringList{AppInstance::showSettingsRequest, AppInstance::showSettingsRequest}));
    }

    void nobodyToAsk()
    {
        // With no lock and no listener at that path, ask reports failure within its 1000 ms rather
        // than succeeding.
        QVERIFY(!AppInstance::ask(AppInstance::showSettingsRequest, 1000, m_dir.filePath(QStringLiteral("none.lock"))));
    }

    // Every spelling of one X display names the same display; other numbers
    // and other hosts are other displays.
    void displayKeys_data()
    {
        // The key drops the screen number, leading zeros, surrounding spaces and any transport
        // prefix, folds every local host spelling to an empty host and lower-cases other hosts.
        // For example, "unix/:1.0" loses "unix/" and ".0" to give ":1", and "Box.example:1.0"
        // gives "box.example:1". Strings without a readable number come back unchanged.
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("key");
        // The machine's own name counts as local, so this row is built at run time.
        const QString own = QSysInfo::machineHostName();
        QTest::newRow("plain") << ":1"
                               << ":1";
        QTest::newRow("screen") << ":1.0"
                                << ":1";
        QTest::newRow("other screen") << ":1.2"
                                      << ":1";
        QTest::newRow("unix host") << "unix:1"
                                   << ":1";
        QTest::newRow("transport") << "unix/:1.0"
                                   << ":1";
        QTest::newRow("localhost") << "localhost:1.0"
                                   << ":1";
        QTest::newRow("loopback") << "127.0.0.1:1"
                                  << ":1";
        QTest::newRow("own name") << own + ":1"
                                  << ":1";
        QTest::newRow("leading zero") << ":01"
                                      << ":1";
        QTest::newRow("spaces") << " :1 "
                                << ":1";
        QTest::newRow("other display") << ":10.0"
                                       << ":10";
        QTest::newRow("other host") << "Box.example:1.0"
                                    << "box.example:1";
        QTest::newRow("transport to other host") << "tcp/box:1"
                                                 << "box:1";
        QTest::newRow("unreadable") << "nonsense"
                                    << "nonsense";
        QTest::newRow("no number") << "box:"
                                   << "box:";
    }
    void displayKeys()
    {
        QFETCH(QString, display);
        QFETCH(QString, key);
        QCOMPARE(AppInstance::displayKey(display), key);
    }

    // The lock is found by every copy of this user on that display, whatever
    // its environment says of runtime and temporary folders.
    void oneLockPerUserAndDisplay()
    {
        const QStringList names = {QStringLiteral("DISPLAY"), QStringLiteral("XDG_RUNTIME_DIR"),
                                   QStringLiteral("TMPDIR")};
        // The test changes the process environment, so the three variables are saved here, whether
        // set or not, and put back by the guard.
        QMap<QString, std::optional<QByteArray>> saved;
        for (const QString &name : names)
            saved[name] = qEnvironmentVariableIsSet(qPrintable(name))
                              ? std::optional<QByteArray>(qgetenv(qPrintable(name)))
                              : std::nullopt;
        // The guard also runs when a failed QVERIFY returns early, so later tests see the original
        // environment.
        auto restore = qScopeGuard([&] {
            for (auto it = saved.begin(); it != saved.end(); ++it) {
                if (it.value())
                    qputenv(qPrintable(it.key()), *it.value());
                else
                    qunsetenv(qPrintable(it.key()));
            }
        });
        struct Environment {
            const char *display;
            // An empty string differs from null: it sets the variable to an empty value, as in the
            // last row.
            const char *runtime; // null: unset
            const char *tmpdir;
        };
        const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        // runtimeDir must outlive the table, whose pointers refer to its bytes.
        const QByteArray runtimeDir = QFile::encodeName(runtime);
        // All five rows name display 7, with the runtime folder set, unset or empty, and TMPDIR
        // sometimes pointing at it; every row must give the same path, inside lockDir and not
        // under the runtime folder.
        const Environment environments[] = {
            {":7", runtimeDir.constData(), nullptr},
            {":7.0", runtimeDir.constData(), nullptr},
            {":7", nullptr, nullptr},
            {"unix:7.1", nullptr, runtimeDir.constData()},
            {"localhost:7", "", nullptr},
        };
        QStringList paths;
        for (const Environment &e : environments) {
            qputenv("DISPLAY", e.display);
            if (e.runtime)
                qputenv("XDG_RUNTIME_DIR", e.runtime);
            else
                qunsetenv("XDG_RUNTIME_DIR");
            if (e.tmpdir)
                qputenv("TMPDIR", e.tmpdir);
            else
                qunsetenv("TMPDIR");
            paths << AppInstance::defaultLockPath();
        }
        paths.removeDuplicates();
        QCOMPARE(paths.size(), 1);
        QCOMPARE(QFileInfo(paths.first()).absolutePath(), AppInstance::lockDir());
        QVERIFY(!paths.first().startsWith(runtime));
        // Display 8 must give another path, so the display really is part of the lock's name.
        qputenv("DISPLAY", ":8");
        QVERIFY(AppInstance::defaultLockPath() != paths.first());
    }

    // A lock that cannot be taken is no other copy: the outcome says so and
    // why, whether the folder cannot be made or is not this user's own.
    void aLockThatCannotBeTakenSaysWhy()
    {
        // In "a file/locks", the parent is a regular file, so the folder cannot be made; "a link"
        // is a symbolic link standing where the folder should be, rejected even though it leads to
        // a usable folder.
        QFile file(m_dir.filePath(QStringLiteral("a file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QFile::link(m_dir.path(), m_dir.filePath(QStringLiteral("a link"))));
        for (const QString &folder : {QStringLiteral("a file/locks"), QStringLiteral("a link")}) {
            AppInstance instance(m_dir.filePath(folder + QStringLiteral("/instance.lock")));
            QCOMPARE(instance.acquire(), AppInstance::Outcome::Unavailable);
            QVERIFY2(instance.unavailableReason().contains(m_dir.filePath(folder)),
                     qPrintable(instance.unavailableReason()));
            QCOMPARE(instance.blocked().kind, AppInstance::Blocked::Kind::FolderUnusable);
            // The blocked path is the folder at fault, not the lock file inside it.
            QCOMPARE(instance.blocked().path, m_dir.filePath(folder));
        }
    }

    // A copy that crashed left its lock and its socket behind: the next start
    // takes both over at once.
    void aCrashedCopyBlocksNothing()
    {
        const QString path = m_dir.filePath(QStringLiteral("crashed.lock"));
        // Running "true" to its end gives the id of a process that is no longer running.
        QProcess gone;
        gone.start(QStringLiteral("true"), {});
        QVERIFY(gone.waitForStarted(10000));
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished(10000));
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // Every other line matches this machine and boot, so only the dead process id tells that
        // nobody holds the lock.
        lock.write(QByteArray::number(pid) + "\norvinta\n" + QSysInfo::machineHostName().toUtf8() + "\n"
                   + QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n");
        lock.close();
        // The socket's file sits beside the lock, named after it.
        QFile socket(m_dir.filePath(QStringLiteral("crashed.socket")));
        QVERIFY(socket.open(QIODevice::WriteOnly));
        socket.close();

        // The empty file where the socket belongs must not stop listen; the request then reaching
        // the callback exactly once shows the new listener is the one answering.
        AppInstance next(path);
        QCOMPARE(next.acquire(), AppInstance::Outcome::Taken);
        int heard = 0;
        QVERIFY(next.listen([&heard](const QString &) { ++heard; }));
        QFuture<bool> asked = QtConcurrent::run([path] { return AppInstance::ask(QStringLiteral("x"), 5000, path); });
        QTRY_VERIFY(asked.isFinished());
        QVERIFY(asked.result());
        QCOMPARE(heard, 1);
    }

    // Only a live process holding the lock is another copy. A lock file
    // nobody holds is taken over whatever it says (a crashed copy's id, the
    // id of a process that is alive but not holding it, nothing at all,
    // damage), and so is a link in its place; what a link points to is left
    // alone.
    void aLockNobodyHoldsIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("link");
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("newlines only") << QByteArray("\n\n\n") << QString();
        // Bytes that are not valid UTF-8, followed by a stray number on a second line.
        QTest::newRow("damaged") << QByteArray("\x01\xff\xfe not a lock\n42") << QString();
        // This process's own id and identity: alive, yet holding no lock on this file.
        QTest::newRow("a live process that holds nothing")
            << QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                   + QCoreApplication::applicationName().toUtf8() + '\n' + host + '\n' + QSysInfo::machineUniqueId()
                   + '\n' + QSysInfo::bootUniqueId() + '\n'
            << QString();
        QTest::newRow("a link to a file") << QByteArray("the user's own file\n") << QStringLiteral("file");
        QTest::newRow("a link to nowhere") << QByteArray() << QStringLiteral("nowhere");
    }
    void aLockNobodyHoldsIsTakenOver()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, link);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("instance.lock"));
        const QString target = dir.filePath(QStringLiteral("elsewhere"));
        const auto write = [](const QString &file, const QByteArray &bytes) {
            QFile out(file);
            return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
        };
        // In link rows the lock path is a symbolic link to target; for "nowhere" the target is
        // never made, so the link leads nowhere.
        if (link.isEmpty()) {
            QVERIFY(write(path, contents));
        } else {
            if (link == QLatin1String("file"))
                QVERIFY(write(target, contents));
            QVERIFY(QFile::link(target, path));
        }

        auto first = std::make_unique<AppInstance>(path);
        QCOMPARE(first->acquire(), AppInstance::Outcome::Taken);
        QCOMPARE(first->unavailableReason(), QString());
        // Taking over replaces the link with a regular file; the file it led to keeps its bytes,
        // and nothing is created at a missing target.
        QVERIFY(!QFileInfo(path).isSymLink());
        QVERIFY(QFileInfo(path).isFile());
        if (link == QLatin1String("file")) {
            QFile kept(target);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), contents);
        } else {
            QVERIFY(!QFileInfo::exists(target));
        }
        // Held by a live copy, the lock is that copy's whatever its file
        // says, emptied or damaged.
        QVERIFY(write(path, contents));
        QCOMPARE(AppInstance(path).acquire(), AppInstance::Outcome::HeldByAnotherCopy);
        // A copy that lets go leaves nothing behind.
        first.reset();
        // Releasing removes the lock file, and after that a fresh copy takes the lock again.
        QVERIFY(!QFileInfo(path).isSymLink() && !QFileInfo::exists(path));
        QCOMPARE(AppInstance(path).acquire(), AppInstance::Outcome::Taken);
    }

    // What stands where the lock file belongs is no file: the start says
    // what and where instead of claiming another copy, and leaves it be.
    void aLockPathThatIsNoFileSaysWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        // The "said" column is text that the reason must contain.
        QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("is a folder");
        QTest::newRow("a named pipe") << QStringLiteral("pipe") << QStringLiteral("is not a file");
        QTest::newRow("a socket") << QStringLiteral("socket") << QStringLiteral("is not a file");
    }
    void aLockPathThatIsNoFileSaysWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("instance.lock"));
        if (kind == QLatin1String("folder")) {
            // A file inside the folder checks later that the folder is left as it was, contents
            // and all.
            QVERIFY(QDir().mkpath(path));
            QFile inside(QDir(path).filePath(QStringLiteral("kept")));
            QVERIFY(inside.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            // Bound and closed: the socket's file stays.
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(path);
            QVERIFY(size_t(name.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            QCOMPARE(::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            ::close(socket);
        }
        // Two starts in a row show that the first leaves the thing in place, so the second meets
        // the same obstacle and says the same.
        for (int start = 0; start < 2; ++start) {
            AppInstance instance(path);
            QCOMPARE(instance.acquire(), AppInstance::Outcome::Unavailable);
            QVERIFY2(instance.unavailableReason().contains(path), qPrintable(instance.unavailableReason()));
            QVERIFY2(instance.unavailableReason().contains(said), qPrintable(instance.unavailableReason()));
            // What the message on screen names.
            QCOMPARE(instance.blocked().kind, AppInstance::Blocked::Kind::NotAFile);
            QCOMPARE(instance.blocked().path, path);
        }
        // Afterwards the thing is still there and still not a regular file.
        if (kind == QLatin1String("folder"))
            QVERIFY(QFile::exists(QDir(path).filePath(QStringLiteral("kept"))));
        else
            QVERIFY(!QFileInfo(path).isFile() && QFileInfo::exists(path));
    }

    void relaunchStartsTheProgramThenQuits()
    {
        const QString out = m_dir.filePath(QStringLiteral("args.txt"));
        AppInstance::Start start;
        start.executable = fakeProgram(out);
        // "two words" must arrive as one argument, one line in the output.
        start.arguments = {QStringLiteral("--flag"), QStringLiteral("two words")};
        bool quit = false;
        // relaunch returns true once the program has started, and the quit callback is not called
        // before relaunch returns.
        QVERIFY(AppInstance::relaunch(start, [&quit] { quit = true; }));
        QVERIFY(!quit);
        QTRY_VERIFY(quit);
        QTRY_VERIFY(QFile::exists(out));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // The marker goes last with this process's id, in the form Start::parse reads back as
        // relaunchedFrom.
        QCOMPARE(lines, (QStringList{"--flag", "two words",
                                     "--relaunched-from=" + QString::number(QCoreApplication::applicationPid())}));
    }

    void aProgramThatCannotStartKeepsTheAppRunning()
    {
        AppInstance::Start start;
        // The "missing" folder does not exist, so the program cannot start and relaunch returns
        // false.
        start.executable = m_dir.filePath(QStringLiteral("missing/orvinta"));
        bool quit = false;
        QVERIFY(!AppInstance::relaunch(start, [&quit] { quit = true; }));
        // A quit would come quitDelayMs after the start: before a timer of
        // the same delay started after it.
        bool later = false;
        QTimer::singleShot(AppInstance::quitDelayMs, Qt::PreciseTimer, qApp, [&later] { later = true; });
        QVERIFY(TestSupport::waitUntil([&later] { return later; }));
        QVERIFY(!quit);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this file.
ORVINTA_TEST_MAIN(AppInstanceTest)
#include "tst_appinstance.moc"
