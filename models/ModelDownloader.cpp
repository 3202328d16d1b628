#include "models/ModelDownloader.h"

#include "core/OnBackground.h"
#include "core/StringCatalog.h"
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
#include <QSslError>
#include <QUuid>

#include <algorithm>

namespace {

// What the network layer holds for one body before we take it; the rest
// waits in the socket, so memory stays flat whatever the file's size.
constexpr qint64 readBufferBytes = 1024 * 1024;

// As many hops as a browser follows.
constexpr int mostRedirects = 20;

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

ModelDownloader::ModelDownloader(ModelStore &store, Options options, QObject *parent)
    : QObject(parent), m_store(store), m_options(std::move(options)), m_network(new QNetworkAccessManager(this))
{
    m_sources = m_options.sources ? *m_options.sources : m_store.sources();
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
    m_abandoned->store(true);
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
    if (m_store.isReady()) {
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
        const QFileInfo info(m_store.modelMainPath());
        return info.exists() && !info.isDir();
    }());
    // With no encoder configured there is nothing to fetch for it.
    setDone(Encoder, !m_sources.hasEncoder() || QFileInfo(m_store.modelEncoderPath()).isDir());
    updateProgress();

    // A piece whose whole body is being installed is not fetched again.
    auto needsFetching = [this](Piece piece) { return !m_done[piece] && !inInstall(piece); };
    for (Piece piece : {Main, Encoder}) {
        if (needsFetching(piece) && !isAllowedModelAddress(source(piece).url)) {
            fail(DownloadTexts::addressRefused(source(piece).url.toDisplayString()));
            return;
        }
    }
    setPhase(Phase::Downloading);
    for (Piece piece : {Main, Encoder}) {
        if (needsFetching(piece)) {
            if (!m_attemptLimit.isActive())
                m_attemptLimit.start(m_options.totalLimitMs);
            begin(piece);
        } else {
            m_transfers[piece].bytes = source(piece).size;
            updateProgress();
        }
    }
    if (m_installing && m_phase == Phase::Downloading)
        setPhase(m_installStep);
    finishIfComplete();
}

bool ModelDownloader::inInstall(Piece piece) const
{
    if (m_installing && m_installing->first == piece)
        return true;
    return std::any_of(m_installQueue.cbegin(), m_installQueue.cend(),
                       [piece](const auto &queued) { return queued.first == piece; });
}

void ModelDownloader::newAttempt()
{
    // Whatever the old attempt's transfers still deliver arrives stale.
    ++m_attempt;
}

void ModelDownloader::retry()
{
    dropAll();
    newAttempt();
    setPhase(Phase::Idle);
    start();
}

void ModelDownloader::removeLeftovers()
{
    // Each parked body is about half a gigabyte; only a whole one on its way
    // into place survives into a new attempt.
    QDir downloads(m_store.downloadsDir());
    QDir().mkpath(downloads.path());
    QStringList kept;
    if (m_installing)
        kept << QFileInfo(m_installing->second).fileName();
    for (const auto &queued : std::as_const(m_installQueue))
        kept << QFileInfo(queued.second).fileName();
    for (const QString &name : downloads.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!kept.contains(name))
            downloads.remove(name);
    if (m_installing)
        return; // its staging folder is in use
    QDir models(m_store.modelsDir());
    for (const QString &name : models.entryList({ModelInstall::stagingPrefix + QLatin1Char('*')},
                                                QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(models.filePath(name)).removeRecursively();
}

void ModelDownloader::begin(Piece piece)
{
    Transfer &transfer = m_transfers[piece];
    const QString parked = QDir(m_store.downloadsDir())
                               .filePath(QString::fromLatin1(pieceName(piece)) + QLatin1Char('-')
                                         + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".tmp"));
    transfer.redirects = 0;
    transfer.file = std::make_unique<QFile>(parked);
    if (!transfer.file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        const QString error = transfer.file->errorString();
        transfer.file.reset();
        fail(DownloadTexts::couldNotSave(error));
        return;
    }
    request(piece, source(piece).url);
    qCInfo(lcModels) << "downloading" << pieceName(piece) << "from" << source(piece).url.toDisplayString();
}

void ModelDownloader::request(Piece piece, const QUrl &url)
{
    Transfer &transfer = m_transfers[piece];
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(userAgent));
    // Redirects are followed here, one request per hop, each checked against
    // the address rule. Qt's own following (checked through
    // redirectAllowed) ended a chain of a few hops as a success with no
    // status, and a loop with it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    reply->setReadBufferSize(readBufferBytes);
    transfer.reply = reply;
    transfer.certificateRefused = false;
    const quint64 attempt = m_attempt;
    auto current = [this, attempt, reply, piece] { return attempt == m_attempt && m_transfers[piece].reply == reply; };
    connect(reply, &QNetworkReply::readyRead, this, [this, current, piece] {
        if (current())
            onReadyRead(piece);
    });
    connect(reply, &QNetworkReply::finished, this, [this, current, piece] {
        if (current())
            onFinished(piece);
    });
    connect(reply, &QNetworkReply::sslErrors, this, [this, current, piece](const QList<QSslError> &errors) {
        if (!current())
            return;
        m_transfers[piece].certificateRefused = true;
        for (const QSslError &error : errors)
            qCWarning(lcModels) << pieceName(piece) << "certificate refused:" << error.errorString();
    });
    transfer.idle.start(m_options.idleLimitMs);
}

