#include "platform/AppInstance.h"

#include "platform/AppPaths.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTimer>

AppInstance::Start AppInstance::Start::parse(const QStringList &argv, const QString &executable)
{
    Start start;
    start.executable = executable;
    for (qsizetype i = 1; i < argv.size(); ++i) {
        const QString &arg = argv.at(i);
        if (arg.startsWith(relaunchMarker)) {
            bool ok = false;
            const qint64 pid = arg.mid(relaunchMarker.size()).toLongLong(&ok);
            if (ok && pid > 0)
                start.relaunchedFrom = pid;
            continue;
        }
        start.arguments << arg;
    }
    return start;
}

AppInstance::AppInstance(const QString &lockPath)
    : m_lock(lockPath)
{
    // A lock is never stale while its holder lives: QLockFile checks the
    // process id, so a crashed copy's lock is taken over at once.
    m_lock.setStaleLockTime(0);
}

bool AppInstance::acquire(int waitMs)
{
    if (m_lock.tryLock(waitMs))
        return true;
    qint64 pid = 0;
    QString host, app;
    m_lock.getLockInfo(&pid, &host, &app);
    qCInfo(lcPlatform) << "another copy holds the instance lock, process" << pid;
    return false;
}

QString AppInstance::defaultLockPath()
{
    QString display = qEnvironmentVariable("DISPLAY");
    display.replace(u'/', u'_');
    QString dir = AppPaths::temporaryDir();
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("instance%1.lock").arg(display));
}

bool AppInstance::relaunch(const Start &start, std::function<void()> quit)
{
    QStringList arguments = start.arguments;
    arguments << relaunchMarker + QString::number(QCoreApplication::applicationPid());
    qint64 pid = 0;
    if (!QProcess::startDetached(start.executable, arguments, QDir::tempPath(), &pid)) {
        qCWarning(lcPlatform) << "relaunch: cannot start" << start.executable;
        return false;
    }
    qCInfo(lcPlatform) << "relaunch: started the new copy, process" << pid;
    QTimer::singleShot(quitDelayMs, QCoreApplication::instance(), std::move(quit));
    return true;
}
