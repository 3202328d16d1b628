#include "models/DownloadTexts.h"

#include "core/StringCatalog.h"

namespace DownloadTexts {

QString mainChecksumMismatch()
{
    StringCatalog::ensureInstalled();
    //% "Main model checksum mismatch"
    return qtTrId("models.download.mainChecksumMismatch");
}

QString encoderChecksumMismatch()
{
    StringCatalog::ensureInstalled();
    //% "Encoder checksum mismatch"
    return qtTrId("models.download.encoderChecksumMismatch");
}

QString extractFailed(const QString &detail)
{
    StringCatalog::ensureInstalled();
    //% "Extract failed: %1"
    return qtTrId("models.download.extractFailed").arg(detail);
}

QString unzipFailed()
{
    StringCatalog::ensureInstalled();
    //% "unzip failed"
    return qtTrId("models.download.unzipFailed");
}

QString folderMissing(const QString &folderName)
{
    StringCatalog::ensureInstalled();
    //% "the archive holds no folder %1"
    return qtTrId("models.download.folderMissing").arg(folderName);
}

QString couldNotSave(const QString &detail)
{
    StringCatalog::ensureInstalled();
    //% "Could not save download: %1"
    return qtTrId("models.download.couldNotSave").arg(detail);
}

QString diskFull()
{
    StringCatalog::ensureInstalled();
    //% "Could not save download: the disk is full"
    return qtTrId("models.download.diskFull");
}

QString couldNotRead(const QString &detail)
{
    StringCatalog::ensureInstalled();
    //% "Could not read download: %1"
    return qtTrId("models.download.couldNotRead").arg(detail);
}

QString couldNotInstall(const QString &detail)
{
    StringCatalog::ensureInstalled();
    //% "Could not install model: %1"
    return qtTrId("models.download.couldNotInstall").arg(detail);
}

QString httpStatus(int status)
{
    StringCatalog::ensureInstalled();
    //% "The server answered with HTTP status %1"
    return qtTrId("models.download.httpStatus").arg(status);
}

QString tooManyRedirects()
{
    StringCatalog::ensureInstalled();
    //% "The server redirected the download too many times"
    return qtTrId("models.download.tooManyRedirects");
}

QString tooLarge()
{
    StringCatalog::ensureInstalled();
    //% "The server sent more than the expected size of the file"
    return qtTrId("models.download.tooLarge");
}

QString addressRefused(const QString &address)
{
    StringCatalog::ensureInstalled();
    //% "Refused to download from %1: only HTTPS, or HTTP to this computer"
    return qtTrId("models.download.addressRefused").arg(address);
}

QString timedOut()
{
    StringCatalog::ensureInstalled();
    //% "The request timed out."
    return qtTrId("models.download.timedOut");
}

QString networkFailed(QNetworkReply::NetworkError error, const QString &detail)
{
    StringCatalog::ensureInstalled();
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        //% "Could not reach the server: %1"
        return qtTrId("models.download.unreachable").arg(detail);
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
        //% "The server closed the connection: %1"
        return qtTrId("models.download.connectionClosed").arg(detail);
    case QNetworkReply::SslHandshakeFailedError:
        //% "No secure connection to the server could be made: %1"
        return qtTrId("models.download.insecure").arg(detail);
    default: break;
    }
    //% "The download failed: %1"
    return qtTrId("models.download.failed").arg(detail);
}

QString notReadyAfterInstall()
{
    StringCatalog::ensureInstalled();
    //% "The model is not in place after installing it"
    return qtTrId("models.download.notReadyAfterInstall");
}

} // namespace DownloadTexts
