/*
 * Checks the private temporary folder and the names made in it: fresh names are unique,
 * upper-case-UUID based and sit in a folder closed to group and others. It also checks which names
 * count as speech files, how the two removal modes differ, and how a relative resources folder in
 * the environment is made absolute. The last test shows that no name is handed out when the
 * private folder cannot be had. Several tests change environment variables and put them back
 * before comparing, so a failed comparison leaves the process environment as it was.
 */
#include "TestSupport.h"

#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <unistd.h>

class AppPathsTest : public QObject
{
    Q_OBJECT
private slots:
    void recordingNamesLieInThePrivateFolder()
    {
        // Two calls with the same prefix and suffix must still differ, since the random part is a
        // UUID.
        const QString first = AppPaths::newTemporaryFile(QStringLiteral("orvinta-"), QStringLiteral(".wav"));
        const QString second = AppPaths::newTemporaryFile(QStringLiteral("orvinta-"), QStringLiteral(".wav"));
        QVERIFY(first != second);
        const QFileInfo info(first);
        QCOMPARE(info.absolutePath(), AppPaths::temporaryDir());
        // The pattern needs the prefix, an upper-case UUID in 8-4-4-4-12 hex groups, and exactly
        // ".wav", so any other casing or grouping fails.
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^orvinta-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.wav$"))
                     .match(info.fileName())
                     .hasMatch(),
                 qPrintable(info.fileName()));
        // 0x0077 covers every group and other permission bit in QFileDevice, so the result must be
        // empty and only the owner may reach the folder.
        QCOMPARE(QFileInfo(AppPaths::temporaryDir()).permissions() & 0x0077, QFileDevice::Permissions());
    }

    // Only names as ours are made count as the user's speech; another
    // program's files and our other files in the folder never do.
    void speechFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("speech");
        // A fixed upper-case UUID lets every row build its name from the same valid core.
        const QString uuid = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
        QTest::newRow("recording") << "orvinta-" + uuid + ".wav" << true;
        QTest::newRow("its text") << "orvinta-" + uuid + ".txt" << true;
        QTest::newRow("chunk") << "orvinta-" + uuid + "-chunk12.wav" << true;
        QTest::newRow("chunk's text") << "orvinta-" + uuid + "-chunk0.txt" << true;
        QTest::newRow("demo") << "orvinta-demo-" + uuid + ".wav" << true;
        QTest::newRow("warm-up") << "orvinta-warmup-" + uuid + ".txt" << true;
        // The match is case sensitive: the same UUID in lower case is refused.
        QTest::newRow("lower-case UUID") << "orvinta-" + uuid.toLower() + ".wav" << false;
        QTest::newRow("another program") << "recorder-" + uuid + ".wav" << false;
        QTest::newRow("no prefix") << uuid + ".wav" << false;
        QTest::newRow("other suffix") << "orvinta-" + uuid + ".wav.part" << false;
        QTest::newRow("other kind") << "orvinta-" + uuid + ".ogg" << false;
        // chopped(1) drops one hex digit, leaving eleven in the last group, which no longer
        // matches.
        QTest::newRow("short UUID") << "orvinta-" + uuid.chopped(1) + ".wav" << false;
        // A chunk suffix is only accepted with at least one digit after "-chunk".
        QTest::newRow("chunk without number") << "orvinta-" + uuid + "-chunk.wav" << false;
        QTest::newRow("user's own name") << "orvinta-notes.wav" << false;
        QTest::newRow("instance lock") << "instance:1.lock" << false;
    }
    void speechFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, speech);
        QCOMPARE(AppPaths::isSpeechFileName(name), speech);
    }

    // At quit only the files this process named go; at start every
    // recording left in the folder, and nothing else.
    void removingSpeechFiles()
    {
        const QDir folder(AppPaths::temporaryDir());
        auto touch = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write("RIFF") == 4;
        };
        const QString recording = AppPaths::newTemporaryFile(QStringLiteral("orvinta-"), QStringLiteral(".wav"));
        const QString demo = AppPaths::newTemporaryFile(QStringLiteral("orvinta-demo-"), QStringLiteral(".wav"));
        QString base = recording;
        // chop(4) removes ".wav", so the text and chunk names below share the recording's UUID,
        // just as names derived from a recording would.
        base.chop(4);
        const QStringList madeHere = {recording, base + ".txt", base + "-chunk0.wav", base + "-chunk1.txt", demo};
        // This UUID was never issued by this process, so these files act as leftovers from an
        // earlier run: only the All mode may take them.
        const QStringList earlierCopy = {folder.filePath("orvinta-0F8FAD5B-D9CB-469F-A165-70867728950E.wav"),
                                         folder.filePath("orvinta-0F8FAD5B-D9CB-469F-A165-70867728950E-chunk3.wav")};
        const QStringList others = {folder.filePath("orvinta-notes.wav"),
                                    folder.filePath("recorder-0F8FAD5B-D9CB-469F-A165-70867728950E.wav"),
                                    folder.filePath("instance:9.lock")};
        for (const QString &path : madeHere + earlierCopy + others)
            QVERIFY2(touch(path), qPrintable(path));
        // A link named as a recording is nobody's speech: neither it nor
        // what it points at goes.
        const QString link = folder.filePath("orvinta-demo-0F8FAD5B-D9CB-469F-A165-70867728950E.wav");
        // A symbolic link named like a demo recording that points at "orvinta-notes.wav"; neither
        // the link nor its target may be counted or removed.
        QVERIFY(QFile::link(others.first(), link));
        // The guard removes every file, even when a QVERIFY returns early, so a failed run leaves
        // nothing in the shared folder.
        auto tidy = qScopeGuard([&] {
            for (const QString &path : madeHere + earlierCopy + others + QStringList{link})
                QFile::remove(path);
        });

        // The count is 5: the recording, its text, two chunk files and the demo; the link with a
        // demo name is not among them.
        QCOMPARE(AppPaths::removeSpeechFiles(AppPaths::SpeechFiles::MadeHere), madeHere.size());
        for (const QString &path : madeHere)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        for (const QString &path : earlierCopy + others)
            QVERIFY2(QFile::exists(path), qPrintable(path));

        // Only the two earlier copies remain to remove, so the count is 2 and the link still does
        // not count.
        QCOMPARE(AppPaths::removeSpeechFiles(AppPaths::SpeechFiles::All), earlierCopy.size());
        for (const QString &path : earlierCopy)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        // exists() follows a link to its target, so isSymLink() also accepts the link itself as
        // still present.
        for (const QString &path : others + QStringList{link})
            QVERIFY2(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), qPrintable(path));
    }

    // Folders named relative to where the app was started stay those folders
    // after it changes its working directory.
    void relativeFoldersBecomeAbsolute_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // The expected values are built from the working directory at data time, which is the one
        // the conversion uses.
        const QString here = QDir::currentPath();
        QTest::newRow("relative") << "res" << here + "/res";
        // "./a/../res/" is cleaned to here + "/res": the dot, the up step and the trailing slash
        // all go.
        QTest::newRow("dotted") << "./a/../res/" << here + "/res";
        QTest::newRow("absolute") << "/opt/res"
                                  << "/opt/res";
        // An empty value stays empty instead of becoming the working directory.
        QTest::newRow("empty") << ""
                               << "";
    }
    void relativeFoldersBecomeAbsolute()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // The old value is kept so the next rows and tests see the variable as it was.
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
        // Whether TMPDIR was set is kept apart from its value, so an unset variable is unset again
        // rather than set to empty.
        const bool hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
        const QByteArray saved = qgetenv("TMPDIR");
        QTemporaryDir scratch;
        // The folder named "orvinta" under the scratch runtime directory is a link to "/", which
        // this user does not own.
        QVERIFY(QFile::link(QStringLiteral("/"), scratch.filePath(QStringLiteral("orvinta"))));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
        // The TMPDIR candidate, "orvinta-" plus the real user id, is likewise a link to "/", so
        // neither place can serve as the private folder.
        QVERIFY(QFile::link(QStringLiteral("/"), scratch.filePath(QStringLiteral("orvinta-%1").arg(::getuid()))));
        qputenv("TMPDIR", QFile::encodeName(scratch.path()));
        const QString name = AppPaths::newTemporaryFile(QStringLiteral("orvinta-"), QStringLiteral(".wav"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        if (hadTmpdir)
            qputenv("TMPDIR", saved);
        else
            qunsetenv("TMPDIR");
        // The comparison comes after both variables are restored, so a failure here does not leave
        // them pointing at the scratch folder.
        QCOMPARE(name, QString());
    }
};

ORVINTA_TEST_MAIN(AppPathsTest)
#include "tst_apppaths.moc"
