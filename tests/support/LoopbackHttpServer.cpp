/*
 * Serves canned HTTP/1.1 answers on loopback: accept files each socket in a client table,
 * onReadyRead waits for a complete head, records the request and answers once per connection, and
 * answer writes the path's Route as a head plus a body that is sent whole, cut short, held,
 * streamed from disk or repeated. release later sends the held answers, found by path in the
 * table.
 */
#include "LoopbackHttpServer.h"

#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>

#include <memory>

namespace {

QByteArray reason(int status)
{
    // Other statuses get a generic phrase, so the status line stays well formed.
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Streams pause while four chunks, 1 MiB, wait in the socket's buffer, and each drain tops the
// buffer up again.
constexpr qint64 fileChunk = 256 * 1024;

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Connections still open say goodbye as they go, which must not reach a
    // client table already destroyed.
    const QList<QTcpSocket *> open = m_clients.keys();
    for (QTcpSocket *socket : open) {
        disconnect(socket, nullptr, this, nullptr);
        delete socket;
    }
}

bool LoopbackHttpServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

QUrl LoopbackHttpServer::url(const QByteArray &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(QString::fromLatin1(path)));
}

int LoopbackHttpServer::requestsFor(const QByteArray &path) const
{
    int n = 0;
    for (const Request &request : requests)
        n += request.path == path ? 1 : 0;
    return n;
}

void LoopbackHttpServer::accept()
{
    // Drains every pending connection, since one signal may stand for several.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_clients.insert(socket, Client{socket, {}, {}, false});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // deleteLater, not delete, because the socket is still emitting this signal.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_clients.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket *socket)
{
    Client &client = m_clients[socket];
    client.request += socket->readAll();
    const qsizetype end = client.request.indexOf("\r\n\r\n");
    // Nothing happens until the head is complete; bytes arriving on an answered connection are
    // kept but send nothing more.
    if (end < 0 || client.answered)
        return;
    // Lines are split on LF, so each keeps its CR until trimmed; for "GET /a HTTP/1.1" the second
    // word, /a, is the path, with any query included.
    const QList<QByteArray> lines = client.request.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    Request request;
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // Recorded before answering, so held requests count in requestsFor too.
    requests.append(request);
    client.path = request.path;
    client.answered = true;
    answer(socket, request.path, false);
}

void LoopbackHttpServer::release(const QByteArray &path)
{
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it) {
        if (it->answered && it->path == path && it->socket)
            answer(it->socket, path, true);
    }
}

void LoopbackHttpServer::answer(QTcpSocket *socket, const QByteArray &path, bool releasing)
{
    const auto found = routes.constFind(path);
    // An unknown path gets a 404 with a short body, sent whole.
    Route route = found == routes.constEnd() ? Route{404, "not found", {}, {}, Route::Mode::Whole} : *found;
    if (route.mode == Route::Mode::Held && !releasing)
        return;
    const qint64 length = route.file.isEmpty() ? route.body.size() : QFileInfo(route.file).size();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reason(route.status) + "\r\n";
    // Endless answers carry no length, so the client reads until the connection closes.
    if (route.mode != Route::Mode::Endless)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
    if (!route.location.isEmpty())
        head += "Location: " + route.location + "\r\n";
    socket->write(head + "\r\n");

    switch (route.mode) {
    case Route::Mode::Whole:
    case Route::Mode::Held:
        if (!route.file.isEmpty()) {
            streamFile(socket, route.file);
            return;
        }
        socket->write(route.body);
        socket->disconnectFromHost();
        return;
    // Both cut modes still announce the full length: a 10-byte body sends 5 bytes, then either
    // closes or, after a flush, stays open with nothing more.
    case Route::Mode::DropMidBody:
        socket->write(route.body.left(route.body.size() / 2));
        socket->disconnectFromHost();
        return;
    case Route::Mode::StallMidBody:
        socket->write(route.body.left(route.body.size() / 2));
        socket->flush();
        return;
    case Route::Mode::Endless: streamEndlessly(socket, route.body); return;
    }
}

void LoopbackHttpServer::streamEndlessly(QTcpSocket *socket, const QByteArray &body)
{
    // An empty body would never fill the buffer and the pump would never stop, so the connection
    // is cut instead.
    if (body.isEmpty()) {
        socket->abort();
        return;
    }
    auto pump = [socket, body] {
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * fileChunk)
            socket->write(body);
    };
    // The socket is the context, so the pump goes when the connection does; it stops writing once
    // the client has left.
    connect(socket, &QTcpSocket::bytesWritten, socket, pump);
    pump();
}

void LoopbackHttpServer::streamFile(QTcpSocket *socket, const QString &path)
{
    // Written as the socket drains, so a large file never sits in memory.
    auto file = std::make_shared<QFile>(path);
    // The head is already out, so an unreadable file shows the client a reset connection.
    if (!file->open(QIODevice::ReadOnly)) {
        socket->abort();
        return;
    }
    auto pump = [socket, file] {
        while (socket->bytesToWrite() < 4 * fileChunk) {
            const QByteArray chunk = file->read(fileChunk);
            // At end of file the connection closes after the bytes still queued are sent.
            if (chunk.isEmpty()) {
                socket->disconnectFromHost();
                return;
            }
            socket->write(chunk);
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, pump);
    pump();
}
