#include "engine/ai/LanguageModelConfig.h"

#include "platform/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

QSet<QString> LanguageModelConfig::defaultLanguages()
{
    // What current small multilingual open models (Qwen, Llama, Gemma) handle well.
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
            QStringLiteral("it"), QStringLiteral("pt"), QStringLiteral("nl"), QStringLiteral("pl"),
            QStringLiteral("ru"), QStringLiteral("uk"), QStringLiteral("tr"), QStringLiteral("ja"),
            QStringLiteral("ko"), QStringLiteral("zh"), QStringLiteral("vi")};
}

QString LanguageModelConfig::configFilePath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("Orvinta/language-model.json"));
}

static QSet<QString> languageSet(const QStringList &codes)
{
    QSet<QString> out;
    for (const QString &code : codes) {
        const QString trimmed = code.trimmed();
        if (!trimmed.isEmpty())
            out.insert(trimmed);
    }
    return out;
}

LanguageModelConfig LanguageModelConfig::load()
{
    LanguageModelConfig config;

    QFile file(configFilePath());
    if (file.exists()) {
        QJsonParseError error{};
        const QJsonDocument doc = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error)
                                                                 : QJsonDocument();
        if (!doc.isObject()) {
            qCWarning(lcEngine) << "ignoring unreadable" << file.fileName() << error.errorString();
        } else {
            const QJsonObject o = doc.object();
            if (o.value(QLatin1String("url")).isString())
                config.url = QUrl(o.value(QLatin1String("url")).toString());
            if (o.value(QLatin1String("model")).isString())
                config.model = o.value(QLatin1String("model")).toString();
            if (o.value(QLatin1String("languages")).isArray()) {
                QStringList codes;
                for (const QJsonValue &v : o.value(QLatin1String("languages")).toArray())
                    codes << v.toString();
                config.languages = languageSet(codes);
            }
            if (o.value(QLatin1String("maxTokens")).toInt() > 0)
                config.maxTokens = o.value(QLatin1String("maxTokens")).toInt();
            if (o.value(QLatin1String("idleTimeoutSeconds")).toDouble() > 0)
                config.idleTimeoutMs = int(o.value(QLatin1String("idleTimeoutSeconds")).toDouble() * 1000);
        }
    }

    if (qEnvironmentVariableIsSet("ORVINTA_LLM_URL"))
        config.url = QUrl(qEnvironmentVariable("ORVINTA_LLM_URL"));
    if (qEnvironmentVariableIsSet("ORVINTA_LLM_MODEL"))
        config.model = qEnvironmentVariable("ORVINTA_LLM_MODEL");
    if (qEnvironmentVariableIsSet("ORVINTA_LLM_LANGUAGES"))
        config.languages = languageSet(qEnvironmentVariable("ORVINTA_LLM_LANGUAGES").split(QLatin1Char(',')));
    bool ok = false;
    const int maxTokens = qEnvironmentVariableIntValue("ORVINTA_LLM_MAX_TOKENS", &ok);
    if (ok && maxTokens > 0)
        config.maxTokens = maxTokens;
    const double idle = qEnvironmentVariable("ORVINTA_LLM_IDLE_TIMEOUT_SECONDS").toDouble(&ok);
    if (ok && idle > 0)
        config.idleTimeoutMs = int(idle * 1000);

    if (!config.isEndpointAllowed())
        qCWarning(lcEngine) << "the local model address is not on this computer; the local model stays off:"
                            << config.url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery);
    return config;
}

bool LanguageModelConfig::saveServer(const QUrl &url, const QString &model, QString *error)
{
    const QString path = configFilePath();
    QJsonObject o;
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly))
        o = QJsonDocument::fromJson(existing.readAll()).object();
    existing.close();
    o.insert(QStringLiteral("url"), url.toString());
    o.insert(QStringLiteral("model"), model);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written whole and renamed into place, so a crash leaves the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(o).toJson()) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        qCWarning(lcEngine) << "cannot write" << path << file.errorString();
        return false;
    }
    return true;
}

bool LanguageModelConfig::isLoopbackUrl(const QUrl &url)
{
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

QUrl LanguageModelConfig::endpoint(const QString &name) const
{
    QUrl out = url;
    QString path = out.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (!path.endsWith(QLatin1String("/v1")))
        path += QLatin1String("/v1");
    out.setPath(path + QLatin1Char('/') + name);
    out.setQuery(QString());
    out.setFragment(QString());
    return out;
}

int LanguageModelConfig::tokenCapFor(const QString &text) const
{
    // A token is rarely shorter than one character; twice the input plus room
    // for short inputs leaves a correct answer far from the cap, while a
    // server that never stops still ends.
    const qint64 cap = 256 + 2 * qint64(text.size());
    return int(std::min<qint64>(cap, maxTokens));
}
