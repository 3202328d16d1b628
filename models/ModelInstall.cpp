/*
 * Installs downloaded model pieces with rename(2), so each one appears in place in a single step.
 * extractFolder runs unzip into a uniquely named staging folder under the models folder and moves
 * only the named folder out into place. A scope guard deletes the archive and the staging folder
 * on every return, successful or not, so a failed or partial extraction leaves nothing behind. The
 * caller's abandon flag is read once, after extraction and before anything at the target is
 * touched.
 */
#include "models/ModelInstall.h"

#include "platform/FileDigest.h"
#include "platform/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ModelInstall {

namespace {

// Enough of unzip's complaints to tell the user what went wrong; the rest is
// read and dropped so the child never blocks on a full pipe.
constexpr qsizetype stderrKept = 16 * 1024;

// rename(2) replaces a file in one step, which QFile::rename refuses to do.
QString renameOver(const QString &from, const QString &to)
{
    // Returns an empty string on success, otherwise the strerror text of errno, which is read
    // right after the call so nothing else can overwrite it.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return {};
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString sha256Hex(const QString &path, QString *error)
{
    return FileDigest::sha256Hex(path, error);
}

Outcome installFile(const QString &parked, const QString &destination)
{
    // rename(2) fails across file systems, so the parked file must sit on the destination's file
    // system; the error text becomes the outcome's detail.
    const QString error = renameOver(parked, destination);
    if (!error.isEmpty())
        return {Outcome::Kind::InstallFailed, error};
    return {};
}

Outcome extractFolder(const QString &archive, const QString &modelsDir, const QString &folderName,
                      const QString &unzipProgram, std::shared_ptr<const std::atomic<bool>> abandoned)
{
    // The destructor runs on every return path: it always removes the archive and deletes the
    // staging folder along with anything left inside it, including a displaced "previous" entry
    // after success.
    struct Cleanup {
        QString archive;
        QString staging;
        ~Cleanup()
        {
            QFile::remove(archive);
            if (!staging.isEmpty())
                QDir(staging).removeRecursively();
        }
    } cleanup{archive, QDir(modelsDir).filePath(stagingPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces))};

    if (!QDir().mkpath(cleanup.staging))
        return {Outcome::Kind::InstallFailed, QStringLiteral("cannot create %1").arg(cleanup.staging)};

    QProcess unzip;
    unzip.setProgram(unzipProgram);
    unzip.setArguments({QStringLiteral("-q"), QStringLiteral("-o"), archive, QStringLiteral("-d"), cleanup.staging});
    unzip.setWorkingDirectory(QDir::tempPath());
    unzip.setStandardInputFile(QProcess::nullDevice());
    unzip.setStandardOutputFile(QProcess::nullDevice());
    unzip.start();
    if (!unzip.waitForStarted(-1))
        return {Outcome::Kind::LaunchFailed, unzip.errorString()};

    QByteArray errors;
    auto drain = [&] {
        const QByteArray chunk = unzip.readAllStandardError();
        if (errors.size() < stderrKept)
            errors += chunk.left(stderrKept - errors.size());
    };
    // Polls every 200 ms and reads standard error each time, keeping at most stderrKept bytes. For
    // example, with 16000 bytes kept and a 1000-byte chunk, only 384 bytes are appended and the
    // rest is dropped.
    while (!unzip.waitForFinished(200))
        drain();
    drain();

    if (unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() != 0) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(errors);
        // Standard error that is not valid UTF-8 gets its own kind with no detail, so no garbled
        // text reaches the user.
        if (utf8.hasError())
            return {Outcome::Kind::ExtractNotText, {}};
        qCWarning(lcModels) << "unzip exited with" << unzip.exitCode();
        return {Outcome::Kind::ExtractFailed, text};
    }

    const QString unpacked = QDir(cleanup.staging).filePath(folderName);
    // isDir follows symbolic links, so the separate isSymLink test also rejects a link that points
    // at a directory.
    if (!QFileInfo(unpacked).isDir() || QFileInfo(unpacked).isSymLink())
        return {Outcome::Kind::FolderMissing, {}};

    // Checked only after unzip has finished, so an abandoned attempt still extracts but never
    // replaces anything at the target.
    if (abandoned && abandoned->load())
        return {Outcome::Kind::Abandoned, {}};

    // A leftover at the place (a file, or a folder the store did not accept)
    // moves into the staging folder and goes with it.
    const QString target = QDir(modelsDir).filePath(folderName);
    // exists() follows links and reports false for a dangling one, so isSymLink catches that case
    // as well.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        const QString error = renameOver(target, QDir(cleanup.staging).filePath(QStringLiteral("previous")));
        if (!error.isEmpty())
            return {Outcome::Kind::InstallFailed, error};
    }
    const QString error = renameOver(unpacked, target);
    if (!error.isEmpty())
        return {Outcome::Kind::InstallFailed, error};
    return {};
}

} // namespace ModelInstall
