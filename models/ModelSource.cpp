/*
 * Describes where each model piece is fetched from, with its expected digest and size, and lets
 * environment variables replace any of those fields. Also decides which addresses a download may
 * use.
 */
#include "models/ModelSource.h"

#include "platform/Logging.h"

#include <QHostAddress>

namespace {

// Both the default model and the published encoder are fetched from under this prefix.
const char *const modelHost = "https://huggingface.co/ggerganov/whisper.cpp/resolve/main/";

ModelSource overridden(ModelSource source, const char *prefix)
{
    const QByteArray p(prefix);
    const QString url = qEnvironmentVariable(p + "_URL");
    if (!url.isEmpty())
        source.url = QUrl(url);
    // The digest is trimmed and lower-cased, so it compares with the lower-case hex of sha256Hex.
    const QString digest = qEnvironmentVariable(p + "_SHA256").trimmed().toLower();
    if (!digest.isEmpty())
        source.sha256 = digest;
    const QString size = qEnvironmentVariable(p + "_SIZE");
    // The size must parse as a positive integer. For example, ORVINTA_MODEL_SIZE=0 logs a warning
    // and the default 539212467 stays.
    if (!size.isEmpty()) {
        bool ok = false;
        const qint64 bytes = size.toLongLong(&ok);
        if (ok && bytes > 0)
            source.size = bytes;
        else
            qCWarning(lcModels) << "ignoring" << (p + "_SIZE") << "that is not a positive byte count";
    }
    return source;
}

} // namespace

ModelSources ModelSources::defaults()
{
    ModelSources sources;
    sources.main = {QUrl(QString::fromLatin1(modelHost) + QStringLiteral("ggml-medium-q5_0.bin")),
                    QStringLiteral("19fea4b380c3a618ec4723c3eef2eb785ffba0d0538cf43f8f235e7b3b34220f"), 539212467};
    return sources;
}

ModelSource ModelSources::publishedEncoder()
{
    // The archive's real size; the 300 MiB the progress once assumed left a
    // quarter of a gigabyte uncounted.
    return {QUrl(QString::fromLatin1(modelHost) + QStringLiteral("ggml-medium-encoder.mlmodelc.zip")),
            QStringLiteral("79b0b8d436d47d3f24dd3afc91f19447dd686a4f37521b2f6d9c30a642133fbd"), 567829413};
}

ModelSources ModelSources::fromEnvironment()
{
    ModelSources sources = defaults();
    sources.main = overridden(sources.main, "ORVINTA_MODEL");
    // An encoder is added only when its URL is set. Overrides start from the published archive, so
    // an unset digest or size keeps the published value.
    if (!qEnvironmentVariable("ORVINTA_ENCODER_URL").isEmpty())
        sources.encoder = overridden(publishedEncoder(), "ORVINTA_ENCODER");
    return sources;
}

bool isAllowedModelAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
