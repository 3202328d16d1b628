#pragma once
#include "models/ModelInstall.h"
#include "models/ModelSource.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <atomic>
#include <memory>
#include <optional>

class ModelStore;
class QNetworkAccessManager;
class QNetworkReply;

struct ModelDownloadOptions {
    // None: the store's, so that what is fetched is what the store waits for.
    std::optional<ModelSources> sources;
    // An attempt not finished this long after it began fails.
    int totalLimitMs = 60 * 60 * 1000;
    // A body that brings nothing for this long fails.
    int idleLimitMs = 60 * 1000;
    QString unzipProgram = QStringLiteral("/usr/bin/unzip");
};

// Fetches the pieces of the speech model (the model, and the encoder when
// one is configured), shows their combined progress, verifies each against
// its digest and installs it into the store's models folder; when all are in
// place it publishes the store's readiness. Lives
// on the GUI thread; bodies stream straight into the downloads folder, and
// hashing and unpacking run on a worker thread.
//
// Every start or retry opens a new attempt; whatever an older attempt's
// transfers still deliver afterwards is ignored. A body that has arrived
// whole belongs to no attempt: it is verified and installed whatever happens
// to the other piece, and no later attempt fetches it again.
class ModelDownloader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY phaseChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(qint64 bytesWritten READ bytesWritten NOTIFY progressChanged)
    Q_PROPERTY(qint64 bytesTotal READ bytesTotal NOTIFY progressChanged)
    Q_PROPERTY(bool mainFileDone READ mainFileDone NOTIFY partsChanged)
    Q_PROPERTY(bool encoderDone READ encoderDone NOTIFY partsChanged)

public:
    // Failed: a new start() or retry() is needed; failureMessage says why.
    // Downloading is also the resting phase between installing one piece
    // and finishing the other.
    enum class Phase { Failed, Idle, Downloading, Verifying, Extracting, Done };
    Q_ENUM(Phase)

    static inline const QByteArray userAgent = QByteArrayLiteral("Orvinta/1.0");

    using Options = ModelDownloadOptions;

    // `store` must outlive the downloader. Starts nothing.
    explicit ModelDownloader(ModelStore &store, Options options = Options(), QObject *parent = nullptr);
    ~ModelDownloader() override;

    // Begins installing whatever is missing. Does nothing while downloading,
    // verifying or extracting.
    Q_INVOKABLE void start();
    // Drops every download in flight and starts over from zero; installed
    // pieces, and whole bodies on their way in, stay.
    Q_INVOKABLE void retry();

    Phase phase() const { return m_phase; }
    QString failureMessage() const { return m_failureMessage; }
    double progress() const { return m_progress; }
    qint64 bytesWritten() const { return m_bytesWritten; }
    qint64 bytesTotal() const { return m_bytesTotal; }
    bool mainFileDone() const { return m_done[Main]; }
    bool encoderDone() const { return m_done[Encoder]; }
    const ModelSources &sources() const { return m_sources; }

signals:
    void phaseChanged();
    void progressChanged();
    void partsChanged();

private:
    enum Piece { Main = 0, Encoder = 1 };
    struct Transfer {
        QPointer<QNetworkReply> reply;
        std::unique_ptr<QFile> file;
        QTimer idle;
        qint64 bytes = 0;
        int redirects = 0;
        // The secure connection failed on the server's certificate.
        bool certificateRefused = false;
    };

    const ModelSource &source(Piece piece) const { return piece == Main ? m_sources.main : m_sources.encoder; }
    void setPhase(Phase phase, const QString &failureMessage = QString());
    void setDone(Piece piece, bool done);
    void begin(Piece piece);
    void request(Piece piece, const QUrl &url);
    bool redirected(Piece piece);
    bool statusRefused(Piece piece, bool finished);
    void onReadyRead(Piece piece);
    void onFinished(Piece piece);
    void drop(Piece piece);
    void dropAll();
    struct Hashed {
        QString hex; // empty when the file could not be read
        QString error;
    };
    void install(Piece piece, const QString &parked);
    void verified(Piece piece, const QString &parked, const Hashed &hashed);
    void extracted(const ModelInstall::Outcome &outcome);
    void installNext();
    void installed(Piece piece);
    void installFailed(const QString &message);
    void setInstallStep(Phase step);
    bool inInstall(Piece piece) const;
    bool write(Transfer &transfer, const QByteArray &chunk);
    void updateProgress();
    void fail(const QString &message);
    void finishIfComplete();
    void removeLeftovers();
    void newAttempt();

    ModelStore &m_store;
    ModelSources m_sources;
    Options m_options;
    QNetworkAccessManager *m_network;
    Phase m_phase = Phase::Idle;
    QString m_failureMessage;
    double m_progress = 0.0;
    qint64 m_bytesWritten = 0;
    qint64 m_bytesTotal = 0;
    std::array<bool, 2> m_done{false, false};
    std::array<Transfer, 2> m_transfers;
    quint64 m_attempt = 0;
    // Set when the downloader goes, so an unpacking still running installs nothing.
    std::shared_ptr<std::atomic<bool>> m_abandoned = std::make_shared<std::atomic<bool>>(false);
    QTimer m_attemptLimit;
    // Finished bodies wait here while another piece is verified or unpacked.
    QList<QPair<Piece, QString>> m_installQueue;
    // The body being verified or unpacked, and which of the two it is at.
    std::optional<QPair<Piece, QString>> m_installing;
    Phase m_installStep = Phase::Verifying;
};
