/*
 * Reads and writes the local model's settings. load() starts from the struct's defaults, lays on
 * top the file's entries that have the expected type, then lays the environment variables on top
 * of those, and records why a file was ignored. saveServer() merges a new address and model into
 * the file; it first sets an unreadable file aside, and it moves that file back if the write
 * fails. isLoopbackUrl() is what isEndpointAllowed() relies on to keep requests on this computer.
 * endpoint() and tokenCapFor() turn the loaded values into a request URL and a token limit for
 * each request.
 */
#include "engine/ai/LanguageModelConfig.h"

#include "platform/UserFile.h"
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

// These are bare base codes. LocalLanguageModel::isLanguageSupported compares only the part of a
// code before its first '-'.
QSet<QString> LanguageModelConfig::defaultLanguages()
{
    // What current small multilingual open models (Qwen, Llama, Gemma) handle well.
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
            QStringLiteral("it"), QStringLiteral("pt"), QStringLiteral("nl"), QStringLiteral("pl"),
            QStringLiteral("ru"), QStringLiteral("uk"), QStringLiteral("tr"), QStringLiteral("ja"),
            QStringLiteral("ko"), QStringLiteral("zh"), QStringLiteral("vi")};
}

bool LanguageModelConfig::languagesFromEnvironment()
{
    // Only presence is checked. A variable that is set but empty still counts, and load() then
    // gives an empty language set, because languageSet drops the empty piece.
    return qEnvironmentVariableIsSet("ORVINTA_LLM_LANGUAGES");
}

QString LanguageModelConfig::configFilePath()
{
    // GenericConfigLocation is the user's general config folder, so the file lives under an
    // "Orvinta" folder there.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("Orvinta/language-model.json"));
}

// Trims each code and drops empty ones, so " en, ,de" split on commas gives {"en","de"}, and
// duplicates collapse in the set. JSON entries that are not strings arrive here as empty strings
// through toString() and are dropped as well.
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

    const QString path = configFilePath();
    const UserFile::Contents contents = UserFile::read(path);
    // Zero-initialized so that it is defined even when parsing never runs.
    QJsonParseError error{};
    // Only contents that read() accepts are parsed. Otherwise `doc` stays null, isObject() is
    // false, and every entry of the file is skipped.
    const QJsonDocument doc = contents.read() ? QJsonDocument::fromJson(contents.bytes, &error) : QJsonDocument();
    // Each failure sets exactly one flag. Missing is no failure and sets none, so a first run with
    // no file gives a plain default config.
    switch (contents.status) {
    case UserFile::Contents::Status::Missing: break;
    case UserFile::Contents::Status::NotAFile:
        qCWarning(lcEngine) << "ignoring" << path << "as it is not a regular file";
        config.fileNotAFile = true;
        break;
    case UserFile::Contents::Status::TooLarge:
        qCWarning(lcEngine) << "ignoring" << path << "as it holds more than" << UserFile::largestReadable << "bytes";
        config.fileTooLarge = true;
        break;
    case UserFile::Contents::Status::Failed:
        qCWarning(lcEngine) << "ignoring unreadable" << path << contents.error;
        config.fileUnreadable = true;
        break;
    case UserFile::Contents::Status::Read:
        // Covers a JSON syntax error and also valid JSON whose top level is not an object, such as
        // an array.
        if (!doc.isObject()) {
            qCWarning(lcEngine) << "ignoring unreadable" << path << error.errorString();
            config.fileUnreadable = true;
        }
        break;
    }
    // An entry is taken only when it has the expected type or a positive value. An entry that is
    // absent or has the wrong type leaves the default in place.
    if (doc.isObject()) {
        const QJsonObject o = doc.object();
        if (o.value(QLatin1String("url")).isString())
            config.url = QUrl(o.value(QLatin1String("url")).toString());
        if (o.value(QLatin1String("model")).isString())
            config.model = o.value(QLatin1String("model")).toString();
        // The array replaces the default set completely rather than adding to it, so an empty
        // array gives an empty set.
        if (o.value(QLatin1String("languages")).isArray()) {
            QStringList codes;
            for (const QJsonValue &v : o.value(QLatin1String("languages")).toArray())
                codes << v.toString();
            config.languages = languageSet(codes);
        }
        // toInt() gives 0 for a value that is not a whole number, so such a value, and any
        // negative one, keeps the default of 8192.
        if (o.value(QLatin1String("maxTokens")).toInt() > 0)
            config.maxTokens = o.value(QLatin1String("maxTokens")).toInt();
        // Seconds may be fractional: 2.5 becomes 2500 ms.
        if (o.value(QLatin1String("idleTimeoutSeconds")).toDouble() > 0)
            config.idleTimeoutMs = int(o.value(QLatin1String("idleTimeoutSeconds")).toDouble() * 1000);
    }

    // The environment comes after the file, so it wins. A variable set to an empty string replaces
    // the file's value with an empty URL or model name.
    if (qEnvironmentVariableIsSet("ORVINTA_LLM_URL"))
        config.url = QUrl(qEnvironmentVariable("ORVINTA_LLM_URL"));
    if (qEnvironmentVariableIsSet("ORVINTA_LLM_MODEL"))
        config.model = qEnvironmentVariable("ORVINTA_LLM_MODEL");
    if (languagesFromEnvironment())
        config.languages = languageSet(qEnvironmentVariable("ORVINTA_LLM_LANGUAGES").split(QLatin1Char(',')));
    bool ok = false;
    const int maxTokens = qEnvironmentVariableIntValue("ORVINTA_LLM_MAX_TOKENS", &ok);
    if (ok && maxTokens > 0)
        config.maxTokens = maxTokens;
    const double idle = qEnvironmentVariable("ORVINTA_LLM_IDLE_TIMEOUT_SECONDS").toDouble(&ok);
    if (ok && idle > 0)
        config.idleTimeoutMs = int(idle * 1000);

    // The config is still returned with the off-machine address. LocalLanguageModel checks
    // isEndpointAllowed() again before it probes or streams. The logged URL leaves out the user
    // info, the path and the query.
    if (!config.isEndpointAllowed())
        qCWarning(lcEngine) << "the local model address is not on this computer; the local model stays off:"
                            << config.url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery);
    return config;
}

