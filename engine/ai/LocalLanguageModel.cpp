/*
 * LocalLanguageModel probes the server's model list to keep an availability state. Through
 * startStream() it posts a streamed chat request whose reply an AIStream takes over. AIStream
 * splits the reply into server-sent events, passes the growing answer through AIStreamExtractor,
 * and emits the typeable pieces. Through m_ended it ends at most once, with finished() or
 * failed(). An idle wait restarted on each event turns a silent server into Timeout, and
 * errorFrom() sorts HTTP errors and error events into LanguageModelError kinds. A stream that
 * fails for a missing server or model triggers a new probe.
 */
#include "engine/ai/LocalLanguageModel.h"

#include "platform/Logging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

using Kind = LanguageModelError::Kind;

namespace {

// An error body is only read for its type; a server must not fill memory with it.
constexpr qsizetype maxErrorBodyBytes = 64 * 1024;
// A runaway server may stream one event after another without ever ending a
// line; an event is never anywhere near this long.
constexpr qsizetype maxPendingBytes = 4 * 1024 * 1024;

// Both the probe and the chat request are built here, so neither follows a redirect.
QNetworkRequest localRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    // A redirect could lead away from this computer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

// The server's error object, from an error response or an error event:
// OpenAI's and llama.cpp's {"error": {"code", "type", ...}}.
LanguageModelError errorFrom(int status, const QJsonObject &error)
{
    // Servers differ: some give a numeric `code`, others a string code such as
    // "context_length_exceeded", and both are checked below.
    const QString type = error.value(QLatin1String("type")).toString();
    const QJsonValue code = error.value(QLatin1String("code"));
    // An error event inside a 200 stream arrives with status 0, so a numeric code stands in for
    // the status and the checks below can still sort it.
    if (status == 0 && code.isDouble())
        status = code.toInt();
    // Kept for diagnostics only, cut to 200 characters.
    const QString detail = error.value(QLatin1String("message")).toString().left(200);

    // A context overflow, including status 413, is sorted before the general checks, so it never
    // becomes HttpError.
    if (type == QLatin1String("exceed_context_size_error")
        || code.toString() == QLatin1String("context_length_exceeded") || status == 413)
        return LanguageModelError(Kind::ContextTooLong, status, detail);
    if (status == 429 || code.toString() == QLatin1String("rate_limit_exceeded"))
        return LanguageModelError(Kind::RateLimited, status, detail);
    // Both 404 and 503 count as a model that is missing or still loading.
    if (status == 503 || status == 404 || code.toString() == QLatin1String("model_not_found"))
        return LanguageModelError(Kind::ModelUnavailable, status, detail);
    // Examples: status 500 with no known type gives HttpError(500); status 0 with no numeric code
    // gives Protocol.
    return LanguageModelError(status > 0 ? Kind::HttpError : Kind::Protocol, status, detail);
}

LanguageModelError errorFromBody(int status, const QByteArray &body)
{
    // A body that is not JSON, or has no "error" object, gives an empty object, so only the status
    // decides the kind.
    const QJsonValue error = QJsonDocument::fromJson(body).object().value(QLatin1String("error"));
    return errorFrom(status, error.toObject());
}

} // namespace

// ---------------------------------------------------------------- AIStream

AIStream::AIStream(QObject *parent, const Scheduler &scheduler)
    : QObject(parent), m_idle(scheduler ? scheduler : timerScheduler(this))
{
}

AIStream::~AIStream()
{
    // The reply is disconnected and aborted, and the idle wait is cancelled, before the stream
    // goes.
    cancel();
}

void AIStream::cancel()
{
    // m_ended makes every later event, idle callback or failSoon callback do nothing, and a cancel
    // itself emits no signal. complete() reads m_cancelled when the consumer cancels while it
    // handles the last piece.
    m_cancelled = true;
    m_ended = true;
    m_idle.cancel();
    detachReply();
}

void AIStream::awaitLife()
{
    // awaitLife() is called again at attach, on each event and on each read of an error body, so
    // Timeout fires only after m_idleTimeoutMs without any of them.
    m_idle.start(m_idleTimeoutMs, [this] { fail(LanguageModelError(Kind::Timeout)); });
}

