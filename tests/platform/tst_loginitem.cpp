#include "platform/linux/XdgAutostartLoginItem.h"

#include "engine/core/StringCatalog.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The autostart entry in a temporary XDG_CONFIG_HOME.
class LoginItemTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_config;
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

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
    }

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
