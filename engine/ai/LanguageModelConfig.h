#pragma once
#include <QSet>
#include <QString>
#include <QUrl>

// Where the local language model is served and how requests to it are bounded.
// Read from ~/.config/Orvinta/language-model.json, each entry overridable by
// an environment variable:
//   "url"        ORVINTA_LLM_URL        OpenAI-compatible server (default http://127.0.0.1:8080)
//   "model"      ORVINTA_LLM_MODEL      model name; empty = whatever the server serves
//   "languages"  ORVINTA_LLM_LANGUAGES  language codes the model handles well
//                                       (a JSON array, or comma-separated in the variable)
//   "maxTokens"  ORVINTA_LLM_MAX_TOKENS upper bound of any answer's token cap
//   "idleTimeoutSeconds" ORVINTA_LLM_IDLE_TIMEOUT_SECONDS  silence that ends a request
struct LanguageModelConfig {
    QUrl url = QUrl(QStringLiteral("http://127.0.0.1:8080"));
    QString model;
    QSet<QString> languages = defaultLanguages();
    int maxTokens = 8192;
    int idleTimeoutMs = 60000;
    // The file was larger than any the app would write, so it was not read
    // and the entries above are the defaults (or the environment's).
    bool fileTooLarge = false;
    // load() found the file but could not read it as a JSON object: the
    // defaults stand in for what it holds.
    bool fileUnreadable = false;
    // Something other than a regular file (a folder, a FIFO) is at the path:
    // it was never opened, and the defaults stand in.
    bool fileNotAFile = false;

    static QSet<QString> defaultLanguages();
    static QString configFilePath();
    // The languages are set by ORVINTA_LLM_LANGUAGES, which the file's list
    // does not change.
    static bool languagesFromEnvironment();
    // The file, then the environment on top of it.
    static LanguageModelConfig load();
    // What saveServer() did.
    struct ServerSave {
        bool saved = false;
        // Something other than a regular file is at the path: nothing was
        // read or written.
        bool notAFile = false;
        // The file could not be read and could not be set aside either, so
        // it was left as it was.
        bool cannotKeep = false;
        // Why the write failed, in the system's words.
        QString error;
        // Where the unreadable file the new one replaced was kept.
        QString keptAs;
    };
    // Writes the server's address and model name into the file, keeping
    // whatever else it holds. A file that cannot be read as a JSON object, or
    // is too large to be read, is the user's and holds more than these two:
    // it is renamed to "language-model.json.broken-<UTC time>" before a new
    // one is written.
    // The caller has checked the address.
    static ServerSave saveServer(const QUrl &url, const QString &model);

    // Audio and text never leave the computer: only a loopback address
    // (127.0.0.0/8, ::1 or "localhost") over http or https is used.
    static bool isLoopbackUrl(const QUrl &url);
    bool isEndpointAllowed() const { return isLoopbackUrl(url); }

    // The server's address with "/v1/<endpoint>" appended (a configured
    // address may end in "/v1" or not).
    QUrl endpoint(const QString &name) const;

    // A cap that fits a cleanup or translation of `text` (answers run about
    // as long as the input), bounded by maxTokens.
    int tokenCapFor(const QString &text) const;
};
