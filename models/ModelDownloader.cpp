#include "models/ModelDownloader.h"

#include "engine/core/OnBackground.h"
#include "engine/core/StringCatalog.h"
#include "models/DownloadTexts.h"
#include "models/ModelInstall.h"
#include "models/ModelStore.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

#include <algorithm>

namespace {

// What the network layer holds for one body before we take it; the rest
// waits in the socket, so memory stays flat whatever the file's size.
constexpr qint64 readBufferBytes = 1024 * 1024;

const char *pieceName(int piece)
{
    return piece == 0 ? "main" : "encoder";
}

bool isBusy(ModelDownloader::Phase phase)
{
    using Phase = ModelDownloader::Phase;
    return phase == Phase::Downloading || phase == Phase::Verifying || phase == Phase::Extracting;
}

} // namespace

ModelDownloader::ModelDownloader(ModelStore *store, Options options, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_sources(options.sources)
    , m_options(std::move(options))
    , m_network(new QNetworkAccessManager(this))
{
    if (!m_store)
        qFatal("ModelDownloader: a model store is required");
    // The failure texts are made on the GUI thread; loading the catalog now
    // keeps a first failure from doing it mid-callback.
    StringCatalog::ensureInstalled();
    m_attemptLimit.setSingleShot(true);
    connect(&m_attemptLimit, &QTimer::timeout, this, [this] { fail(DownloadTexts::timedOut()); });
    for (Transfer &transfer : m_transfers) {
        transfer.idle.setSingleShot(true);
        connect(&transfer.idle, &QTimer::timeout, this, [this] { fail(DownloadTexts::timedOut()); });
    }
}

ModelDownloader::~ModelDownloader()
{
    dropAll();
}

void ModelDownloader::setPhase(Phase phase, const QString &failureMessage)
{
    const QString message = phase == Phase::Failed ? failureMessage : QString();
    if (phase == m_phase && message == m_failureMessage)
        return;
    m_phase = phase;
    m_failureMessage = message;
    emit phaseChanged();
}

void ModelDownloader::setDone(Piece piece, bool done)
{
    if (m_done[piece] == done)
        return;
    m_done[piece] = done;
    emit partsChanged();
}

void ModelDownloader::start()
{
    if (isBusy(m_phase))
        return;
    if (m_store->isReady()) {
        setDone(Main, true);
        setDone(Encoder, true);
        m_progress = 1.0;
        emit progressChanged();
        setPhase(Phase::Done);
        return;
    }

    newAttempt();
    removeLeftovers();
    m_transfers[Main].bytes = 0;
    m_transfers[Encoder].bytes = 0;
    setDone(Main, [this] {
        const QFileInfo info(m_store->modelMainPath());
        return info.exists() && !info.isDir();
    }());
    // With no encoder configured there is nothing to fetch for it.
    setDone(Encoder, !m_sources.hasEncoder() || QFileInfo(m_store->modelEncoderPath()).isDir());
    updateProgress();

    for (Piece piece : {Main, Encoder}) {
        if (!m_done[piece] && !isAllowedModelAddress(source(piece).url)) {
            fail(DownloadTexts::addressRefused(source(piece).url.toDisplayString()));
            return;
        }
    }
    setPhase(Phase::Downloading);
    m_attemptLimit.start(m_options.totalLimitMs);
    for (Piece piece : {Main, Encoder}) {
        if (m_done[piece]) {
            m_transfers[piece].bytes = source(piece).size;
            updateProgress();
        } else {
            begin(piece);
        }
    }
    finishIfComplete();
}

void ModelDownloader::newAttempt()
{
    // Whatever the old attempt still has on its way arrives stale.
    ++m_attempt;
    m_abandoned->store(true);
    m_abandoned = std::make_shared<std::atomic<bool>>(false);
    for (const auto &queued : std::as_const(m_installQueue))
        QFile::remove(queued.second);
    m_installQueue.clear();
    m_installing = false;
}

void ModelDownloader::retry()
{
    dropAll();
    newAttempt();
    setPhase(Phase::Idle);
    QDir(m_store->downloadsDir()).removeRecursively();
    QDir().mkpath(m_store->downloadsDir());
    start();
}

void ModelDownloader::removeLeftovers()
{
    // Each parked body is about half a gigabyte; none survives into a new attempt.
    QDir downloads(m_store->downloadsDir());
    QDir().mkpath(downloads.path());
    for (const QString &name : downloads.entryList(QDir::Files | QDir::Hidden | QDir::System))
        downloads.remove(name);
    QDir models(m_store->modelsDir());
    for (const QString &name : models.entryList({ModelInstall::stagingPrefix + QLatin1Char('*')},
                                                QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(models.filePath(name)).removeRecursively();
}

void ModelDownloader::begin(Piece piece)
{
    Transfer &transfer = m_transfers[piece];
    const QString parked = QDir(m_store->downloadsDir())
                               .filePath(QString::fromLatin1(pieceName(piece)) + QLatin1Char('-')
                                         + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".tmp"));
    transfer.file = std::make_unique<QFile>(parked);
    if (!transfer.file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        const QString error = transfer.file->errorString();
        transfer.file.reset();
        fail(DownloadTexts::couldNotSave(error));
        return;
    }

    QNetworkRequest request(source(piece).url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(userAgent));
    // Each hop is checked against the address rule before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    reply->setReadBufferSize(readBufferBytes);
    transfer.reply = reply;
    const quint64 attempt = m_attempt;
    auto current = [this, attempt, reply, piece] { return attempt == m_attempt && m_transfers[piece].reply == reply; };
    connect(reply, &QNetworkReply::redirected, this, [this, current, piece](const QUrl &url) {
        if (current())
            onRedirected(piece, url);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, current, piece] {
        if (current())
            onReadyRead(piece);
    });
    connect(reply, &QNetworkReply::finished, this, [this, current, piece] {
        if (current())
            onFinished(piece);
    });
    transfer.idle.start(m_options.idleLimitMs);
    qCInfo(lcModels) << "downloading" << pieceName(piece) << "from" << source(piece).url.toDisplayString();
}

void ModelDownloader::onRedirected(Piece piece, const QUrl &url)
{
    if (!isAllowedModelAddress(url)) {
        fail(DownloadTexts::addressRefused(url.toDisplayString()));
        return;
    }
    m_transfers[piece].idle.start(m_options.idleLimitMs);
    emit m_transfers[piece].reply->redirectAllowed();
}

bool ModelDownloader::statusRefused(Piece piece, bool finished)
{
    // An error page is never stored and hashed as if it were the model; the
    // body of a redirect about to be followed is not the model either.
    const QVariant status = m_transfers[piece].reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return false;
    const int code = status.toInt();
    if (code >= 200 && code < 300)
        return false;
    if (code >= 400 || finished)
        fail(DownloadTexts::httpStatus(code));
    else
        m_transfers[piece].reply->readAll();
    return true;
}

void ModelDownloader::onReadyRead(Piece piece)
{
    Transfer &transfer = m_transfers[piece];
    if (statusRefused(piece, false))
        return;
    transfer.idle.start(m_options.idleLimitMs);
    const QByteArray chunk = transfer.reply->readAll();
    if (chunk.isEmpty())
        return;
    if (transfer.file->write(chunk) != chunk.size()) {
        fail(DownloadTexts::couldNotSave(transfer.file->errorString()));
        return;
    }
    transfer.bytes += chunk.size();
    updateProgress();
}

void ModelDownloader::onFinished(Piece piece)
{
    Transfer &transfer = m_transfers[piece];
    QNetworkReply *reply = transfer.reply;
    if (statusRefused(piece, true))
        return;
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        return;
    }
    onReadyRead(piece);
    if (m_phase == Phase::Failed)
        return;
    transfer.idle.stop();
    const QString parked = transfer.file->fileName();
    if (!transfer.file->flush()) {
        fail(DownloadTexts::couldNotSave(transfer.file->errorString()));
        return;
    }
    transfer.file->close();
    transfer.file.reset();
    transfer.reply = nullptr;
    reply->deleteLater();
    if (!m_transfers[Main].reply && !m_transfers[Encoder].reply)
        m_attemptLimit.stop();
    qCInfo(lcModels) << "downloaded" << pieceName(piece) << QFileInfo(parked).size() << "bytes";
    m_installQueue.append({piece, parked});
    installNext();
}

void ModelDownloader::drop(Piece piece)
{
    Transfer &transfer = m_transfers[piece];
    transfer.idle.stop();
    if (QNetworkReply *reply = transfer.reply) {
        transfer.reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    // No partial body outlives its attempt.
    if (transfer.file) {
        transfer.file->close();
        transfer.file->remove();
        transfer.file.reset();
    }
}

void ModelDownloader::dropAll()
{
    m_attemptLimit.stop();
    drop(Main);
    drop(Encoder);
}

void ModelDownloader::installNext()
{
    if (m_installing || m_installQueue.isEmpty())
        return;
    const auto [piece, parked] = m_installQueue.takeFirst();
    install(piece, parked);
}

void ModelDownloader::install(Piece piece, const QString &parked)
{
    m_installing = true;
    const quint64 attempt = m_attempt;
    setPhase(Phase::Verifying);
    if (attempt != m_attempt) {
        // Given up by whoever watched the phase.
        QFile::remove(parked);
        return;
    }
    onBackground([parked] {
        Hashed result;
        result.hex = ModelInstall::sha256Hex(parked, &result.error);
        return result;
    }).then(QCoreApplication::instance(), [self = QPointer(this), attempt, piece, parked](const Hashed &hashed) {
        if (self && attempt == self->m_attempt)
            self->verified(piece, parked, hashed);
        else
            QFile::remove(parked);
    });
}

void ModelDownloader::verified(Piece piece, const QString &parked, const Hashed &hashed)
{
    if (hashed.hex.isEmpty()) {
        // Left parked for the user to look at; the next start sweeps it.
        fail(DownloadTexts::couldNotRead(hashed.error));
        return;
    }
    if (hashed.hex != source(piece).sha256) {
        QFile::remove(parked);
        qCWarning(lcModels) << pieceName(piece) << "digest" << hashed.hex << "is not the expected"
                            << source(piece).sha256;
        fail(piece == Main ? DownloadTexts::mainChecksumMismatch() : DownloadTexts::encoderChecksumMismatch());
        return;
    }
    if (piece == Main) {
        const ModelInstall::Outcome outcome = ModelInstall::installFile(parked, m_store->modelMainPath());
        if (!outcome.ok()) {
            fail(DownloadTexts::couldNotInstall(outcome.detail));
            return;
        }
        installed(Main);
        return;
    }
    const quint64 attempt = m_attempt;
    setPhase(Phase::Extracting);
    if (attempt != m_attempt) {
        QFile::remove(parked);
        return;
    }
    const QString modelsDir = m_store->modelsDir();
    const QString program = m_options.unzipProgram;
    std::shared_ptr<const std::atomic<bool>> abandoned = m_abandoned;
    onBackground([parked, modelsDir, program, abandoned] {
        return ModelInstall::extractFolder(parked, modelsDir, ModelStore::encoderFolderName, program, abandoned);
    }).then(QCoreApplication::instance(), [self = QPointer(this), attempt](const ModelInstall::Outcome &outcome) {
        if (self && attempt == self->m_attempt)
            self->extracted(outcome);
    });
}

void ModelDownloader::extracted(const ModelInstall::Outcome &outcome)
{
    using Kind = ModelInstall::Outcome::Kind;
    switch (outcome.kind) {
    case Kind::Installed: installed(Encoder); return;
    case Kind::ExtractFailed: fail(DownloadTexts::extractFailed(outcome.detail)); return;
    case Kind::ExtractNotText: fail(DownloadTexts::extractFailed(DownloadTexts::unzipFailed())); return;
    case Kind::FolderMissing:
        fail(DownloadTexts::extractFailed(DownloadTexts::folderMissing(ModelStore::encoderFolderName)));
        return;
    case Kind::InstallFailed: fail(DownloadTexts::couldNotInstall(outcome.detail)); return;
    case Kind::LaunchFailed:
    case Kind::ReadFailed: fail(outcome.detail); return;
    case Kind::Abandoned: return;
    }
}

void ModelDownloader::installed(Piece piece)
{
    qCInfo(lcModels) << "installed" << pieceName(piece);
    m_installing = false;
    setDone(piece, true);
    setPhase(Phase::Downloading);
    finishIfComplete();
    if (m_phase == Phase::Downloading)
        installNext();
}

void ModelDownloader::updateProgress()
{
    const qint64 written = std::min(m_transfers[Main].bytes, m_sources.main.size)
                           + std::min(m_transfers[Encoder].bytes, m_sources.encoder.size);
    const qint64 total = m_sources.totalSize();
    const double progress = total > 0 ? double(written) / double(total) : 0.0;
    if (written == m_bytesWritten && total == m_bytesTotal && progress == m_progress)
        return;
    m_bytesWritten = written;
    m_bytesTotal = total;
    m_progress = progress;
    emit progressChanged();
}

void ModelDownloader::fail(const QString &message)
{
    qCWarning(lcModels) << "download failed:" << message;
    dropAll();
    newAttempt();
    setPhase(Phase::Failed, message);
}

void ModelDownloader::finishIfComplete()
{
    if (!m_done[Main] || !m_done[Encoder])
        return;
    m_attemptLimit.stop();
    m_store->refreshReadiness();
    if (!m_store->isReady()) {
        fail(DownloadTexts::notReadyAfterInstall());
        return;
    }
    m_progress = 1.0;
    emit progressChanged();
    setPhase(Phase::Done);
}
