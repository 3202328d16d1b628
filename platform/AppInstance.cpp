#include "platform/AppInstance.h"

#include "platform/AppPaths.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Whether the process at the other end of a local socket runs as this user.
bool peerIsThisUser(qintptr descriptor)
{
    struct ucred peer = {};
    socklen_t size = sizeof peer;
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == ::getuid();
}

constexpr int maxRequestBytes = 256;

} // namespace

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

AppInstance::AppInstance(const QString &lockPath, const QString &channelPath)
    : m_lock(lockPath), m_channelPath(channelPath.isEmpty() ? channelFor(lockPath) : channelPath)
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

AppInstance::~AppInstance() = default;

QString AppInstance::channelFor(const QString &lockPath)
{
    QString path = lockPath;
    if (path.endsWith(QLatin1String(".lock")))
        path.chop(5);
    return path + QStringLiteral(".socket");
}

bool AppInstance::listen(std::function<void(const QString &request)> onRequest)
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a copy that crashed: the lock is ours, so nobody listens on it.
    QLocalServer::removeServer(m_channelPath);
    if (!m_server->listen(m_channelPath)) {
        qCWarning(lcPlatform) << "cannot answer later starts on" << m_channelPath << m_server->errorString();
        m_server.reset();
        return false;
    }
    QLocalServer *server = m_server.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, onRequest] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!peerIsThisUser(socket->socketDescriptor())) {
                qCWarning(lcPlatform) << "refused a start request from another user";
                socket->abort();
                continue;
            }
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, onRequest] {
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > maxRequestBytes)
                        socket->abort();
                    return;
                }
                const QString request = QString::fromUtf8(socket->readLine(maxRequestBytes)).trimmed();
                qCInfo(lcPlatform).noquote() << "a later start asked:" << request;
                onRequest(request);
                socket->write("ok\n");
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}

bool AppInstance::ask(const QString &request, int timeoutMs, const QString &lockPath)
{
    QLocalSocket socket;
    socket.connectToServer(channelFor(lockPath));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(request.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine().trimmed() == "ok";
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
