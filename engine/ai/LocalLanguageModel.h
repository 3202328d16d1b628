#pragma once
#include "engine/ai/AIAvailabilityState.h"
#include "engine/ai/AIStreamExtractor.h"
#include "engine/ai/LanguageModelConfig.h"
#include "engine/ai/LanguageModelError.h"
#include "engine/ai/LanguageModelStatus.h"
#include "core/Scheduler.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSet>

class QNetworkAccessManager;
class QNetworkReply;

// One streamed answer of the local model. Pieces arrive as they become safe
// to type; then exactly one of finished() or failed() ends the stream, unless
// the consumer cancels it first. Deleting the stream cancels it too.
class AIStream : public QObject
{
    Q_OBJECT
public:
    ~AIStream() override;

    // The consumer stops reading: the request ends at once and nothing more
    // is signalled.
    void cancel();

signals:
    void piece(const QString &text);
    void finished();
    void failed(const LanguageModelError &error);

private:
    friend class LocalLanguageModel;
    AIStream(QObject *parent, const Scheduler &scheduler);

    void attach(QNetworkReply *reply, int idleTimeoutMs, int tokenCap);
    void failSoon(const LanguageModelError &error);
    void onReadyRead();
    void onFinished();
    // These return false once the stream has ended (or was deleted by the
    // consumer), after which nothing of it may be touched.
    bool consumeLines(bool atEnd);
    bool dispatchEvent();
    bool handleChunk(const QByteArray &data);
    bool emitPiece(const QString &text);
    void complete();
    void fail(const LanguageModelError &error);
    void detachReply();
    void awaitLife();

    QPointer<QNetworkReply> m_reply;
    // The wait for the next sign of life; when it comes due the stream fails.
    PendingCall m_idle;
    int m_idleTimeoutMs = 0;
    AIStreamExtractor m_extractor;
    QString m_content;
    QByteArray m_pending;   // bytes not yet split into lines
    QByteArray m_eventData; // the data lines of the event being read
    QByteArray m_errorBody; // the body of an error status
    int m_tokenCap = 0;
    int m_chunks = 0;
    // The model said it stopped on its own: the answer is whole even if the
    // server closes the stream without the closing [DONE] event.
    bool m_modelStopped = false;
    bool m_ended = false;
    bool m_cancelled = false;
};

// The client of the local language model: an OpenAI-compatible chat server
// (llama.cpp's server, Ollama and the like) on this computer. Lives on the GUI
// thread.
class LocalLanguageModel : public LanguageModelStatus
{
    Q_OBJECT

public:
    // Starts a first availability probe at once. `scheduler` times the
    // streams' idle limit; empty, each stream's own timers do.
    explicit LocalLanguageModel(const LanguageModelConfig &config, QObject *parent = nullptr, Scheduler scheduler = {});
    ~LocalLanguageModel() override;

    const LanguageModelConfig &config() const { return m_config; }

    // Uses another server address and model name from now on and asks the
    // server at once; streams already running finish where they started.
    void setServer(const QUrl &url, const QString &model);

    AIAvailabilityState availability() const override { return m_availability; }
    void refreshAvailability() override;
    QUrl serverUrl() const override { return m_config.url; }

    QSet<QString> supportedLanguageCodes() const { return m_config.languages; }
    bool isLanguageSupported(const QString &code) const override
    {
        return isLanguageSupported(m_availability, m_config.languages, code);
    }
    // The same answer for a model in `state` that serves `languages`.
    static bool isLanguageSupported(AIAvailabilityState state, const QSet<QString> &languages, const QString &code);

    // Asks the model to answer `text`, wrapped in <raw> tags, under the given
    // task instructions. Returns at once; the stream belongs to `parent` (or
    // to the caller when there is none).
    AIStream *startStream(const QString &instructions, const QString &text, QObject *parent = nullptr);

    // How long an availability probe may take.
    static constexpr int probeTimeoutMs = 3000;

private:
    void setAvailability(AIAvailabilityState state);
    AIAvailabilityState stateFromProbe(QNetworkReply *reply) const;

    LanguageModelConfig m_config;
    Scheduler m_scheduler;
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_probe;
    AIAvailabilityState m_availability = AIAvailabilityState::IntelligenceOff;
};
