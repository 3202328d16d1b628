/*
 * Serves scripted HTTP answers on a local TCP port for the model client in tests. accept() buffers
 * each connection's request until the headers and the Content-Length body have arrived, then
 * records its path and body. play() then writes that path's script, or a 404 JSON answer, step by
 * step on timers. Counters keep the connections, the scripts played out and the clients that hung
 * up before the server closed.
 */
#include "FakeModelServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

FakeModelServer::FakeModelServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeModelServer::accept);
}

bool FakeModelServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

QByteArray FakeModelServer::json(int status, const QByteArray &body)
{
    // Connection: close with an exact Content-Length lets the client read the whole answer and
    // then see the server close.
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray FakeModelServer::streamHead()
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nConnection: close\r\n\r\n";
}

QByteArray FakeModelServer::event(const QString &content, const QString &finishReason)
{
    QJsonObject choice{{QStringLiteral("index"), 0},
                       {QStringLiteral("delta"), QJsonObject{{QStringLiteral("content"), content}}}};
    // The finish_reason field is always present and is null when no reason is given.
    choice.insert(QStringLiteral("finish_reason"), finishReason.isEmpty() ? QJsonValue() : QJsonValue(finishReason));
    const QJsonObject chunk{{QStringLiteral("choices"), QJsonArray{choice}}};
    return "data: " + QJsonDocument(chunk).toJson(QJsonDocument::Compact) + "\n\n";
}

FakeModelServer::Script FakeModelServer::answer(const QStringList &contents, int delayMs)
{
    // play() adds up the delays, so each event comes delayMs after the previous step. For example,
    // two contents with delayMs 50 are written at 0, 50 and 100, and [DONE] is also written at
    // 100.
    Script script{{{0, streamHead()}}};
    for (const QString &c : contents)
        script.steps << Step{delayMs, event(c)};
    script.steps << Step{0, "data: [DONE]\n\n"};
    return script;
}

FakeModelServer::Script FakeModelServer::models(const QStringList &ids)
{
    QJsonArray data;
    for (const QString &id : ids)
        data << QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("object"), QStringLiteral("model")}};
    return {{{0, json(200, QJsonDocument(QJsonObject{{QStringLiteral("data"), data}}).toJson())}}};
}

void FakeModelServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++connections;
        auto buffer = std::make_shared<QByteArray>();
        auto done = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::readyRead, this, [=, this] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            // Waits until the headers are complete. A socket that was already answered ignores any
            // later bytes.
            if (end < 0 || socket->property("answered").toBool())
                return;
            const QList<QByteArray> head = buffer->left(end).split('\n');
            qsizetype length = 0;
            for (const QByteArray &line : head)
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            // Waits for the headers, the four bytes of the blank line and the body's length.
            // Without a Content-Length header the length stays zero.
            if (buffer->size() < end + 4 + length)
                return;
            socket->setProperty("answered", true);
            const QByteArray path = head.first().split(' ').value(1);
            paths << path;
            bodies << buffer->mid(end + 4, length);
            play(socket, path, scripts.value(path, Script{{{0, json(404, "{}")}}}), done.get());
        });
        connect(socket, &QTcpSocket::disconnected, this, [=, this] {
            // done is set only when the server closes after its script, so every other disconnect
            // counts as a hang-up.
            if (!*done)
                ++hangUps;
            socket->deleteLater();
        });
    }
}

void FakeModelServer::play(QTcpSocket *socket, const QByteArray &path, const Script &script, bool *done)
{
    QPointer<QTcpSocket> guard(socket);
    int at = 0;
    for (const Step &step : script.steps) {
        at += step.delayMs;
        // Each step is timed from the start, with the socket as context. The QPointer skips writes
        // once the socket is gone.
        QTimer::singleShot(at, socket, [guard, bytes = step.bytes] {
            if (guard)
                guard->write(bytes);
        });
    }
    // On the server, not the socket: counted even after the client hung up.
    QTimer::singleShot(at, this, [this, path] { ++playedOut[path]; });
    if (!script.keepOpen) {
        QTimer::singleShot(at, socket, [guard, done] {
            if (!guard)
                return;
            *done = true;
            guard->disconnectFromHost();
        });
    }
}