bool ModelDownloader::redirected(Piece piece)
{
    Transfer &transfer = m_transfers[piece];
    QNetworkReply *reply = transfer.reply;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (status < 300 || status >= 400 || target.isEmpty())
        return false;
    const QUrl url = reply->url().resolved(target);
    if (++transfer.redirects > mostRedirects) {
        fail(DownloadTexts::tooManyRedirects());
        return true;
    }
    if (!isAllowedModelAddress(url)) {
        fail(DownloadTexts::addressRefused(url.toDisplayString()));
        return true;
    }
    transfer.reply = nullptr;
    reply->deleteLater();
    request(piece, url);
    return true;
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
    // The configured size is what the piece is: a body announced or arriving
    // longer is not it, and one without end would fill the disk.
    const qint64 limit = source(piece).size;
    const QVariant announced = transfer.reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() > limit) {
        fail(DownloadTexts::tooLarge());
        return;
    }
    transfer.idle.start(m_options.idleLimitMs);
    const QByteArray chunk = transfer.reply->readAll();
    if (chunk.isEmpty())
        return;
    if (transfer.bytes + chunk.size() > limit) {
        fail(DownloadTexts::tooLarge());
        return;
    }
    if (!write(transfer, chunk))
        return;
    transfer.bytes += chunk.size();
    updateProgress();
}

bool ModelDownloader::write(Transfer &transfer, const QByteArray &chunk)
{
    // A write that stops short has met the end of the space; only the next
    // one reports why.
    const char *data = chunk.constData();
    qint64 left = chunk.size();
    while (left > 0) {
        const qint64 written = transfer.file->write(data, left);
        if (written <= 0)
            break;
        data += written;
        left -= written;
    }
    if (left == 0)
        return true;
    fail(transfer.file->error() == QFileDevice::ResourceError
             ? DownloadTexts::diskFull()
             : DownloadTexts::couldNotSave(transfer.file->errorString()));
    return false;
}