LanguageModelConfig::ServerSave LanguageModelConfig::saveServer(const QUrl &url, const QString &model)
{
    ServerSave result;
    const QString path = configFilePath();
    // Checked before anything is read, so a folder or FIFO at the path is neither opened nor
    // replaced.
    if (UserFile::isOtherThanAFile(path)) {
        qCWarning(lcEngine) << "cannot write" << path << "as it is not a regular file";
        result.notAFile = true;
        return result;
    }
    QJsonObject o;
    const UserFile::Contents existing = UserFile::read(path);
    // A missing file starts from an empty object, so the new file holds only url and model.
    if (existing.status != UserFile::Contents::Status::Missing) {
        // Parse errors are not reported here. Any result that is not an object, including a file
        // too large to read, goes to the set-aside branch.
        const QJsonDocument doc = existing.read() ? QJsonDocument::fromJson(existing.bytes) : QJsonDocument();
        if (doc.isObject()) {
            o = doc.object();
        } else {
            // The user's languages, limits and whatever else the file held
            // would be lost under a file with the address alone.
            result.keptAs = UserFile::setAside(path);
            // An empty path from setAside() means the file could not be kept. It stays as it is,
            // and nothing is written over it.
            if (result.keptAs.isEmpty()) {
                qCWarning(lcEngine) << "cannot keep the unreadable" << path << "so it is not replaced";
                result.cannotKeep = true;
                return result;
            }
            qCWarning(lcEngine) << "kept the unreadable" << path << "as" << result.keptAs;
        }
    }
    // Only these two keys are overwritten. Languages, limits and any keys load() does not know,
    // taken from a readable file, are written back unchanged.
    o.insert(QStringLiteral("url"), url.toString());
    o.insert(QStringLiteral("model"), model);
    // Creates the folder on the first save. A folder that cannot be made shows up as the open()
    // failure below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written whole and renamed into place, so a crash leaves the old file.
    QSaveFile file(path);
    // A failure at any of the three steps leaves the old file in place. commit() is the step that
    // renames the finished temporary file over the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(o).toJson()) < 0 || !file.commit()) {
        result.error = file.errorString();
        qCWarning(lcEngine) << "cannot write" << path << file.errorString();
        // Nothing replaced the unreadable file: it goes back where the user
        // left it.
        if (!result.keptAs.isEmpty() && QFile::rename(result.keptAs, path))
            result.keptAs.clear();
        // keptAs is non-empty here only when the set-aside file could not be moved back, so the
        // caller can still say where it is.
        return result;
    }
    result.saved = true;
    return result;
}

bool LanguageModelConfig::isLoopbackUrl(const QUrl &url)
{
    // Rejects invalid URLs and every scheme except http and https, so a file: or ftp: address
    // never counts as local.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    const QString host = url.host();
    // "localhost" is accepted by its name and is not resolved. Any other name fails, because
    // QHostAddress parses only literal addresses.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

QUrl LanguageModelConfig::endpoint(const QString &name) const
{
    QUrl out = url;
    QString path = out.path();
    // Trailing slashes go first, so "/v1/" and "/v1" both become "/v1" and no double slash
    // appears.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (!path.endsWith(QLatin1String("/v1")))
        path += QLatin1String("/v1");
    out.setPath(path + QLatin1Char('/') + name);
    // The query and fragment of the configured address do not carry over into the endpoint.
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
    // Worked example: a 1000-character transcript gives 256 + 2000 = 2256 tokens. A 5000-character
    // one would give 10256 and is cut to the default maxTokens of 8192. The qint64 sum cannot
    // overflow before the min.
    return int(std::min<qint64>(cap, maxTokens));
}
