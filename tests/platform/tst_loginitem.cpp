#include "WatchedFifo.h"
#include "platform/linux/XdgAutostartLoginItem.h"

#include "core/StringCatalog.h"
#include "platform/UserFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <sys/fsuid.h>
#include <unistd.h>

namespace {

// Files are opened as user `uid` on this thread while it lives.
class FileSystemUser
{
public:
    explicit FileSystemUser(uid_t uid) : m_previous(uid_t(::setfsuid(uid))) {}
    ~FileSystemUser() { ::setfsuid(m_previous); }
    FileSystemUser(const FileSystemUser &) = delete;
    FileSystemUser &operator=(const FileSystemUser &) = delete;

private:
    uid_t m_previous;
};

} // namespace

// The autostart entry in a temporary XDG_CONFIG_HOME.
class LoginItemTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_config;
    QByteArray m_path;
    QString entry() const { return m_config->filePath(QStringLiteral("autostart/orvinta.desktop")); }
    QString read() const
    {
        QFile file(entry());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void write(const QString &text) const
    {
        QDir().mkpath(QFileInfo(entry()).absolutePath());
        QFile file(entry());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // Programs of ours: one standing in for the running one, a link to it,
    // and another copy.
    QTemporaryDir m_programs;
    QString runningExecutable() const { return m_programs.filePath(QStringLiteral("bin/orvinta")); }
    QString linkToRunning() const { return m_programs.filePath(QStringLiteral("link/orvinta")); }
    QString anotherCopy() const { return m_programs.filePath(QStringLiteral("other/orvinta")); }

private slots:
    void initTestCase()
    {
        StringCatalog::install();
        for (const QString &path : {runningExecutable(), anotherCopy()}) {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile program(path);
            QVERIFY(program.open(QIODevice::WriteOnly));
            program.write("#!/bin/sh\n");
            program.close();
            QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        QVERIFY(QDir().mkpath(QFileInfo(linkToRunning()).absolutePath()));
        QVERIFY(QFile::link(runningExecutable(), linkToRunning()));
        m_path = qgetenv("PATH");
    }

    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
    }
    void cleanup() { qputenv("PATH", m_path); }

    void roundTripWithAnAwkwardPath()
    {
        const QString exe = QStringLiteral("/opt/My Apps/it's \"ours\"/$HOME/or\\vinta");
        XdgAutostartLoginItem item(exe);
        QCOMPARE(item.entryPath(), entry());
        QVERIFY(!item.isEnabled());
        QCOMPARE(item.setEnabled(true), std::nullopt);
        QVERIFY(item.isEnabled());
        QVERIFY(read().contains(QStringLiteral("Exec=%1\n").arg(XdgAutostartLoginItem::quotedExecArgument(exe))));

        // The Exec line, unescaped by the desktop's rules (the string level,
        // then the quoting), gives back the path as one argument: a shell
        // word-splits it the same way, so sh shows what a launcher would run.
        const QString exec = read().section(QStringLiteral("Exec="), 1).section(u'\n', 0, 0);
        QString unescaped = exec;
        unescaped.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        QProcess sh;
        sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf %s ") + unescaped});
        QVERIFY(sh.waitForFinished());
        QCOMPARE(QString::fromUtf8(sh.readAllStandardOutput()), exe);

        QCOMPARE(item.setEnabled(false), std::nullopt);
        QVERIFY(!item.isEnabled());
        // Hidden rather than gone, so a system-wide entry of that name stays hidden too.
        QVERIFY(QFile::exists(entry()));
        QVERIFY(read().contains(QStringLiteral("Hidden=true")));
        QCOMPARE(item.setEnabled(true), std::nullopt);
        QVERIFY(item.isEnabled());
        QVERIFY(!read().contains(QStringLiteral("Hidden=true")));
    }

    void whatCountsAsEnabled_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        const QString head = QStringLiteral("[Desktop Entry]\nType=Application\nExec=/usr/bin/orvinta\n");
        QTest::newRow("plain") << head << true;
        QTest::newRow("hidden") << head + "Hidden=true\n" << false;
        QTest::newRow("hidden false") << head + "Hidden=false\n" << true;
        QTest::newRow("GNOME off") << head + "X-GNOME-Autostart-enabled=false\n" << false;
        QTest::newRow("GNOME on") << head + "X-GNOME-Autostart-enabled=true\n" << true;
        QTest::newRow("hidden in another group") << head + "[Desktop Action x]\nHidden=true\n" << true;
    }
    void whatCountsAsEnabled()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        write(text);
        QCOMPARE(XdgAutostartLoginItem(QStringLiteral("/usr/bin/orvinta")).isEnabled(), enabled);
    }

    void aStaleExecLineIsRewritten()
    {
        write(QStringLiteral("[Desktop Entry]\nType=Application\nExec=/old/place/orvinta\n"));
        XdgAutostartLoginItem item(QStringLiteral("/new/place/orvinta"));
        QVERIFY(item.isEnabled());
        QCOMPARE(item.setEnabled(true), std::nullopt);
        QVERIFY(read().contains(QStringLiteral("Exec=\"/new/place/orvinta\"")));
    }

    // The entry is the user's file: at every start (an enabled entry is
    // enabled again) only an Exec argument that runs another program of ours
    // is refreshed, by the running executable's path; every other byte stays.
    // An entry that runs this executable under another spelling (a link, a
    // name on PATH) or runs something else is not touched at all.
    void theUsersEntryIsKept_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("onPath");    // the program PATH finds
        QTest::addColumn<QString>("refreshed"); // the Exec value after, empty: the file unchanged
        const QString running = QStringLiteral("\"%1\"").arg(runningExecutable());
        QTest::newRow("wrapped, another copy")
            << QStringLiteral("env LANG=de_DE.UTF-8 \"/old/place/orvinta\"") << runningExecutable()
            << QStringLiteral("env LANG=de_DE.UTF-8 ") + running;
        QTest::newRow("unquoted with arguments")
            << QStringLiteral("nice -n 5 /old/place/orvinta --verbose %u") << runningExecutable()
            << QStringLiteral("nice -n 5 ") + running + QStringLiteral(" --verbose %u");
        QTest::newRow("escaped spaces") << QStringLiteral("\"/old/my\\\\ place/orvinta\"\\s--flag")
                                        << runningExecutable() << running + QStringLiteral("\\s--flag");
        QTest::newRow("another copy on PATH")
            << QStringLiteral("env A=1 orvinta") << anotherCopy() << QStringLiteral("env A=1 ") + running;
        QTest::newRow("this one, wrapped")
            << QStringLiteral("env LANG=de_DE.UTF-8 ") + running << anotherCopy() << QString();
        QTest::newRow("this one through a link")
            << QStringLiteral("\"%1\" --quiet").arg(linkToRunning()) << anotherCopy() << QString();
        QTest::newRow("this one on PATH") << QStringLiteral("env A=1 orvinta") << runningExecutable() << QString();
        QTest::newRow("the user's own script")
            << QStringLiteral("/home/me/bin/start-dictation --fast") << anotherCopy() << QString();
        QTest::newRow("an argument that ends in our name")
            << QStringLiteral("/usr/bin/env --chdir=/old/place/orvinta ") + running << anotherCopy() << QString();
    }
    void theUsersEntryIsKept()
    {
        QFETCH(QString, exec);
        QFETCH(QString, onPath);
        QFETCH(QString, refreshed);
        qputenv("PATH", QFile::encodeName(QFileInfo(onPath).absolutePath()));
        const QString head = QStringLiteral("# set up by hand\n[Desktop Entry]\nType=Application\nName=Orvinta\n"
                                            "Name[de]=Orvinta Diktat\n");
        const QString tail = QStringLiteral("X-GNOME-Autostart-Delay=10\nX-KDE-autostart-phase=2\n\n"
                                            "[Desktop Action quiet]\nExec=/old/place/orvinta --quiet\n");
        const QString before = head + QStringLiteral("Exec = ") + exec + QStringLiteral("\r\n") + tail;
        write(before);
        XdgAutostartLoginItem item(runningExecutable());
        QVERIFY(item.isEnabled());
        QCOMPARE(item.setEnabled(true), std::nullopt);
        QCOMPARE(read(), refreshed.isEmpty()
                             ? before
                             : head + QStringLiteral("Exec = ") + refreshed + QStringLiteral("\r\n") + tail);
        QVERIFY(item.isEnabled());
    }

    // Switching off and on again changes the switches only; the user's keys,
    // comments and wrapper stay. A file no desktop could read is kept aside
    // before a fresh entry takes its place.
    void switchingKeepsTheUsersKeys()
    {
        const QString exec = QStringLiteral("Exec=env LANG=de_DE.UTF-8 \"%1\"\n").arg(runningExecutable());
        const QString user = QStringLiteral("[Desktop Entry]\n# mine\nType=Application\n") + exec
                             + QStringLiteral("X-GNOME-Autostart-enabled=true\nX-GNOME-Autostart-Delay=10\n");
        write(user);
        XdgAutostartLoginItem item(runningExecutable());
        QCOMPARE(item.setEnabled(false), std::nullopt);
        QVERIFY(!item.isEnabled());
        QCOMPARE(read(), QString(user).replace(QStringLiteral("enabled=true"), QStringLiteral("enabled=false"))
                             + QStringLiteral("Hidden=true\n"));
        QCOMPARE(item.setEnabled(true), std::nullopt);
        QVERIFY(item.isEnabled());
        QCOMPARE(read(), user);

        write(QStringLiteral("not an entry at all\n"));
        QVERIFY(!item.isEnabled());
        QCOMPARE(item.setEnabled(true), std::nullopt);
        QVERIFY(item.isEnabled());
        QVERIFY(read().startsWith(QStringLiteral("[Desktop Entry]\n")));
        const QStringList kept = QDir(QFileInfo(entry()).absolutePath())
                                     .entryList({QStringLiteral("orvinta.desktop.broken-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QFile old(QFileInfo(entry()).absoluteDir().filePath(kept.first()));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("not an entry at all\n"));
    }

    // Whether the entry is switched off: an entry a desktop reads that says
    // not to start. No entry, or one no desktop could read, is not.
    void whatCountsAsSwitchedOff_data()
    {
        QTest::addColumn<QString>("text"); // empty: no entry
        QTest::addColumn<bool>("switchedOff");
        const QString head = QStringLiteral("[Desktop Entry]\nType=Application\nExec=/usr/bin/orvinta\n");
        QTest::newRow("no entry") << QString() << false;
        QTest::newRow("on") << head << false;
        QTest::newRow("hidden") << head + "Hidden=true\n" << true;
        QTest::newRow("GNOME off") << head + "X-GNOME-Autostart-enabled=false\n" << true;
        QTest::newRow("not an entry") << QStringLiteral("Hidden=true\n") << false;
    }
    void whatCountsAsSwitchedOff()
    {
        QFETCH(QString, text);
        QFETCH(bool, switchedOff);
        if (!text.isEmpty())
            write(text);
        QCOMPARE(XdgAutostartLoginItem(QStringLiteral("/usr/bin/orvinta")).isSwitchedOff(), switchedOff);
    }

    // Something at the entry's path that is not a regular file is never
    // opened (a FIFO would hold up the start for good) nor replaced: the
    // reason is logged, and switching on says why it cannot.
    void anEntryThatIsNoFileIsLeftAlone_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO") << true;
        QTest::newRow("folder") << false;
    }
    void anEntryThatIsNoFileIsLeftAlone()
    {
        QFETCH(bool, fifo);
        QVERIFY(QDir().mkpath(QFileInfo(entry()).absolutePath()));
        std::optional<TestSupport::WatchedFifo> pipe;
        if (fifo) {
            pipe.emplace(entry());
            QVERIFY(pipe->made());
        } else {
            QVERIFY(QDir().mkpath(entry()));
        }
        const auto unchanged = [&] { return fifo ? pipe->intact() : QFileInfo(entry()).isDir(); };
        const QRegularExpression reason(QStringLiteral("autostart entry .* is not a regular file, so it is not read"));

        XdgAutostartLoginItem item(QStringLiteral("/usr/bin/orvinta"));
        // Told once, not at every look.
        QTest::ignoreMessage(QtWarningMsg, reason);
        QTest::failOnWarning(reason);
        QVERIFY(!item.isEnabled());
        QVERIFY(!item.isSwitchedOff());
        const std::optional<QString> error = item.setEnabled(true);
        QCOMPARE(error, QStringLiteral("Could not change %1: it is not a regular file.").arg(entry()));
        QCOMPARE(item.setEnabled(false), std::nullopt);
        QVERIFY(unchanged());
        if (fifo)
            QVERIFY(!pipe->wasOpened());
        QCOMPARE(QDir(QFileInfo(entry()).absolutePath()).entryList({QStringLiteral("*.broken-*")}, QDir::AllEntries),
                 QStringList());
    }

    // An entry this user may not read (an administrator's, root's with mode
    // 0600, that hides the app; a link that leads round in a circle) is
    // someone's decision: it counts as switched off, so no default switches
    // it on, and it is never set aside, replaced or changed; switching on
    // says why it cannot.
    void anEntryWeMayNotReadIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("another user's, mode 0600") << QStringLiteral("private");
        QTest::newRow("a link loop") << QStringLiteral("loop");
    }
    void anEntryWeMayNotReadIsLeftAlone()
    {
        QFETCH(QString, kind);
        const QDir folder = QFileInfo(entry()).absoluteDir();
        QVERIFY(QDir().mkpath(folder.path()));
        const QByteArray text = "[Desktop Entry]\nType=Application\nExec=orvinta\nHidden=true\n";
        std::optional<FileSystemUser> reader;
        if (kind == QLatin1String("loop")) {
            QVERIFY(QFile::link(entry() + QStringLiteral(".other"), entry()));
            QVERIFY(QFile::link(entry(), entry() + QStringLiteral(".other")));
        } else {
            QFile file(entry());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
            // Root reads every file: the item then looks as another user.
            if (::geteuid() == 0) {
                QVERIFY(QFile::setPermissions(m_config->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                                    | QFile::ExeGroup | QFile::ExeOther));
                QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                                 | QFile::ExeGroup | QFile::ExeOther));
            } else {
                QVERIFY(file.setPermissions({}));
            }
        }
        const auto listing = [&folder] {
            return folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList before = listing();
        if (kind != QLatin1String("loop") && ::geteuid() == 0)
            reader.emplace(65534);

        XdgAutostartLoginItem item(QStringLiteral("/usr/bin/orvinta"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot read the autostart entry")));
        QVERIFY(!item.isEnabled());
        QVERIFY(item.isSwitchedOff());
        QCOMPARE(item.setEnabled(true), QStringLiteral("Could not change %1: it cannot be read.").arg(entry()));
        QCOMPARE(item.setEnabled(false), std::nullopt);
        QVERIFY(item.isSwitchedOff());
        reader.reset();
        QCOMPARE(listing(), before);
        if (kind != QLatin1String("loop")) {
            QFile file(entry());
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(read().toUtf8(), text);
        }
    }

    // An entry larger than any we write is not read, only its size looked
    // at: switching on keeps it aside and writes a fresh one.
    void aHugeEntryIsKeptAsideUnread()
    {
        const QByteArray huge = "[Desktop Entry]\nHidden=true\n#" + QByteArray(UserFile::largestReadable, 'x');
        QVERIFY(QDir().mkpath(QFileInfo(entry()).absolutePath()));
        QFile file(entry());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(huge), huge.size());
        file.close();
        const QRegularExpression reason(QStringLiteral("autostart entry .* holds more than 1048576 bytes"));

        XdgAutostartLoginItem item(QStringLiteral("/usr/bin/orvinta"));
        QTest::ignoreMessage(QtWarningMsg, reason);
        QVERIFY(!item.isSwitchedOff());
        QCOMPARE(item.setEnabled(true), std::nullopt);
        QVERIFY(item.isEnabled());
        const QDir folder = QFileInfo(entry()).absoluteDir();
        const QStringList kept = folder.entryList({QStringLiteral("orvinta.desktop.broken-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(QFileInfo(folder.filePath(kept.first())).size(), huge.size());
    }

    void writeFailureIsReported()
    {
        // The autostart folder is a file: nothing can be written beneath it.
        QFile blocker(m_config->filePath(QStringLiteral("autostart")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        XdgAutostartLoginItem item(QStringLiteral("/usr/bin/orvinta"));
        const std::optional<QString> error = item.setEnabled(true);
        QVERIFY(error);
        QVERIFY(!error->isEmpty());
        QVERIFY(!item.isEnabled());

        // The message reads in the interface language.
        QVERIFY(StringCatalog::install(QStringLiteral("de")));
        const auto english = qScopeGuard([] { StringCatalog::install(); });
        const std::optional<QString> german = item.setEnabled(true);
        QVERIFY(german);
        QVERIFY2(german->startsWith(QStringLiteral("Der Ordner ")), qPrintable(*german));
    }
};

QTEST_MAIN(LoginItemTest)
#include "tst_loginitem.moc"
