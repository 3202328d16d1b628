/*
 * Finds the per-user folders, keeps one temporary folder private to the user, and names and
 * removes the files that hold recorded speech. newTemporaryFile() records each UUID it hands out
 * in a process-wide set under a mutex. removeSpeechFiles() matches file names against one pattern
 * and, in MadeHere mode, deletes only files whose UUID is in that set. Both call temporaryDir(),
 * which checks or creates the folder on every call.
 */
#include "platform/AppPaths.h"

#include "platform/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

QString AppPaths::applicationSupportDir()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QStringLiteral("Orvinta"));
}

bool AppPaths::ensurePrivateDir(const QString &path, QString *why)
{
    // Logs the reason, passes it to `why` when given, and answers false, so each refusal below is
    // one line.
    auto refuse = [&](const QString &reason) {
        qCWarning(lcPlatform).noquote() << reason;
        if (why)
            *why = reason;
        return false;
    };
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is accepted, so a path that already exists goes on to the checks below rather than
    // failing here.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return refuse(QStringLiteral("cannot create %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat st {};
    // lstat, not stat: a link to a folder does not satisfy S_ISDIR, so a link is refused, as is a
    // folder owned by another uid.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return refuse(QStringLiteral("%1 is not a folder of this user").arg(path));
    // chmod only when group or other bits are set: 0755 & 0077 = 055 forces 0700, while a 0700
    // folder is left as it is.
    if ((st.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return refuse(
            QStringLiteral("cannot make %1 private: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    return true;
}

QString AppPaths::temporaryDir()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // XDG_RUNTIME_DIR is used only when it names an existing folder; if its subfolder is refused,
    // the temp path below is tried.
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) {
        const QString dir = QDir(runtime).filePath(QStringLiteral("orvinta"));
        if (ensurePrivateDir(dir))
            return dir;
    }
    // For uid 1000 this gives "<tempPath>/orvinta-1000"; an empty string when that folder is
    // refused too.
    const QString dir = QDir(QDir::tempPath()).filePath(QStringLiteral("orvinta-%1").arg(::getuid()));
    return ensurePrivateDir(dir) ? dir : QString();
}

namespace {

const QRegularExpression &speechFileName()
{
    // Group 1 captures the UUID, upper-case hex only, which is the form newTemporaryFile()
    // produces and removeSpeechFiles() compares against.
    static const QRegularExpression name(QStringLiteral("^orvinta-(?:[a-z]+-)?([0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-"
                                                        "9A-F]{4}-[0-9A-F]{12})(?:-chunk[0-9]+)?\\.(?:wav|txt)$"));
    return name;
}

// The UUIDs of the names this process made: at quit, its own files go,
// never those of a copy running on another display beside it.
struct NamesMadeHere {
    QMutex lock;
    QSet<QString> uuids;
};

NamesMadeHere &namesMadeHere()
{
    static NamesMadeHere names;
    return names;
}

} // namespace

QString AppPaths::newTemporaryFile(const QString &prefix, const QString &suffix)
{
    const QString folder = temporaryDir();
    if (folder.isEmpty())
        return {};
    // Upper-cased so the name fits the pattern, whose hex digits are A-F only.
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    {
        NamesMadeHere &names = namesMadeHere();
        QMutexLocker locker(&names.lock);
        names.uuids.insert(uuid);
    }
    return QDir(folder).filePath(prefix + uuid + suffix);
}

bool AppPaths::isSpeechFileName(const QString &fileName)
{
    return speechFileName().match(fileName).hasMatch();
}

int AppPaths::removeSpeechFiles(SpeechFiles which)
{
    const QString folder = temporaryDir();
    if (folder.isEmpty())
        return 0;
    QSet<QString> madeHere;
    if (which == SpeechFiles::MadeHere) {
        NamesMadeHere &names = namesMadeHere();
        QMutexLocker locker(&names.lock);
        // Copies the set under the lock, so the folder scan below runs without holding the mutex.
        madeHere = names.uuids;
    }
    int removed = 0;
    const QDir dir(folder);
    // Regular files only: a link or a folder of that name is nobody's speech.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = speechFileName().match(name);
        // Skips names that do not fit the pattern; in MadeHere mode it also skips names whose UUID
        // this process did not make.
        if (!match.hasMatch() || (which == SpeechFiles::MadeHere && !madeHere.contains(match.captured(1))))
            continue;
        // A file that cannot be removed is simply not counted.
        if (QFile::remove(dir.filePath(name)))
            ++removed;
    }
    if (removed > 0)
        qCInfo(lcPlatform) << "removed" << removed
                           << (which == SpeechFiles::MadeHere ? "recording files of this copy"
                                                              : "recording files left by an earlier copy");
    return removed;
}

QString AppPaths::resourcesDir()
{
    // Any non-empty value is returned as given, without checking that the folder exists.
    const QString overridden = qEnvironmentVariable("ORVINTA_RESOURCES_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("resources"));
}

QStringList AppPaths::pathVariables()
{
    return {QStringLiteral("ORVINTA_RESOURCES_DIR"), QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_DATA_HOME"),
            QStringLiteral("XDG_CACHE_HOME"),        QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("TMPDIR")};
}

void AppPaths::absolutizeEnvironment(const QStringList &names)
{
    for (const QString &name : names) {
        const QByteArray key = name.toLocal8Bit();
        const QString value = qEnvironmentVariable(key.constData());
        if (value.isEmpty() || QDir::isAbsolutePath(value))
            continue;
        // A relative value is resolved against the current directory now: "cache" with cwd /home/u
        // becomes /home/u/cache. Empty and absolute values are left alone.
        qputenv(key.constData(), QFile::encodeName(QDir::cleanPath(QDir::current().absoluteFilePath(value))));
    }
}
