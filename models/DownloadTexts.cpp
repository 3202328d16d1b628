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

QString networkFailed(QNetworkReply::NetworkError error, bool certificateRefused)
{
    StringCatalog::ensureInstalled();
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        //% "Could not reach the server: it refused the connection."
        return qtTrId("models.download.refused");
    case QNetworkReply::HostNotFoundError:
        //% "Could not reach the server: its name was not found. Check the internet connection."
        return qtTrId("models.download.hostNotFound");
    case QNetworkReply::TimeoutError: return timedOut();
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        //% "Could not reach the server: the network is not available. Check the internet connection."
        return qtTrId("models.download.noNetwork");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        //% "Could not reach the server through the proxy."
        return qtTrId("models.download.proxy");
    case QNetworkReply::RemoteHostClosedError:
        //% "The server closed the connection before the download was complete."
        return qtTrId("models.download.closedEarly");
    case QNetworkReply::SslHandshakeFailedError:
        if (certificateRefused) {
            //% "No secure connection to the server could be made: its certificate could not be trusted."
            return qtTrId("models.download.untrustedCertificate");
        }
        //% "No secure connection to the server could be made: it did not answer in a secure protocol."
        return qtTrId("models.download.notSecure");
    default: break;
    }
    //% "The download failed: the server's answer could not be read."
    return qtTrId("models.download.unreadableAnswer");
}

QString notReadyAfterInstall()
{
    StringCatalog::ensureInstalled();
    //% "The model is not in place after installing it"
    return qtTrId("models.download.notReadyAfterInstall");
}

} // namespace DownloadTexts