void AIStream::detachReply()
{
    if (!m_reply)
        return;
    // m_reply is cleared first. Disconnecting before abort() keeps the finished signal that
    // abort() emits from reaching onFinished, and deleteLater() keeps the reply from being deleted
    // inside one of its own signals.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void AIStream::attach(QNetworkReply *reply, int idleTimeoutMs, int tokenCap)
{
    // The same cap was sent as max_tokens. handleChunk counts content events against it.
    m_reply = reply;
    m_tokenCap = tokenCap;
    m_idleTimeoutMs = idleTimeoutMs;
    awaitLife();
    connect(reply, &QNetworkReply::readyRead, this, &AIStream::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &AIStream::onFinished);
}

void AIStream::failSoon(const LanguageModelError &error)
{
    // Deferred: the caller connects to the stream only once it is returned, so a failure now would reach no one.
    QTimer::singleShot(0, this, [this, error] {
        // A cancel before this zero-delay callback runs suppresses the failure, and deleting the
        // stream drops the callback, because `this` is its context.
        if (!m_ended)
            fail(error);
    });
}

void AIStream::onReadyRead()
{
    if (m_ended || !m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The body of a non-200 reply is kept, up to 64 KiB, for errorFromBody() in onFinished. The
    // rest is read and dropped, and the incoming data counts as a sign of life.
    if (status != 200) {
        awaitLife();
        m_errorBody += m_reply->read(maxErrorBodyBytes - m_errorBody.size());
        m_reply->readAll();
        return;
    }
    // A partial line stays at the front of m_pending until the rest of it arrives.
    m_pending += m_reply->readAll();
    // False means the stream ended, or the consumer deleted it, while the lines were handled. No
    // member may be touched after that.
    if (!consumeLines(false))
        return;
    // Only the unconsumed remainder is measured, so a long stream of short events never reaches
    // the 4 MiB limit, while a single endless line does.
    if (m_pending.size() > maxPendingBytes)
        fail(LanguageModelError(Kind::Protocol, status, QStringLiteral("event too long")));
}

void AIStream::onFinished()
{
    if (m_ended || !m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = m_reply->error();
    // An HTTP error status takes precedence over the network error. Whatever body is left is
    // added, within the 64 KiB limit, before the error is sorted.
    if (status != 0 && status != 200) {
        m_errorBody += m_reply->read(maxErrorBodyBytes - m_errorBody.size());
        fail(errorFromBody(status, m_errorBody));
        return;
    }
    // Status 0 means no HTTP response at all. A refused connection or an unknown host is
    // ServerUnavailable, which starts a new probe; anything else is Protocol.
    if (status == 0) {
        const bool unreachable = error == QNetworkReply::ConnectionRefusedError
                                 || error == QNetworkReply::HostNotFoundError;
        fail(LanguageModelError(unreachable ? Kind::ServerUnavailable : Kind::Protocol, 0, m_reply->errorString()));
        return;
    }
    const QString errorString = m_reply->errorString();
    m_pending += m_reply->readAll();
    // With atEnd true this also sends out a last event that lacks its blank line, and that event
    // may complete the stream through [DONE].
    if (!consumeLines(true))
        return;
    // A network error after a 200 means the stream broke off partway, even when every event so far
    // was whole.
    if (error != QNetworkReply::NoError) {
        fail(LanguageModelError(Kind::Protocol, status, errorString));
        return;
    }
    // Some servers close the stream without the closing [DONE] event once the
    // model has stopped; a stream closed before that was cut off, and its
    // answer is not whole.
    if (!m_modelStopped) {
        fail(LanguageModelError(Kind::Protocol, status, QStringLiteral("stream closed before the answer ended")));
        return;
    }
    // Reached when a finish_reason arrived but no [DONE]. complete() still emits the text the
    // extractor held back.
    complete();
}

bool AIStream::consumeLines(bool atEnd)
{
    qsizetype start = 0;
    for (;;) {
        // Lines end at '\n', and a trailing '\r' is chopped below, so LF and CRLF streams both
        // parse.
        const qsizetype newline = m_pending.indexOf('\n', start);
        if (newline < 0)
            break;
        QByteArray line = m_pending.mid(start, newline - start);
        start = newline + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        // A blank line ends an event, and several data lines before it are joined with '\n'.
        if (line.isEmpty()) {
            if (!dispatchEvent())
                return false;
        } else if (line.startsWith("data:")) {
            QByteArray value = line.mid(5);
            // Only one space after "data:" is removed, so "data:  x" keeps one space.
            if (value.startsWith(' '))
                value.remove(0, 1);
            if (!m_eventData.isEmpty())
                m_eventData += '\n';
            m_eventData += value;
        }
        // Comments (":"), "event:", "id:" and "retry:" lines carry nothing here.
    }
    // Everything up to the last complete line is removed in one go, leaving only the unfinished
    // tail.
    m_pending.remove(0, start);
    if (atEnd) {
        // A last event without its blank line still counts.
        const QByteArray rest = m_pending.trimmed();
        m_pending.clear();
        // Unlike a complete line, this tail is trimmed on both sides, and anything that is not a
        // data line is dropped.
        if (rest.startsWith("data:")) {
            if (!m_eventData.isEmpty())
                m_eventData += '\n';
            m_eventData += rest.mid(5).trimmed();
        }
        // When no data is pending, this just returns true.
        return dispatchEvent();
    }
    return true;
}

bool AIStream::dispatchEvent()
{
    // Consecutive blank lines make no event.
    if (m_eventData.isEmpty())
        return true;
    // Copied and cleared before it is handled, because handleChunk may end the stream or delete
    // it.
    const QByteArray data = m_eventData;
    m_eventData.clear();
    // Only events count as signs of life: keep-alive comments alone never
    // end the wait for the next piece.
    awaitLife();
    // Returning false stops consumeLines from reading past the final event.
    if (data.trimmed() == "[DONE]") {
        complete();
        return false;
    }
    return handleChunk(data);
}

bool AIStream::handleChunk(const QByteArray &data)
{
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (!doc.isObject()) {
        fail(LanguageModelError(Kind::Protocol, 200, parseError.errorString()));
        return false;
    }
    const QJsonObject chunk = doc.object();
    if (chunk.value(QLatin1String("error")).isObject()) {
        fail(errorFrom(0, chunk.value(QLatin1String("error")).toObject()));
        return false;
    }
    // A missing choices array, delta or content gives undefined values, so events without text,
    // such as ones carrying only a role, fall through to the finish_reason check.
    const QJsonObject choice = chunk.value(QLatin1String("choices")).toArray().at(0).toObject();
    const QJsonValue content = choice.value(QLatin1String("delta")).toObject().value(QLatin1String("content"));
    if (content.isString() && !content.toString().isEmpty()) {
        // Each content event is about one token; a server that ignores the
        // request's cap is stopped here.
        if (++m_chunks > m_tokenCap) {
            // Example: a 100-character input gets a cap of 356, so the 357th content event ends up
            // here.
            fail(LanguageModelError(Kind::TokenLimit, 200));
            return false;
        }
        // The extractor gets the whole answer so far, not just the delta, and returns only what
        // has newly become safe to type.
        m_content += content.toString();
        if (!emitPiece(m_extractor.consume(m_content)))
            return false;
        // A stop marker in the text ends the answer before the server does, and complete()
        // detaches the reply so nothing more is read.
        if (m_extractor.isStopped()) {
            complete();
            return false;
        }
    }
    const QString finishReason = choice.value(QLatin1String("finish_reason")).toString();
    // Pieces already emitted stay emitted. The stream then fails with TokenLimit instead of
    // finishing.
    if (finishReason == QLatin1String("length")) {
        fail(LanguageModelError(Kind::TokenLimit, 200));
        return false;
    }
    if (finishReason == QLatin1String("content_filter")) {
        fail(LanguageModelError(Kind::Refused, 200));
        return false;
    }
    // Any other reason, such as "stop", marks a normal end. onFinished requires this flag when no
    // [DONE] arrives.
    if (!finishReason.isEmpty())
        m_modelStopped = true;
    return true;
}

bool AIStream::emitPiece(const QString &text)
{
    // An empty piece emits nothing, but the result still reports whether the stream is live.
    if (text.isEmpty())
        return !m_ended;
    // The consumer may cancel, or even delete the stream, while it handles a piece.
    const QPointer<AIStream> alive(this);
    emit piece(text);
    // `alive` is false when a slot deleted the stream during the emit.
    return alive && !m_ended;
}

void AIStream::complete()
{
    // complete() and fail() share m_ended, so whichever runs first decides and the other does
    // nothing.
    if (m_ended)
        return;
    m_ended = true;
    m_idle.cancel();
    detachReply();
    const QPointer<AIStream> alive(this);
    // The held-back tail goes out before finished(). A slot that cancels or deletes the stream
    // while taking it prevents finished().
    const QString rest = m_extractor.finish();
    if (!rest.isEmpty())
        emit piece(rest);
    if (alive && !m_cancelled)
        emit finished();
}

void AIStream::fail(const LanguageModelError &error)
{
    if (m_ended)
        return;
    m_ended = true;
    m_idle.cancel();
    detachReply();
    // Only the kind, as a number, and the status are logged: neither the detail nor any text.
    qCInfo(lcEngine) << "local model request failed: kind" << int(error.kind()) << "status" << error.httpStatus();
    // The reply is already detached, so a slot may delete the stream, and nothing here follows the
    // emit.
    emit failed(error);
}

// ------------------------------------------------------- LocalLanguageModel

LocalLanguageModel::LocalLanguageModel(const LanguageModelConfig &config, QObject *parent, Scheduler scheduler)
    : LanguageModelStatus(parent)
    , m_config(config)
    , m_scheduler(std::move(scheduler))
    , m_network(new QNetworkAccessManager(this))
{
    // Text for the model goes straight to this computer's server, never
    // through a proxy from the environment.
    m_network->setProxy(QNetworkProxy::NoProxy);
    // Replies are deleted explicitly: the probe in its finished handler, stream replies in
    // AIStream::detachReply().
    m_network->setAutoDeleteReplies(false);
    // The first probe starts at construction.
    refreshAvailability();
}

LocalLanguageModel::~LocalLanguageModel()
{
    // The probe's handler captures `this`. Disconnecting first keeps the finished signal of
    // abort() from reaching it.
    if (m_probe) {
        m_probe->disconnect(this);
        m_probe->abort();
    }
}

void LocalLanguageModel::refreshAvailability()
{
    // One probe at a time: a call made during a probe is dropped, not queued.
    if (m_probe)
        return;
    // An address off this computer is never contacted, and the state goes straight to
    // IntelligenceOff.
    if (!m_config.isEndpointAllowed()) {
        setAvailability(AIAvailabilityState::IntelligenceOff);
        return;
    }
    QNetworkRequest request = localRequest(m_config.endpoint(QStringLiteral("models")));
    // A server that accepts the connection but never answers runs into this timeout and ends with
    // status 0, which reads as IntelligenceOff.
    request.setTransferTimeout(probeTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    m_probe = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // Cleared before setAvailability(), so a slot of availabilityChanged can start another
        // probe.
        m_probe = nullptr;
        reply->deleteLater();
        setAvailability(stateFromProbe(reply));
    });
}

void LocalLanguageModel::setServer(const QUrl &url, const QString &model)
{
    // The same address and model start no probe and emit no serverChanged.
    if (url == m_config.url && model == m_config.model)
        return;
    m_config.url = url;
    m_config.model = model;
    // A probe of the old address would report on the wrong server.
    if (m_probe) {
        m_probe->disconnect(this);
        // Once disconnected, the reply's finished signal no longer reaches the lambda, so m_probe
        // is cleared here instead.
        m_probe->abort();
        m_probe->deleteLater();
        m_probe = nullptr;
    }
    emit serverChanged();
    // Until the new probe answers, availability keeps the state of the old server.
    refreshAvailability();
}

AIAvailabilityState LocalLanguageModel::stateFromProbe(QNetworkReply *reply) const
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // No HTTP response: a refused connection, an unknown host or the probe timeout.
    if (status == 0)
        return AIAvailabilityState::IntelligenceOff; // nothing answers
    if (status != 200)
        return AIAvailabilityState::ModelNotReady; // e.g. 503 while the model loads
    // A body that is not JSON, or has no "data", gives an empty array and so ModelNotReady.
    const QJsonArray models = QJsonDocument::fromJson(reply->readAll()).object().value(QLatin1String("data")).toArray();
    // With no model configured, any listed entry that has an id is enough. Otherwise the id must
    // match exactly or with ":latest" appended, so "mymodel" matches "mymodel:latest".
    for (const QJsonValue &entry : models) {
        const QString id = entry.toObject().value(QLatin1String("id")).toString();
        if (id.isEmpty())
            continue;
        // Ollama names models with a tag; ":latest" is what an untagged name means.
        if (m_config.model.isEmpty() || id == m_config.model || id == m_config.model + QLatin1String(":latest"))
            return AIAvailabilityState::Available;
    }
    return AIAvailabilityState::ModelNotReady;
}

void LocalLanguageModel::setAvailability(AIAvailabilityState state)
{
    // A repeated state emits nothing.
    if (state == m_availability)
        return;
    m_availability = state;
    emit availabilityChanged(state);
}

bool LocalLanguageModel::isLanguageSupported(AIAvailabilityState state, const QSet<QString> &languages,
                                             const QString &code)
{
    if (state != AIAvailabilityState::Available)
        return false;
    // "pt-BR" gives "pt". A code such as "-" gives no pieces, so the whole code is looked up
    // instead.
    const QStringList pieces = code.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    const QString base = pieces.isEmpty() ? code : pieces.first();
    return languages.contains(base);
}

AIStream *LocalLanguageModel::startStream(const QString &instructions, const QString &text, QObject *parent)
{
    // The stream is returned even when it is bound to fail, and its parent owns it.
    auto *stream = new AIStream(parent, m_scheduler);
    if (!m_config.isEndpointAllowed()) {
        // The caller has not connected yet, hence failSoon. The return comes before the failed
        // connection below, so this failure starts no probe.
        stream->failSoon(LanguageModelError(Kind::EndpointRefused));
        return stream;
    }

    // The same cap goes into max_tokens and into AIStream's own count of content events.
    const int tokenCap = m_config.tokenCapFor(text);
    // The instructions go as the system message, and the transcript, wrapped in <raw></raw>, as
    // the user message. The extractor strips those tags if the model repeats them.
    QJsonObject body{
        {QStringLiteral("messages"),
         QJsonArray{
             QJsonObject{{QStringLiteral("role"), QStringLiteral("system")}, {QStringLiteral("content"), instructions}},
             QJsonObject{{QStringLiteral("role"), QStringLiteral("user")},
                         {QStringLiteral("content"), QStringLiteral("<raw>") + text + QStringLiteral("</raw>")}},
         }},
        {QStringLiteral("stream"), true},
        {QStringLiteral("max_tokens"), tokenCap},
    };
    // Without "model", the request goes to whatever the server serves, which matches the probe's
    // rule for an empty name.
    if (!m_config.model.isEmpty())
        body.insert(QStringLiteral("model"), m_config.model);

    QNetworkRequest request = localRequest(m_config.endpoint(QStringLiteral("chat/completions")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Asks for a server-sent event stream, the format consumeLines parses.
    request.setRawHeader("Accept", "text/event-stream");
    QNetworkReply *reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // attach() starts the idle wait and connects the reply. From here on, the stream detaches and
    // deletes the reply.
    stream->attach(reply, m_config.idleTimeoutMs, tokenCap);

    // A request that finds no server or no model tells the readers of the
    // availability sooner than the next probe would.
    connect(stream, &AIStream::failed, this, [this](const LanguageModelError &error) {
        // refreshAvailability() returns early while a probe is running, so failures in a row start
        // at most one probe at a time.
        if (error.kind() == Kind::ServerUnavailable || error.kind() == Kind::ModelUnavailable)
            refreshAvailability();
    });
    return stream;
}
