#include "TestSupport.h"

#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

class AppPathsTest : public QObject
{
    Q_OBJECT
private slots:
    void recordingNamesLieInThePrivateFolder()
    {
        const QString first = AppPaths::newTemporaryFile(QStringLiteral("orvinta-"), QStringLiteral(".wav"));
        const QString second = AppPaths::newTemporaryFile(QStringLiteral("orvinta-"), QStringLiteral(".wav"));
        QVERIFY(first != second);
        const QFileInfo info(first);
        QCOMPARE(info.absolutePath(), AppPaths::temporaryDir());
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^orvinta-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.wav$"))
                     .match(info.fileName())
                     .hasMatch(),
                 qPrintable(info.fileName()));
        QCOMPARE(QFileInfo(AppPaths::temporaryDir()).permissions() & 0x0077, QFileDevice::Permissions());
    }

    // Folders named relative to where the app was started stay those folders
    // after it changes its working directory.
    void relativeFoldersBecomeAbsolute_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        const QString here = QDir::currentPath();
        QTest::newRow("relative") << "res" << here + "/res";
        QTest::newRow("dotted") << "./a/../res/" << here + "/res";
        QTest::newRow("absolute") << "/opt/res"
                                  << "/opt/res";
        QTest::newRow("empty") << ""
                               << "";
    }
    void relativeFoldersBecomeAbsolute()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("ORVINTA_RESOURCES_DIR");
        qputenv("ORVINTA_RESOURCES_DIR", value.toUtf8());
        AppPaths::absolutizeEnvironment();
        const QString result = qEnvironmentVariable("ORVINTA_RESOURCES_DIR");
        qputenv("ORVINTA_RESOURCES_DIR", saved);
        QCOMPARE(result, expected);
    }

    void noPrivateFolderNoName()
    {
        // Another user's folder where ours would be: nothing may be written there.
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const bool hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
        const QByteArray saved = qgetenv("TMPDIR");
        QTemporaryDir scratch;
        QVERIFY(QFile::link(QStringLiteral("/"), scratch.filePath(QStringLiteral("orvinta"))));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
        QVERIFY(QFile::link(QStringLiteral("/"), scratch.filePath(QStringLiteral("orvinta-%1").arg(::getuid()))));
        qputenv("TMPDIR", QFile::encodeName(scratch.path()));
        const QString name = AppPaths::newTemporaryFile(QStringLiteral("orvinta-"), QStringLiteral(".wav"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        if (hadTmpdir)
            qputenv("TMPDIR", saved);
        else
            qunsetenv("TMPDIR");
        QCOMPARE(name, QString());
    }
};

ORVINTA_TEST_MAIN(AppPathsTest)
#include "tst_apppaths.moc"
