#include "platform/AppInstance.h"

#include "platform/AppPaths.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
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
    : m_lockPath(lockPath), m_channelPath(channelPath.isEmpty() ? channelFor(lockPath) : channelPath)
{
}

// The lock is a file that its holder keeps locked (flock) while it runs, as
// QLockFile's holders do too. The kernel lets the lock go with its holder,
// however that ends, so only a process that is alive can hold it: what the
// file contains, or whether an earlier copy left it behind, decides nothing.
AppInstance::Attempt AppInstance::tryTake()
{
    const QByteArray path = QFile::encodeName(m_lockPath);
    const QString folder = QFileInfo(m_lockPath).absolutePath();
    const int file = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    const auto notAFile = [this] {
        return unusable(Blocked::Kind::NotAFile, m_lockPath,
                        QStringLiteral("%1 is not a file, and a lock file belongs there").arg(m_lockPath));
    };
    if (file < 0) {
        const int error = errno;
        const QString errorText = QString::fromLocal8Bit(::strerror(error));
        struct stat found = {};
        const bool exists = ::lstat(path.constData(), &found) == 0;
        if (error == ELOOP && exists && S_ISLNK(found.st_mode)) {
            // We never make a link there, and a link would let the lock land
            // wherever it points: the link goes, its target stays untouched.
            if (::unlink(path.constData()) == 0 || errno == ENOENT) {
                qCInfo(lcPlatform).noquote() << "replaced the link" << m_lockPath << "by a lock file";
                return Attempt::Again;
            }
            return unusable(Blocked::Kind::FolderUnusable, folder,
                            QStringLiteral("cannot remove the link %1 that stands where the lock file belongs: %2")
                                .arg(m_lockPath, QString::fromLocal8Bit(::strerror(errno))));
        }
        if (error == EISDIR)
            return unusable(Blocked::Kind::NotAFile, m_lockPath,
                            QStringLiteral("%1 is a folder where the lock file belongs").arg(m_lockPath));
        // A socket cannot be opened at all (ENXIO), a device may refuse.
        if (exists && !S_ISREG(found.st_mode) && !S_ISLNK(found.st_mode))
            return notAFile();
        if (error == EACCES || error == EROFS || error == EPERM)
            return unusable(
                Blocked::Kind::FolderUnusable, folder,
                QStringLiteral("cannot create the lock file %1: its folder cannot be written").arg(m_lockPath));
        return unusable(Blocked::Kind::Failed, m_lockPath,
                        QStringLiteral("cannot open the lock file %1: %2").arg(m_lockPath, errorText), errorText);
    }
    const auto closeFile = [file] { ::close(file); };
    struct stat opened = {};
    if (::fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        closeFile();
        return notAFile();
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            char text[32] = {};
            const ssize_t size = ::pread(file, text, sizeof text - 1, 0);
            m_holder = size > 0 ? QByteArray(text, int(size)).split('\n').constFirst().trimmed().toLongLong() : 0;
            closeFile();
            return Attempt::Held;
        }
        closeFile();
        const QString errorText = QString::fromLocal8Bit(::strerror(error));
        return unusable(Blocked::Kind::Failed, m_lockPath,
                        QStringLiteral("cannot lock the lock file %1: %2").arg(m_lockPath, errorText), errorText);
    }
    // The copy before us removes its file as it lets go: locked after that,
    // this is a file nobody will find again, and the start tries anew.
    struct stat named = {};
    if (::lstat(path.constData(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) {
        closeFile();
        return Attempt::Again;
    }
    // What the file said before is no copy's any more; it now names ours.
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (::ftruncate(file, 0) != 0 || ::pwrite(file, holder.constData(), size_t(holder.size()), 0) != holder.size())
        qCInfo(lcPlatform) << "the lock file" << m_lockPath << "does not name this process";
    m_lockFile = file;
    return Attempt::Taken;
}

AppInstance::Attempt AppInstance::unusable(Blocked::Kind kind, const QString &path, const QString &reason,
                                           const QString &error)
{
    m_unavailableReason = reason;
    m_blocked = {kind, path, error};
    return Attempt::Unusable;
}

AppInstance::Outcome AppInstance::acquire(int waitMs)
{
    m_unavailableReason.clear();
    m_blocked = {};
    if (m_lockFile >= 0)
        return Outcome::Taken;
    QString why;
    const QString folder = QFileInfo(m_lockPath).absolutePath();
    if (!AppPaths::ensurePrivateDir(folder, &why)) {
        unusable(Blocked::Kind::FolderUnusable, folder, why);
        return Outcome::Unavailable;
    }
    const QDeadlineTimer deadline(std::max(waitMs, 0));
    // A file replaced between opening and locking it is opened again; a
    // folder where files come and go that fast is given up on.
    int replaced = 0;
    for (;;) {
        switch (tryTake()) {
        case Attempt::Taken: return Outcome::Taken;
        case Attempt::Again:
            if (++replaced < 100)
                continue;
            unusable(Blocked::Kind::Failed, m_lockPath,
                     QStringLiteral("the lock file %1 keeps being replaced").arg(m_lockPath),
                     QString::fromLocal8Bit(::strerror(EBUSY)));
            [[fallthrough]];
        case Attempt::Unusable: qCWarning(lcPlatform).noquote() << m_unavailableReason; return Outcome::Unavailable;
        case Attempt::Held:
            if (deadline.hasExpired()) {
                qCInfo(lcPlatform) << "another copy holds the instance lock, process" << m_holder;
                return Outcome::HeldByAnotherCopy;
            }
            // The holder signals nothing when it goes: look again shortly.
            QThread::msleep(ulong(std::clamp<qint64>(deadline.remainingTime(), 1, 50)));
            break;
        }
    }
}

void AppInstance::release()
{
    if (m_lockFile < 0)
        return;
    // Removed while still locked, so a start that opened it meanwhile finds
    // it gone once it has the lock, and tries the path again.
    const QByteArray path = QFile::encodeName(m_lockPath);
    struct stat held = {}, named = {};
    if (::fstat(m_lockFile, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino)
        ::unlink(path.constData());
    ::close(m_lockFile);
    m_lockFile = -1;
}

AppInstance::~AppInstance()
{
    // Nobody is answered once the lock is gone.
    m_server.reset();
    release();
}

bool AppInstance::otherDisplaysHaveCopies() const
{
    const QFileInfo mine(m_lockPath);
    const QDir folder = mine.absoluteDir();
    for (const QFileInfo &other :
         folder.entryInfoList({QStringLiteral("instance*.lock")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (other.fileName() == mine.fileName())
            continue;
        // Only a live holder keeps the file locked. Asked without taking it
        // over or removing it; one that cannot be asked counts as held, so
        // nothing of another copy is touched.
        const int file = ::open(QFile::encodeName(other.absoluteFilePath()).constData(),
                                O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (file < 0)
            return true;
        const bool held = ::flock(file, LOCK_SH | LOCK_NB) != 0;
        ::close(file);
        if (held)
            return true;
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
