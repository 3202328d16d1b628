/*
 * Tests `Updater::checkForUpdates`, which looks up an update tool on PATH, picks one by the
 * current desktops, starts it detached, and shows a notice when no tool starts. `Desktop` fakes
 * the injected services and records what was started and noticed. The data rows show the choice of
 * tool, including a fall back to the other tool when the first fails to start. A second test
 * starts a shell script placed first on PATH, to check how the arguments arrive.
 */
#include "TestSupport.h"

#include "engine/core/StringCatalog.h"
#include "engine/app/Updater.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Which tools the PATH holds, which of them start, and what was started.
struct Desktop {
    // A name listed here resolves to "/usr/bin/" plus the name. Any other name gives an empty
    // string, meaning not found.
    QStringList onPath;
    // Matched against the file name of the resolved path. A listed tool's start returns false and
    // records nothing.
    QStringList failing;
    QStringList desktops;
    QStringList started; // program and arguments, joined by spaces
    QStringList notices;

    Updater::Services services()
    {
        Updater::Services s;
        // The lambdas capture `this`, so this `Desktop` must outlive the `Updater` holding the
        // services. In the test, `desktop` is declared before `updater`.
        s.findExecutable = [this](const QString &program) {
            return onPath.contains(program) ? QStringLiteral("/usr/bin/") + program : QString();
        };
        s.startDetached = [this](const QString &path, const QStringList &arguments) {
            if (failing.contains(QFileInfo(path).fileName()))
                return false;
            // Recorded, for example, as "/usr/bin/gnome-software --mode=updates".
            started << (QStringList{path} + arguments).join(QLatin1Char(' '));
            return true;
        };
        s.currentDesktops = [this] { return desktops; };
        s.showNotice = [this](const QString &text) { notices << text; };
        return s;
    }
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
        // With no tool found, even on GNOME, only the notice appears.
        QTest::newRow("no tool") << QStringList{} << QStringList{} << QStringList{"GNOME"} << QString();
        QTest::newRow("GNOME Software") << QStringList{"gnome-software"} << QStringList{} << QStringList{} << gnome;
        QTest::newRow("Discover") << QStringList{"plasma-discover"} << QStringList{} << QStringList{"XFCE"} << discover;
        // With both tools on PATH, GNOME in the desktop list picks gnome-software and KDE picks
        // Discover. No known desktop picks gnome-software.
        QTest::newRow("both, on GNOME") << both << QStringList{} << QStringList{"ubuntu", "GNOME"} << gnome;
        QTest::newRow("both, on Plasma") << both << QStringList{} << QStringList{"KDE"} << discover;
        QTest::newRow("both, elsewhere") << both << QStringList{} << QStringList{} << gnome;
        // gnome-software fails to start, so plasma-discover is tried next and started.
        QTest::newRow("first does not start") << both << QStringList{"gnome-software"} << QStringList{} << discover;
        QTest::newRow("none starts") << both << both << QStringList{} << QString();
    }
    void checkGoesToTheDesktopsTool()
    {
        QFETCH(QStringList, onPath);
        QFETCH(QStringList, failing);
        QFETCH(QStringList, desktops);
        QFETCH(QString, started);
        // Aggregate order is `onPath`, `failing`, `desktops`, then empty `started` and `notices`.
        Desktop desktop{onPath, failing, desktops, {}, {}};
        Updater updater(desktop.services());
        updater.checkForUpdates();
        if (started.isEmpty()) {
            QCOMPARE(desktop.started, QStringList());
            // Exactly one notice, with the updater's own text, and nothing started.
            QCOMPARE(desktop.notices, QStringList{Updater::noticeText()});
        } else {
            QCOMPARE(desktop.started, QStringList{started});
            QCOMPARE(desktop.notices, QStringList());
        }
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
        // The script writes its arguments one per line to a temporary file, then renames it. Once
        // `out` exists it is complete, so the polling check never reads a partial file.
        script.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.tmp'\nmv '%1.tmp' '%1'\n").arg(out).toUtf8());
        script.close();
        // Without the owner execute bit, the script could not be started as a program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // Prepending the temporary directory makes the PATH lookup find this script before any
        // installed gnome-software.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        QStringList notices;
        Updater::Services s;
        s.showNotice = [&](const QString &text) { notices << text; };
        Updater updater(std::move(s));
        updater.checkForUpdates();
        // PATH is restored right after the call, so later tests see the original value.
        qputenv("PATH", path);
        QTRY_VERIFY(QFile::exists(out));
        QFile args(out);
        QVERIFY(args.open(QIODevice::ReadOnly));
        // The single argument arrives as the one string "--mode=updates", unsplit and unexpanded.
        QCOMPARE(args.readAll(), QByteArray("--mode=updates\n"));
        QCOMPARE(notices, QStringList());
    }
};

ORVINTA_TEST_MAIN(UpdaterTest)
#include "tst_updater.moc"
