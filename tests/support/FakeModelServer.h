#pragma once
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

// A scripted OpenAI-compatible server for tests of the local model client:
// each path answers with a list of writes, each after a delay, and then
// closes the connection unless told to keep it open. It records every request
// and notices clients that hang up first.
class FakeModelServer : public QObject
{
public:
    struct Step {
        int delayMs = 0;
        QByteArray bytes;
    };
    struct Script {
        QList<Step> steps;
        bool keepOpen = false;
    };

    QHash<QByteArray, Script> scripts; // by path, e.g. "/v1/models"; others get 404
    QList<QByteArray> paths;
    QList<QByteArray> bodies;
    int connections = 0;
    int hangUps = 0; // connections the client closed before the script ended
    // By path: answers whose every step was due (written, or dropped after a hang-up).
    QHash<QByteArray, int> playedOut;

    FakeModelServer();
    bool listen(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    void close() { m_server.close(); }
    quint16 port() const { return m_server.serverPort(); }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port())); }

    // A complete response with a JSON body.
    static QByteArray json(int status, const QByteArray &body);
    // The head of a streamed (server-sent events) response.
    static QByteArray streamHead();
    // One chat completion chunk carrying `content`.
    static QByteArray event(const QString &content, const QString &finishReason = {});
    // A streamed answer made of `contents`, one event each, then [DONE].
    static Script answer(const QStringList &contents, int delayMs = 0);
    // The model list of /v1/models.
    static Script models(const QStringList &ids);

private:
    void accept();
    void play(class QTcpSocket *socket, const QByteArray &path, const Script &script, bool *done);

    QTcpServer m_server;
};
