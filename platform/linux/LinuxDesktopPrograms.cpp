/*
 * Answers the desktop's questions about other programs on Linux: where a program lies on PATH,
 * starting one detached, which desktops XDG_CURRENT_DESKTOP names, and whether the executable
 * given at construction belongs to an installed package. That last check asks dpkg-query, then
 * rpm, each run synchronously and waited on in turn.
 */
#include "platform/linux/LinuxDesktopPrograms.h"

#include "platform/Logging.h"

#include <QProcess>
#include <QStandardPaths>

LinuxDesktopPrograms::LinuxDesktopPrograms(QString executable) : m_executable(std::move(executable))
{
    logPlatformObjectMade("LinuxDesktopPrograms");
}

QString LinuxDesktopPrograms::find(const QString &program)
{
    return QStandardPaths::findExecutable(program);
}

bool LinuxDesktopPrograms::startDetached(const QString &path, const QStringList &arguments)
{
    // An empty working directory lets the child start in this process's current one.
    return QProcess::startDetached(path, arguments, QString());
}

QStringList LinuxDesktopPrograms::currentDesktops()
{
    // A colon-separated value such as "ubuntu:GNOME" gives two entries; an unset or empty variable
    // gives an empty list.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

bool LinuxDesktopPrograms::runningCopyPackaged()
{
    return ownedByPackageManager(m_executable);
}

bool LinuxDesktopPrograms::ownedByPackageManager(const QString &path)
{
    // dpkg-query reads its argument as a glob pattern: escaped, the path
    // matches itself alone.
    QString literal;
    for (const QChar c : path) {
        // For example /opt/a[1]/b becomes /opt/a\[1\]/b.
        if (c == u'*' || c == u'?' || c == u'[' || c == u']' || c == u'\\')
            literal += u'\\';
        literal += c;
    }
    const QList<std::pair<QString, QStringList>> queries = {
        {QStringLiteral("dpkg-query"), {QStringLiteral("--search"), QStringLiteral("--"), literal}},
        {QStringLiteral("rpm"), {QStringLiteral("--query"), QStringLiteral("--file"), QStringLiteral("--"), path}},
    };
    for (const auto &[program, arguments] : queries) {
        const QString found = QStandardPaths::findExecutable(program);
        if (found.isEmpty())
            continue;
        QProcess query;
        query.start(found, arguments);
        // A query that runs past three seconds is killed, and the next package manager is asked.
        if (!query.waitForFinished(3000)) {
            query.kill();
            query.waitForFinished(1000);
            continue;
        }
        if (query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0)
            return true;
    }
    return false;
}
