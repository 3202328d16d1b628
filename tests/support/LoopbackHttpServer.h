#pragma once
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small HTTP/1.1 file server on the loopback interface for download tests
// and the download benchmark. Each path answers as its Route says; others get
// 404. Every request's path and headers are recorded.
class LoopbackHttpServer : public QObject
{
public:
    struct Route {
        int status = 200;
        QByteArray body;
        QString file;        // served from disk instead of `body` (large files)
        QByteArray location; // for a redirect status
        // What happens to the body: sent whole, half sent then the
        // connection closed, half sent then nothing more, nothing sent
        // until release() (the head is held too), or sent again and again
        // without a length until the client hangs up.
        enum class Mode { Whole, DropMidBody, StallMidBody, Held, Endless } mode = Mode::Whole;
    };
    struct Request {
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };

    QHash<QByteArray, Route> routes;
    QList<Request> requests;

    LoopbackHttpServer();
    ~LoopbackHttpServer() override;
    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QByteArray &path) const;
    int requestsFor(const QByteArray &path) const;
    // Sends the held answers for `path` as a whole body.
    void release(const QByteArray &path);

private:
    struct Client {
        QPointer<QTcpSocket> socket;
        QByteArray request;
        QByteArray path;
        bool answered = false;
    };
    void accept();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QByteArray &path, bool releasing);
    void streamFile(QTcpSocket *socket, const QString &file);
    void streamEndlessly(QTcpSocket *socket, const QByteArray &body);

    QTcpServer m_server;
    QHash<QTcpSocket *, Client> m_clients;
};
