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

    static QSet<QString> defaultLanguages();
    static QString configFilePath();
    // The file, then the environment on top of it.
    static LanguageModelConfig load();
    // Writes the server's address and model name into the file, keeping
    // whatever else it holds; false (and the reason in `error`) when it
    // cannot be written. The caller has checked the address.
    static bool saveServer(const QUrl &url, const QString &model, QString *error = nullptr);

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
