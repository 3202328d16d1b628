#pragma once
#include <QNetworkReply>
#include <QString>

// What the user reads when installing the speech model stops. Tests compare
// against these, so a translation never breaks them.
namespace DownloadTexts {

QString mainChecksumMismatch();
QString encoderChecksumMismatch();
// "Extract failed: " + the unpacker's standard error, as it came.
QString extractFailed(const QString &detail);
// The detail when the unpacker's standard error is not UTF-8.
QString unzipFailed();
// The detail when the archive unpacked without the encoder folder.
QString folderMissing(const QString &folderName);
QString couldNotSave(const QString &detail);
QString diskFull();
QString couldNotRead(const QString &detail);
QString couldNotInstall(const QString &detail);
QString httpStatus(int status);
QString tooManyRedirects();
// A body longer than the piece's configured size.
QString tooLarge();
QString addressRefused(const QString &address);
QString timedOut();
// A transfer that failed on the network: a sentence of our own saying what
// happened and why, in words a user can act on. Qt's own text (English
// alone, with OpenSSL's codes) belongs in the log, never here.
// `certificateRefused`: the secure connection failed on the server's
// certificate rather than on the protocol.
QString networkFailed(QNetworkReply::NetworkError error, bool certificateRefused = false);
QString notReadyAfterInstall();

} // namespace DownloadTexts
