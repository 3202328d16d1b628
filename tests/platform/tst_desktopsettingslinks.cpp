/*
 * Checks how the Linux settings links pick and start a program for a settings page. Each test
 * installs small shell scripts under settings program names into a temporary folder that is the
 * whole PATH. Each script writes its arguments, one per line, to a file beside it. The tests then
 * call open() or hasPage() and look at which script ran and with what arguments. init() empties
 * the folder and clears XDG_CURRENT_DESKTOP, so every test starts with nothing installed and no
 * desktop named.
 */
#include "TestSupport.h"

#include "platform/SystemSettingsLinks.h"
#include "platform/linux/LinuxPlatform.h"

#include <QDir>
#include <QFile>

// Settings applications stand-ins on a private PATH: each records its
// arguments in "<name>.args".
class DesktopSettingsLinksTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_bin;
    // The PATH from before the tests; cleanupTestCase() puts it back.
    QByteArray m_path;

    void install(const QString &name)
    {
        const QString path = QDir(m_bin.path()).filePath(name);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // printf prints each argument on its own line, and $0 is the script's own path, so the
        // arguments file lands next to the script.
        f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QString argsOf(const QString &name) const
    {
        QFile f(QDir(m_bin.path()).filePath(name + QStringLiteral(".args")));
        // trimmed() drops the final newline; an empty string means the script has not written yet,
        // which QTRY_COMPARE keeps polling through.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }
    // Whether a stand-in has been started, at once: a program open() starts
    // has been executed when open() returns, and runs until it has written
    // its arguments. So a look for it among the processes, then for its
    // file, misses none.
    bool started(const QString &name) const
    {
        const QByteArray program = QFile::encodeName(QDir(m_bin.path()).filePath(name));
        // Non-numeric entries under /proc are listed too, but their cmdline cannot be opened, so
        // the check below skips them.
        const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &pid : pids) {
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
            // cmdline holds NUL-separated arguments; a script run by sh has its own path among
            // them, so a split and an exact match find it.
            if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains(program))
                return true;
        }
        // A script that has already finished is found by the arguments file it left behind.
        return QFile::exists(QDir(m_bin.path()).filePath(name + QStringLiteral(".args")));
    }

private slots:
    void initTestCase()
    {
        m_path = qgetenv("PATH");
        // PATH is only the temporary folder, so no real settings program on the machine can be
        // found or started.
        qputenv("PATH", QFile::encodeName(m_bin.path()));
    }
    void cleanupTestCase() { qputenv("PATH", m_path); }
    void init()
    {
        for (const QString &f : QDir(m_bin.path()).entryList(QDir::Files))
            QFile::remove(QDir(m_bin.path()).filePath(f));
        qunsetenv("XDG_CURRENT_DESKTOP");
    }

    void microphoneOpensSoundInputSettings()
    {
        install(QStringLiteral("pavucontrol"));
        QVERIFY(LinuxPlatform::makeSettingsLinks()->open(SystemSettingsLinks::microphonePrivacy));
        // open() returns before the script has written its arguments, hence the polling
        // comparison.
        QTRY_COMPARE(argsOf(QStringLiteral("pavucontrol")), QStringLiteral("--tab=4"));
    }

    void runningDesktopComesFirst()
    {
        install(QStringLiteral("pavucontrol"));
        install(QStringLiteral("gnome-control-center"));
        // The desktop list is colon-separated; its GNOME entry makes gnome-control-center win over
        // pavucontrol, which must not run at all.
        qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        QVERIFY(LinuxPlatform::makeSettingsLinks()->open(SystemSettingsLinks::microphonePrivacy));
        QTRY_COMPARE(argsOf(QStringLiteral("gnome-control-center")), QStringLiteral("sound"));
        QVERIFY(!started(QStringLiteral("pavucontrol")));
    }

    // A page exists exactly when a program that opens it is installed,
    // whatever the running desktop; asking starts nothing.
    void hasPage_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("microphone");

        QTest::newRow("nothing") << QStringList() << false;
        QTest::newRow("pavucontrol") << QStringList{"pavucontrol"} << true;
        QTest::newRow("GNOME") << QStringList{"gnome-control-center"} << true;
        QTest::newRow("KDE") << QStringList{"systemsettings"} << true;
    }

    void hasPage()
    {
        QFETCH(QStringList, installed);
        QFETCH(bool, microphone);

        for (const QString &program : installed)
            install(program);
        // A desktop none of the scripts belongs to, so the answer depends only on what is
        // installed.
        qputenv("XDG_CURRENT_DESKTOP", "Openbox");
        const auto links = LinuxPlatform::makeSettingsLinks();
        QCOMPARE(links->hasPage(SystemSettingsLinks::microphonePrivacy), microphone);
        // An unknown page has no program even when one is installed.
        QVERIFY(!links->hasPage(QStringLiteral("x-apple.systempreferences:unknown")));
        for (const QString &program : installed)
            QVERIFY(!started(program));
    }

    void nothingToOpenDoesNothing()
    {
        // With no program on PATH, open() reports failure.
        QVERIFY(!LinuxPlatform::makeSettingsLinks()->open(SystemSettingsLinks::microphonePrivacy)); // nothing installed
        install(QStringLiteral("pavucontrol"));
        const auto links = LinuxPlatform::makeSettingsLinks();
        QVERIFY(!links->open(QStringLiteral("x-apple.systempreferences:unknown")));
        // A string that is no settings link at all is refused without starting anything.
        QVERIFY(!links->open(QStringLiteral("not a link at all")));
        QVERIFY(!started(QStringLiteral("pavucontrol")));
    }
};

ORVINTA_TEST_MAIN(DesktopSettingsLinksTest)
#include "tst_desktopsettingslinks.moc"
