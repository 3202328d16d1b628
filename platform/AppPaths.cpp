#include "platform/AppPaths.h"

#include "platform/Logging.h"

#include <QCoreApplication>
#include <QDir>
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

static bool ensurePrivateDir(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        qCWarning(lcPlatform) << "cannot create" << path << std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        qCWarning(lcPlatform) << "refusing temporary folder not owned by this user:" << path;
        return false;
    }
    if ((st.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        qCWarning(lcPlatform) << "cannot make temporary folder private:" << path;
        return false;
    }
    return true;
}

QString AppPaths::temporaryDir()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) {
        const QString dir = QDir(runtime).filePath(QStringLiteral("orvinta"));
        if (ensurePrivateDir(dir))
            return dir;
    }
    const QString dir = QDir(QDir::tempPath()).filePath(QStringLiteral("orvinta-%1").arg(::getuid()));
    return ensurePrivateDir(dir) ? dir : QString();
}

QString AppPaths::newTemporaryFile(const QString &prefix, const QString &suffix)
{
    const QString folder = temporaryDir();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + suffix);
}

QString AppPaths::resourcesDir()
{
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
        qputenv(key.constData(), QFile::encodeName(QDir::cleanPath(QDir::current().absoluteFilePath(value))));
    }
}
