#include "platform/AppInstance.h"

#include "platform/AppPaths.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>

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
    : m_lockPath(lockPath), m_lock(lockPath), m_channelPath(channelPath.isEmpty() ? channelFor(lockPath) : channelPath)
{
    // A lock is never stale while its holder lives: QLockFile checks the
    // process id, so a crashed copy's lock is taken over at once.
    m_lock.setStaleLockTime(0);
}

AppInstance::Outcome AppInstance::acquire(int waitMs)
{
    m_unavailableReason.clear();
    QString why;
    if (!AppPaths::ensurePrivateDir(QFileInfo(m_lockPath).absolutePath(), &why)) {
        m_unavailableReason = why;
        return Outcome::Unavailable;
    }
    if (m_lock.tryLock(waitMs))
        return Outcome::Taken;
    switch (m_lock.error()) {
    case QLockFile::LockFailedError: {
        qint64 pid = 0;
        QString host, app;
        m_lock.getLockInfo(&pid, &host, &app);
        qCInfo(lcPlatform) << "another copy holds the instance lock, process" << pid;
        return Outcome::HeldByAnotherCopy;
    }
    case QLockFile::PermissionError:
        m_unavailableReason =
            QStringLiteral("cannot create the lock file %1: its folder cannot be written").arg(m_lockPath);
        break;
    default: m_unavailableReason = QStringLiteral("cannot create the lock file %1").arg(m_lockPath); break;
    }
    qCWarning(lcPlatform).noquote() << m_unavailableReason;
    return Outcome::Unavailable;
}

AppInstance::~AppInstance() = default;

bool AppInstance::otherDisplaysHaveCopies() const
{
    const QFileInfo mine(m_lockPath);
    const QDir folder = mine.absoluteDir();
    for (const QFileInfo &other :
         folder.entryInfoList({QStringLiteral("instance*.lock")}, QDir::Files | QDir::Hidden)) {
        if (other.fileName() == mine.fileName())
            continue;
        // A lock whose holder died is taken over and let go; one that cannot
        // be taken counts as held, so nothing of another copy is touched.
        QLockFile probe(other.absoluteFilePath());
        probe.setStaleLockTime(0);
        if (!probe.tryLock(0))
            return true;
        probe.unlock();
    }
    return false;
}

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
    QString key = displayKey(qEnvironmentVariable("DISPLAY"));
    key.replace(u'/', u'_');
    return QDir(lockDir()).filePath(QStringLiteral("instance%1.lock").arg(key));
}

QString AppInstance::lockDir()
{
    // Not the runtime folder: XDG_RUNTIME_DIR is unset in some sessions (su,
    // cron, a plain X start), and a copy started there must still meet the
    // others. Not an abstract socket name either: any local user may bind one
    // first and keep ours from ever starting. The shared /tmp is sticky, and
    // acquire() refuses this folder unless it is this user's own, private one.
    return QStringLiteral("/tmp/orvinta-%1").arg(::getuid());
}

QString AppInstance::displayKey(const QString &display)
{
    const QString spelled = display.trimmed();
    const qsizetype colon = spelled.lastIndexOf(u':');
    if (colon < 0)
        return spelled;
    QString host = spelled.left(colon);
    // DECnet spells "host::1".
    if (host.endsWith(u':'))
        host.chop(1);
    // "tcp/host:1", "unix/:1": the transport names no other display. A host
    // starting with '/' is a socket's path and stays whole.
    if (!host.startsWith(u'/')) {
        if (const qsizetype slash = host.indexOf(u'/'); slash >= 0)
            host = host.mid(slash + 1);
    }
    host = host.toLower();
    const QString number = spelled.mid(colon + 1).section(u'.', 0, 0);
    bool ok = false;
    const uint value = number.toUInt(&ok);
    if (!ok || number.isEmpty() || !std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); }))
        return spelled;
    static const QStringList localNames = {QString(), QStringLiteral("unix"), QStringLiteral("localhost"),
                                           QStringLiteral("127.0.0.1"), QStringLiteral("::1")};
    if (localNames.contains(host) || host == QSysInfo::machineHostName().toLower())
        host.clear();
    return host + u':' + QString::number(value);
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
