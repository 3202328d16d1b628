#include "platform/FileDigest.h"

#include <QByteArray>
#include <QFile>

#include <openssl/evp.h>

#include <memory>

// OpenSSL's SHA-256 uses the processor's SHA instructions where it has them:
// on half a gigabyte it runs as fast as sha256sum, about twice as fast as
// QCryptographicHash in Qt 6.4.
QString FileDigest::sha256Hex(const QString &path, QString *error)
{
    constexpr qint64 chunk = 0x100000;
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return fail(QStringLiteral("SHA-256 is not available"));
    QByteArray buffer(chunk, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(buffer.data(), chunk);
        if (n < 0)
            return fail(file.errorString());
        if (n == 0)
            break;
        EVP_DigestUpdate(context.get(), buffer.constData(), size_t(n));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return fail(QStringLiteral("SHA-256 failed"));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex());
}