void ModelDownloader::onFinished(Piece piece)
{
    Transfer &transfer = m_transfers[piece];
    QNetworkReply *reply = transfer.reply;
    if (redirected(piece))
        return;
    if (statusRefused(piece, true))
        return;
    if (reply->error() != QNetworkReply::NoError) {
        // Qt's words (OpenSSL's codes among them) are for whoever reads the
        // log; the user reads what they mean.
        qCWarning(lcModels) << pieceName(piece) << "transfer failed:" << reply->error() << reply->errorString();
        fail(DownloadTexts::networkFailed(reply->error(), transfer.certificateRefused));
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
        // Deleting a reply stops its transfer. abort() is not used: an error
        // Qt has already queued for the reply (both pieces meeting a refused
        // connection) would then be its second one.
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

void ModelDownloader::setInstallStep(Phase step)
{
    // A failure of the other piece stays on show while this one goes on.
    m_installStep = step;
    if (m_phase != Phase::Failed)
        setPhase(step);
}

void ModelDownloader::install(Piece piece, const QString &parked)
{
    m_installing = {piece, parked};
    setInstallStep(Phase::Verifying);
    onBackground([parked] {
        Hashed result;
        result.hex = ModelInstall::sha256Hex(parked, &result.error);
        return result;
    }).then(QCoreApplication::instance(), [self = QPointer(this), piece, parked](const Hashed &hashed) {
        if (self)
            self->verified(piece, parked, hashed);
        else
            QFile::remove(parked);
    });
}

void ModelDownloader::verified(Piece piece, const QString &parked, const Hashed &hashed)
{
    if (hashed.hex.isEmpty()) {
        // Left parked for the user to look at; the next start sweeps it.
        installFailed(DownloadTexts::couldNotRead(hashed.error));
        return;
    }
    if (hashed.hex != source(piece).sha256) {
        QFile::remove(parked);
        qCWarning(lcModels) << pieceName(piece) << "digest" << hashed.hex << "is not the expected"
                            << source(piece).sha256;
        installFailed(piece == Main ? DownloadTexts::mainChecksumMismatch() : DownloadTexts::encoderChecksumMismatch());
        return;
    }
    if (piece == Main) {
        const ModelInstall::Outcome outcome = ModelInstall::installFile(parked, m_store.modelMainPath());
        if (!outcome.ok()) {
            installFailed(DownloadTexts::couldNotInstall(outcome.detail));
            return;
        }
        installed(Main);
        return;
    }
    setInstallStep(Phase::Extracting);
    const QString modelsDir = m_store.modelsDir();
    const QString program = m_options.unzipProgram;
    std::shared_ptr<const std::atomic<bool>> abandoned = m_abandoned;
    onBackground([parked, modelsDir, program, abandoned] {
        return ModelInstall::extractFolder(parked, modelsDir, ModelStore::encoderFolderName, program, abandoned);
    }).then(QCoreApplication::instance(), [self = QPointer(this)](const ModelInstall::Outcome &outcome) {
        if (self)
            self->extracted(outcome);
    });
}

void ModelDownloader::extracted(const ModelInstall::Outcome &outcome)
{
    using Kind = ModelInstall::Outcome::Kind;
    switch (outcome.kind) {
    case Kind::Installed: installed(Encoder); return;
    case Kind::ExtractFailed: installFailed(DownloadTexts::extractFailed(outcome.detail)); return;
    case Kind::ExtractNotText: installFailed(DownloadTexts::extractFailed(DownloadTexts::unzipFailed())); return;
    case Kind::FolderMissing:
        installFailed(DownloadTexts::extractFailed(DownloadTexts::folderMissing(ModelStore::encoderFolderName)));
        return;
    case Kind::InstallFailed: installFailed(DownloadTexts::couldNotInstall(outcome.detail)); return;
    case Kind::LaunchFailed:
    case Kind::ReadFailed: installFailed(outcome.detail); return;
    case Kind::Abandoned: return;
    }
}

void ModelDownloader::installed(Piece piece)
{
    qCInfo(lcModels) << "installed" << pieceName(piece);
    m_installing.reset();
    setDone(piece, true);
    if (m_phase != Phase::Failed)
        setPhase(Phase::Downloading);
    finishIfComplete();
    installNext();
}

void ModelDownloader::installFailed(const QString &message)
{
    m_installing.reset();
    // Installing goes on after the other piece failed; that first reason
    // stays on show.
    if (m_phase == Phase::Failed)
        qCWarning(lcModels) << "download failed:" << message;
    else
        fail(message);
    // A whole body of the other piece still goes in.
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
    m_store.refreshReadiness();
    if (!m_store.isReady()) {
        fail(DownloadTexts::notReadyAfterInstall());
        return;
    }
    m_progress = 1.0;
    emit progressChanged();
    setPhase(Phase::Done);
}
