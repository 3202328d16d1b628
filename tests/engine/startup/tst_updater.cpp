#include "TestSupport.h"

#include "core/StringCatalog.h"
#include "engine/startup/Updater.h"
#include "platform/fake/FakeDesktopPrograms.h"
#include "platform/linux/LinuxDesktopPrograms.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

namespace {

// Which tools the PATH holds, which of them start, what was started, and
// the notices of an updater of version 1.2.3 over them.
struct Desktop {
    std::shared_ptr<FakeDesktopPrograms> programs = std::make_shared<FakeDesktopPrograms>();
    QStringList notices;
    // How each notice shows: its tone and how long.
    QList<std::pair<NoticeDisplay::Tone, double>> looks;

    Desktop(const QStringList &onPath, const QStringList &failing, const QStringList &desktops, bool packaged)
    {
        programs->onPath = onPath;
        programs->failing = failing;
        programs->desktops = desktops;
        programs->packaged = packaged;
    }

    std::unique_ptr<Updater> updater()
    {
        auto updater = std::make_unique<Updater>(programs, QStringLiteral("1.2.3"));
        QObject::connect(updater.get(), &Updater::notice,
                         [this](const QString &text, NoticeDisplay::Tone tone, double seconds) {
                             notices << text;
                             looks << std::pair(tone, seconds);
                         });
        return updater;
    }
    QStringList started() const { return programs->started(); }

    // Checks for updates and waits for what the user sees of it.
    bool check(Updater &updater)
    {
        const qsizetype before = started().size() + notices.size();
        updater.checkForUpdates();
        return QTest::qWaitFor([&] { return started().size() + notices.size() > before; }, 5000);
    }
};

// The desktop's real programs, for a copy a package owns.
struct PackagedCopy final : LinuxDesktopPrograms {
    PackagedCopy() : LinuxDesktopPrograms(QCoreApplication::applicationFilePath()) {}
    bool runningCopyPackaged() override { return true; }
};

} // namespace

class UpdaterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StringCatalog::install(); }

    void checkGoesToTheDesktopsTool_data()
    {
        QTest::addColumn<QStringList>("onPath");
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QStringList>("desktops");
        QTest::addColumn<QString>("started"); // empty: the notice shows
        const QString gnome = QStringLiteral("/usr/bin/gnome-software --mode=updates");
        const QString discover = QStringLiteral("/usr/bin/plasma-discover --mode Update");
        const QStringList both = {"gnome-software", "plasma-discover"};
        QTest::newRow("no tool") << QStringList{} << QStringList{} << QStringList{"GNOME"} << QString();
        QTest::newRow("GNOME Software") << QStringList{"gnome-software"} << QStringList{} << QStringList{} << gnome;
        QTest::newRow("Discover") << QStringList{"plasma-discover"} << QStringList{} << QStringList{"XFCE"} << discover;
        QTest::newRow("both, on GNOME") << both << QStringList{} << QStringList{"ubuntu", "GNOME"} << gnome;
        QTest::newRow("both, on Plasma") << both << QStringList{} << QStringList{"KDE"} << discover;
        QTest::newRow("both, elsewhere") << both << QStringList{} << QStringList{} << gnome;
        QTest::newRow("first does not start") << both << QStringList{"gnome-software"} << QStringList{} << discover;
        QTest::newRow("none starts") << both << both << QStringList{} << QString();
    }
    void checkGoesToTheDesktopsTool()
    {
        QFETCH(QStringList, onPath);
        QFETCH(QStringList, failing);
        QFETCH(QStringList, desktops);
        QFETCH(QString, started);
        Desktop desktop(onPath, failing, desktops, true);
        const std::unique_ptr<Updater> updater = desktop.updater();
        QVERIFY(desktop.check(*updater));
        if (started.isEmpty()) {
            QCOMPARE(desktop.started(), QStringList());
            QCOMPARE(desktop.notices, QStringList{QStringLiteral("Orvinta 1.2.3 came from a package: update it with "
                                                                 "your package manager.")});
        } else {
            QCOMPARE(desktop.started(), QStringList{started});
            QCOMPARE(desktop.notices, QStringList());
        }
    }

    // A copy no package owns (built from source, or installed with cmake) is
    // never handed to a software tool, which could not list it: the notice
    // names the version running and how such a copy is updated. The owner
    // is asked once.
    void aSourceBuildSaysHowItIsUpdated()
    {
        Desktop desktop({"gnome-software", "plasma-discover"}, {}, {"GNOME"}, false);
        const std::unique_ptr<Updater> updater = desktop.updater();
        QVERIFY(desktop.check(*updater));
        QVERIFY(desktop.check(*updater));
        QCOMPARE(desktop.started(), QStringList());
        const QString text = QStringLiteral(
            "Orvinta 1.2.3 is built from source: to update, get the new source and run scripts/run.sh again.");
        QCOMPARE(desktop.notices, (QStringList{text, text}));
        // Information, up long enough to read the command.
        const std::pair look{NoticeDisplay::Tone::Info, Updater::noticeSeconds};
        QCOMPARE(desktop.looks, (QList{look, look}));
        QCOMPARE(desktop.programs->packageQueries(), 1);
        QCOMPARE(Updater::runningVersion(), QStringLiteral(ORVINTA_PROJECT_VERSION));
    }

    // The package managers may take seconds to answer: the check returns at
    // once, the GUI thread goes on meanwhile, and the answer reaches the
    // user when it comes. Checks while it is asked add nothing.
    void theOwnerIsAskedOffTheGuiThread()
    {
        Desktop desktop({"gnome-software"}, {}, {}, true);
        QSemaphore answer;
        std::atomic<QThread *> askedOn = nullptr;
        desktop.programs->beforePackagedAnswer = [&] {
            askedOn = QThread::currentThread();
            // Waiting here on the GUI thread would hold it for the whole time.
            answer.tryAcquire(1, 5000);
        };
        const std::unique_ptr<Updater> owned = desktop.updater();
        Updater &updater = *owned;
        updater.checkForUpdates();
        QCOMPARE(desktop.started(), QStringList());
        QTRY_VERIFY(askedOn.load() != nullptr);
        QVERIFY(askedOn.load() != QThread::currentThread());
        updater.checkForUpdates();
        QCoreApplication::processEvents();
        QCOMPARE(desktop.started(), QStringList());

        answer.release();
        const QString gnome = QStringLiteral("/usr/bin/gnome-software --mode=updates");
        QTRY_COMPARE(desktop.started(), QStringList{gnome});
        QVERIFY(desktop.check(updater));
        QCOMPARE(desktop.started(), (QStringList{gnome, gnome}));
        QCOMPARE(desktop.notices, QStringList());
        QCOMPARE(desktop.programs->packageQueries(), 1);
    }

    // The package manager is asked about the real file: a file a package
    // installed is owned, this test's own executable is not.
    void packageOwnershipComesFromThePackageManager()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dpkg-query")).isEmpty())
            QSKIP("needs Debian's dpkg-query");
        QVERIFY(LinuxDesktopPrograms::ownedByPackageManager(QStringLiteral("/usr/bin/dpkg-query")));
        QVERIFY(!LinuxDesktopPrograms::ownedByPackageManager(QCoreApplication::applicationFilePath()));
        // A path with a glob character is one path, not a pattern.
        QVERIFY(!LinuxDesktopPrograms::ownedByPackageManager(QStringLiteral("/usr/bin/dpkg-quer?")));
    }

    // The real start: a tool on PATH runs detached with its arguments as
    // they are, no shell in between.
    void startsTheToolFromPath()
    {
        QTemporaryDir bin;
        const QString out = bin.filePath(QStringLiteral("args"));
        const QString tool = bin.filePath(QStringLiteral("gnome-software"));
        QFile script(tool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.tmp'\nmv '%1.tmp' '%1'\n").arg(out).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // The later tests find their tools on the PATH as it was, also
        // after a failure here.
        const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        QStringList notices;
        Updater updater(std::make_shared<PackagedCopy>());
        connect(&updater, &Updater::notice, [&](const QString &text) { notices << text; });
        updater.checkForUpdates();
        QTRY_VERIFY(QFile::exists(out));
        QFile args(out);
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(args.readAll(), QByteArray("--mode=updates\n"));
        QCOMPARE(notices, QStringList());
    }
};

ORVINTA_TEST_MAIN(UpdaterTest)
#include "tst_updater.moc"
