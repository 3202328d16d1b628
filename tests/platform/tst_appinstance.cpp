#include "TestSupport.h"

#include "platform/AppInstance.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

class AppInstanceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A stand-in for our program: writes its arguments, one a line, to `out`.
    QString fakeProgram(const QString &out)
    {
        const QString folder = m_dir.filePath(QStringLiteral("my \"odd\" $dir"));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/orvinta it's");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp'\nmv '%1.tmp' '%1'\n")
                       .arg(out)
                       .toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("argv");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<qint64>("from");
        QTest::newRow("plain start") << QStringList{"orvinta", "-v"} << QStringList{"-v"} << qint64(0);
        QTest::newRow("relaunched") << QStringList{"orvinta", "--relaunched-from=4242", "-v"} << QStringList{"-v"}
                                    << qint64(4242);
        QTest::newRow("unreadable marker") << QStringList{"orvinta", "--relaunched-from=x"} << QStringList{}
                                           << qint64(0);
    }
    void parse()
    {
        QFETCH(QStringList, argv);
        QFETCH(QStringList, arguments);
        QFETCH(qint64, from);
        const AppInstance::Start start = AppInstance::Start::parse(argv, QStringLiteral("/usr/lib/orvinta/orvinta"));
        QCOMPARE(start.executable, QStringLiteral("/usr/lib/orvinta/orvinta"));
        QCOMPARE(start.arguments, arguments);
        QCOMPARE(start.relaunchedFrom.value_or(0), from);
    }

    void oneCopyHoldsTheLock()
    {
        const QString path = m_dir.filePath(QStringLiteral("instance.lock"));
        auto first = std::make_unique<AppInstance>(path);
        QVERIFY(first->acquire());
        AppInstance second(path);
        QVERIFY(!second.acquire());
        first.reset();
        QVERIFY(second.acquire());
    }

    // A relaunched copy waits until the old one lets go.
    void relaunchedCopyWaitsForTheOldOne()
    {
        const QString path = m_dir.filePath(QStringLiteral("wait.lock"));
        auto old = std::make_unique<AppInstance>(path);
        QVERIFY(old->acquire());
        QFuture<bool> waiting = QtConcurrent::run([path] {
            AppInstance relaunched(path);
            return relaunched.acquire(AppInstance::relaunchWaitMs);
        });
        QTest::qWait(100);
        QVERIFY(!waiting.isFinished());
        old.reset();
        QTRY_VERIFY(waiting.isFinished());
        QVERIFY(waiting.result());
    }

    void relaunchStartsTheProgramThenQuits()
    {
        const QString out = m_dir.filePath(QStringLiteral("args.txt"));
        AppInstance::Start start;
        start.executable = fakeProgram(out);
        start.arguments = {QStringLiteral("--flag"), QStringLiteral("two words")};
        bool quit = false;
        QVERIFY(AppInstance::relaunch(start, [&quit] { quit = true; }));
        QVERIFY(!quit);
        QTRY_VERIFY(quit);
        QTRY_VERIFY(QFile::exists(out));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines, (QStringList{"--flag", "two words",
                                     "--relaunched-from=" + QString::number(QCoreApplication::applicationPid())}));
    }

    void aProgramThatCannotStartKeepsTheAppRunning()
    {
        AppInstance::Start start;
        start.executable = m_dir.filePath(QStringLiteral("missing/orvinta"));
        bool quit = false;
        QVERIFY(!AppInstance::relaunch(start, [&quit] { quit = true; }));
        QTest::qWait(AppInstance::quitDelayMs * 3);
        QVERIFY(!quit);
    }
};

ORVINTA_TEST_MAIN(AppInstanceTest)
#include "tst_appinstance.moc"
