/*
 * Drives LocalLanguageModel against a FakeModelServer listening on the loopback address, scripting
 * the bytes the server writes and the delays between them. The tests check the streamed pieces,
 * the error kinds and how classifyAIError classifies them, the idle and token limits on a
 * ManualClock, cancellation, the loopback-only rule, availability probing, configuration loading
 * and the instruction texts. start() wires an AIStream's piece, finished and failed signals into
 * an Outcome, and run() waits up to ten seconds for either end. Each test builds its own server
 * and model, so no state carries over between them.
 */
#include "TestSupport.h"

#include "engine/ai/AIInstructions.h"
#include "engine/ai/LocalLanguageModel.h"
#include "FakeModelServer.h"
#include "ManualClock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>

using Kind = LanguageModelError::Kind;
using Case = AIFailureKind::Case;

// Collects what a stream emitted. error is set by the failed signal, so its presence alone tells
// that the stream failed.
struct Outcome {
    QStringList pieces;
    bool finished = false;
    std::optional<LanguageModelError> error;
    // Concatenates the pieces with no separator, which is the text a consumer would have typed.
    QString text() const { return pieces.join(QString()); }
};

class LocalLanguageModelTest : public QObject
{
    Q_OBJECT

    LanguageModelConfig configFor(const FakeModelServer &server)
    {
        LanguageModelConfig config;
        config.url = server.url();
        config.model = QStringLiteral("test-model");
        // Ten seconds is long enough that only tests that lower it, like runawayServersAreCut, see
        // a timeout.
        config.idleTimeoutMs = 10000;
        return config;
    }

    static std::unique_ptr<AIStream> start(LocalLanguageModel &model, const QString &text, Outcome &outcome)
    {
        // The caller owns the stream. The lambdas capture the Outcome by reference, so it must
        // outlive the stream; run() declares the Outcome first, so the stream is destroyed before
        // it.
        std::unique_ptr<AIStream> stream(model.startStream(QStringLiteral("instructions"), text));
        connect(stream.get(), &AIStream::piece, [&outcome](const QString &p) { outcome.pieces << p; });
        connect(stream.get(), &AIStream::finished, [&outcome] { outcome.finished = true; });
        connect(stream.get(), &AIStream::failed, [&outcome](const LanguageModelError &e) { outcome.error = e; });
        return stream;
    }

    // An answer of these writes, 10 ms apart, after which the server hangs up.
    static FakeModelServer::Script scriptOf(const QList<QByteArray> &writes)
    {
        FakeModelServer::Script script;
        for (const QByteArray &w : writes)
            script.steps << FakeModelServer::Step{10, w};
        return script;
    }

    static Outcome run(LocalLanguageModel &model, const QString &text)
    {
        Outcome outcome;
        const std::unique_ptr<AIStream> stream = start(model, text, outcome);
        // qWaitFor keeps processing events while it waits. On timeout this only warns, and the
        // caller's own checks then fail.
        if (!QTest::qWaitFor([&] { return outcome.finished || outcome.error; }, 10000))
            qWarning("the stream did not end");
        return outcome;
    }

private slots:
    void streamedAnswerBecomesSafePieces()
    {
        FakeModelServer server;
        QVERIFY(server.listen());
        // The stop marker is split over two events, and the text after it must never be typed.
        FakeModelServer::Script script = FakeModelServer::answer(
            {"<clean>Hel", "lo there, this answer is", " long enough</cl", "ean>", " never typed"}, 20);
        // One event split inside its JSON over two writes.
        const QByteArray split = FakeModelServer::event(QStringLiteral(" and then some"));
        // The event is cut 17 bytes in, inside its JSON. The expected text shows it lands between
        // the second and third content pieces.
        script.steps.insert(3, {20, split.left(17)});
        script.steps.insert(4, {20, split.mid(17)});
        script.keepOpen = true; // only the client can end this connection
        server.scripts["/v1/chat/completions"] = script;

        LocalLanguageModel model(configFor(server));
        const Outcome outcome = run(model, QStringLiteral("some words"));
        QVERIFY2(!outcome.error, outcome.error ? qPrintable(outcome.error->detail()) : "");
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.text(), QStringLiteral("Hello there, this answer is and then some long enough"));
        QVERIFY(outcome.pieces.size() > 1); // typing starts before the answer is complete
        // No tag characters reach the consumer, neither <clean> nor the split closing tag.
        for (const QString &piece : outcome.pieces)
            QVERIFY2(!piece.contains(QLatin1Char('<')) && !piece.contains(QLatin1Char('>')), qPrintable(piece));
        // The stop marker ended the request: the client hung up.
        QTRY_COMPARE(server.hangUps, 1);

        QCOMPARE(server.paths.last(), QByteArray("/v1/chat/completions"));
        // The request body is JSON: the configured model, streaming on, a positive token cap and
        // two messages.
        const QJsonObject body = QJsonDocument::fromJson(server.bodies.last()).object();
        QCOMPARE(body.value("model").toString(), QStringLiteral("test-model"));
        QCOMPARE(body.value("stream").toBool(), true);
        QVERIFY(body.value("max_tokens").toInt() > 0);
        const QJsonArray messages = body.value("messages").toArray();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0].toObject().value("role").toString(), QStringLiteral("system"));
        QCOMPARE(messages[0].toObject().value("content").toString(), QStringLiteral("instructions"));
        QCOMPARE(messages[1].toObject().value("role").toString(), QStringLiteral("user"));
        // The user text is wrapped in <raw> tags, which the instruction texts refer to.
        QCOMPARE(messages[1].toObject().value("content").toString(), QStringLiteral("<raw>some words</raw>"));
    }

    void errorKinds_data()
    {
        QTest::addColumn<QList<QByteArray>>("writes");
        // The kind and failure enums are stored as int, so the columns need no registered
        // metatype.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("message");

        using S = FakeModelServer;
        // Rows that expect none assert that classifyAIError returns an empty message for those
        // classes.
        const QString none;
        QTest::newRow("rate limited") << QList<QByteArray>{S::json(429,
                                                                   "{\"error\":{\"code\":429,\"message\":\"busy\"}}")}
                                      << int(Kind::RateLimited) << int(Case::RateLimited) << none;
        // Two differently shaped error bodies count as context too long: one with a "type" of
        // exceed_context_size_error next to a numeric code, the other with the string code
        // context_length_exceeded.
        QTest::newRow("llama.cpp context") << QList<QByteArray>{S::json(
            400, "{\"error\":{\"code\":400,\"type\":\"exceed_context_size_error\",\"message\":\"m\"}}")}
                                           << int(Kind::ContextTooLong) << int(Case::ContextTooLong) << none;
        QTest::newRow("openai context") << QList<QByteArray>{S::json(
            400, "{\"error\":{\"code\":\"context_length_exceeded\",\"message\":\"m\"}}")}
                                        << int(Kind::ContextTooLong) << int(Case::ContextTooLong) << none;
        // A 503 while the model loads, and in the next row a 404, are both ModelUnavailable, which
        // classifies as AssetsUnavailable.
        QTest::newRow("model loading") << QList<QByteArray>{S::json(
            503, "{\"error\":{\"code\":503,\"message\":\"Loading model\"}}")}
                                       << int(Kind::ModelUnavailable) << int(Case::AssetsUnavailable) << none;
        QTest::newRow("model missing") << QList<QByteArray>{S::json(404, "{\"error\":\"model not found\"}")}
                                       << int(Kind::ModelUnavailable) << int(Case::AssetsUnavailable) << none;
        // A message that only mentions a context window, without either marker, stays a plain HTTP
        // error, so the match does not rest on the message text.
        QTest::newRow("bad request is not context")
            << QList<QByteArray>{S::json(400, "{\"error\":{\"message\":\"context window\"}}")} << int(Kind::HttpError)
            << int(Case::Other) << QStringLiteral("Local model error (HTTP 400)");
        QTest::newRow("server error") << QList<QByteArray>{S::json(500, "oops")} << int(Kind::HttpError)
                                      << int(Case::Other) << QStringLiteral("Local model error (HTTP 500)");
        // An error event inside an open stream is reported like an HTTP error, with the code taken
        // from the event.
        QTest::newRow("error event mid-stream")
            << QList<QByteArray>{S::streamHead(), S::event("Hi"),
                                 "data: {\"error\":{\"code\":500,\"message\":\"x\"}}"
                                 "\n\n"}
            << int(Kind::HttpError) << int(Case::Other) << QStringLiteral("Local model error (HTTP 500)");
        // The second argument of event() is the stop reason: content_filter becomes Refused and,
        // in the next row, length becomes TokenLimit.
        QTest::newRow("content filter") << QList<QByteArray>{S::streamHead(), S::event("Hi", "content_filter")}
                                        << int(Kind::Refused) << int(Case::Refused) << none;
        QTest::newRow("answer hit the cap")
            << QList<QByteArray>{S::streamHead(), S::event("Hi", "length")} << int(Kind::TokenLimit) << int(Case::Other)
            << QStringLiteral("Local model answer was cut off");
        // The server hung up without [DONE] and without the model saying it
        // stopped: the answer was cut off, however fine its pieces were.
        QTest::newRow("closed mid-answer")
            << QList<QByteArray>{S::streamHead(), S::event("Partial")} << int(Kind::Protocol) << int(Case::Other)
            << QStringLiteral("Lost connection to the local model");
        QTest::newRow("closed before any event")
            << QList<QByteArray>{S::streamHead()} << int(Kind::Protocol) << int(Case::Other)
            << QStringLiteral("Lost connection to the local model");
        QTest::newRow("unreadable event")
            << QList<QByteArray>{S::streamHead(), "data: {not json\n\n"} << int(Kind::Protocol) << int(Case::Other)
            << QStringLiteral("Lost connection to the local model");
        // The client reports the 302 itself rather than following its Location header.
        QTest::newRow("redirect is not followed")
            << QList<QByteArray>{"HTTP/1.1 302 Found\r\nLocation: http://192.0.2.1/\r\nContent-Length: 0\r\n\r\n"}
            << int(Kind::HttpError) << int(Case::Other) << QStringLiteral("Local model error (HTTP 302)");
    }
    void errorKinds()
    {
        QFETCH(QList<QByteArray>, writes);
        QFETCH(int, kind);
        QFETCH(int, failure);
        QFETCH(QString, message);

        FakeModelServer server;
        QVERIFY(server.listen());
        server.scripts["/v1/chat/completions"] = scriptOf(writes);

        LocalLanguageModel model(configFor(server));
        const Outcome outcome = run(model, QStringLiteral("hello"));
        QVERIFY(!outcome.finished);
        QVERIFY(outcome.error);
        QCOMPARE(int(outcome.error->kind()), kind);
        const AIFailureKind classified = classifyAIError(*outcome.error);
        QCOMPARE(int(classified.kind), failure);
        QCOMPARE(classified.message, message);
        // The first connection is the availability probe the model makes on construction; the
        // second is the request.
        QCOMPARE(server.connections, 2); // the first availability probe and the request
    }

    // A server may close the stream without [DONE] once the model has said
    // it stopped; the answer is whole then, the last event without its blank
    // line included.
    void closedAfterTheModelStoppedIsWhole_data()
    {
        QTest::addColumn<QList<QByteArray>>("writes");
        using S = FakeModelServer;
        QTest::newRow("stop reason with the last piece")
            << QList<QByteArray>{S::streamHead(), S::event("Hello"), S::event(" there", "stop")};
        QTest::newRow("stop reason in an event of its own")
            << QList<QByteArray>{S::streamHead(), S::event("Hello"), S::event(" there"), S::event("", "stop")};
        // trimmed() drops the event's blank line, so the last event ends only where the server
        // hangs up.
        QTest::newRow("last event without its blank line")
            << QList<QByteArray>{S::streamHead(), S::event("Hello"), S::event(" there", "stop").trimmed()};
    }
    void closedAfterTheModelStoppedIsWhole()
    {
        QFETCH(QList<QByteArray>, writes);
        FakeModelServer server;
        QVERIFY(server.listen());
        server.scripts["/v1/chat/completions"] = scriptOf(writes);

        LocalLanguageModel model(configFor(server));
        const Outcome outcome = run(model, QStringLiteral("hello"));
        QVERIFY2(!outcome.error, outcome.error ? qPrintable(outcome.error->detail()) : "");
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.text(), QStringLiteral("Hello there"));
    }

    // An error after 50 characters: the 30 safe ones were typed, the
    // held-back 20 never are.
    void errorAfterPiecesKeepsTheHoldBack()
    {
        FakeModelServer server;
        QVERIFY(server.listen());
        // Fifty characters arrive, twenty-five 'a' and then twenty-five 'b'.
        FakeModelServer::Script script = FakeModelServer::answer({QString(25, 'a'), QString(25, 'b')});
        // The script's last write is replaced by an error event sent without delay.
        script.steps.last() = {0, "data: {\"error\":{\"code\":500}}"
                                  "\n\n"};
        server.scripts["/v1/chat/completions"] = script;

        LocalLanguageModel model(configFor(server));
        const Outcome outcome = run(model, QStringLiteral("hello"));
        QVERIFY(outcome.error);
        // Fifty received minus the twenty held back leaves thirty typed: all 25 'a' and the first
        // 5 'b'.
        QCOMPARE(outcome.text(), QString(25, 'a') + QString(5, 'b'));
    }

    void noServerMeansLocalModelOff()
    {
        FakeModelServer server;
        QVERIFY(server.listen());
        const LanguageModelConfig config = configFor(server);
        // listen() and close() leave a port that nothing listens on, so the request finds no
        // server at all.
        server.close();

        LocalLanguageModel model(config);
        const Outcome outcome = run(model, QStringLiteral("hello"));
        QVERIFY(outcome.error);
        QCOMPARE(outcome.error->kind(), Kind::ServerUnavailable);
        QCOMPARE(classifyAIError(*outcome.error).kind, Case::AiOff);
        // The failed request also moves availability to IntelligenceOff, with no separate probe.
        QCOMPARE(model.availability(), AIAvailabilityState::IntelligenceOff);
    }

    // A server that goes silent, or streams on past the cap while ignoring
    // it, cannot hang a dictation; the client hangs up either way. The idle
    // limit runs on the test's clock, so only the cap can end a stream that
    // keeps talking, and a silent one ends exactly at its limit.
    void runawayServersAreCut_data()
    {
        QTest::addColumn<QByteArray>("filler"); // what follows the first event, again and again
        QTest::addColumn<int>("kind");
        // An empty filler means the server goes silent after its first event.
        QTest::newRow("silent after the first event") << QByteArray() << int(Kind::Timeout);
        // Comment lines keep the connection alive but carry no text, so they must not restart the
        // idle wait.
        QTest::newRow("only keep-alive comments") << QByteArray(": ping\n\n") << int(Kind::Timeout);
        // Content events keep coming past the 50-token cap set below.
        QTest::newRow("streams past the cap")
            << FakeModelServer::event(QStringLiteral("word ")) << int(Kind::TokenLimit);
    }
    void runawayServersAreCut()
    {
        QFETCH(QByteArray, filler);
        QFETCH(int, kind);
        FakeModelServer server;
        QVERIFY(server.listen());
        // The filler's first time comes in the same write as the event, so it
        // is read before the test moves the clock.
        FakeModelServer::Script script{
            {{0, FakeModelServer::streamHead()}, {0, FakeModelServer::event(QStringLiteral("word ")) + filler}}, true};
        // Up to 100 more copies of the filler, 1 ms apart; an empty filler adds none.
        for (int i = 0; !filler.isEmpty() && i < 100; ++i)
            script.steps << FakeModelServer::Step{1, filler};
        server.scripts["/v1/chat/completions"] = script;

        ManualClock clock;
        LanguageModelConfig config = configFor(server);
        config.idleTimeoutMs = 200;
        config.maxTokens = 50;
        // The clock's scheduler stands in for real timers, so idle waits advance only when the
        // test calls advanceBy.
        LocalLanguageModel model(config, nullptr, clock.scheduler());
        Outcome outcome;
        const std::unique_ptr<AIStream> stream = start(model, QStringLiteral("hello"), outcome);
        if (kind == int(Kind::Timeout)) {
            // The wait began with the request and began again at the event.
            QTRY_COMPARE(clock.pauses, (QList<qint64>{200, 200}));
            // All scripted writes have been sent before the clock moves, so every keep-alive
            // comment has been read by then.
            QTRY_COMPARE(server.playedOut.value("/v1/chat/completions"), 1);
            // At 199 ms of the 200 ms limit nothing has ended yet.
            clock.advanceBy(199);
            QCoreApplication::processEvents();
            QVERIFY(!outcome.error && !outcome.finished);
            // The last millisecond reaches the limit and the stream fails with Timeout.
            clock.advanceBy(1);
            // Keep-alive comments never began it again.
            QCOMPARE(clock.pauses.size(), 2);
        }
        QTRY_VERIFY(outcome.error);
        QVERIFY(!outcome.finished);
        QCOMPARE(int(outcome.error->kind()), kind);
        // In every row the client, not the server, ends the connection.
        QTRY_COMPARE(server.hangUps, 1);
        // The configured cap of 50 is what the request sends as max_tokens.
        QCOMPARE(QJsonDocument::fromJson(server.bodies.last()).object().value("max_tokens").toInt(), 50);
    }

    void consumerStoppingCancelsTheRequest_data()
    {
        QTest::addColumn<bool>("deleteInHandler");
        QTest::newRow("cancel") << false;
        // Deleting the stream from inside its own piece handler must behave like cancel().
        QTest::newRow("delete while handling a piece") << true;
    }
    void consumerStoppingCancelsTheRequest()
    {
        QFETCH(bool, deleteInHandler);
        FakeModelServer server;
        QVERIFY(server.listen());
        QStringList words;
        for (int i = 0; i < 30; ++i)
            words << QStringLiteral("word%1 ").arg(i);
        // Thirty words, 5 ms apart, on a connection the server keeps open.
        FakeModelServer::Script script = FakeModelServer::answer(words, 5);
        script.keepOpen = true;
        server.scripts["/v1/chat/completions"] = script;

        LocalLanguageModel model(configFor(server));
        // QPointer becomes null when the handler deletes the stream, so the later checks and the
        // final delete stay valid.
        QPointer<AIStream> stream = model.startStream(QStringLiteral("i"), QStringLiteral("t"));
        int pieces = 0, ends = 0;
        connect(stream, &AIStream::piece, this, [&] {
            ++pieces;
            if (deleteInHandler)
                delete stream.data();
            else
                stream->cancel();
        });
        connect(stream, &AIStream::finished, this, [&] { ++ends; });
        connect(stream, &AIStream::failed, this, [&] { ++ends; });
        QTRY_COMPARE(pieces, 1);
        // The first piece's cancel or delete made the client hang up.
        QTRY_COMPARE(server.hangUps, 1);
        // Until the server's last word was due, nothing more arrives.
        QTRY_COMPARE(server.playedOut.value("/v1/chat/completions"), 1);
        QCoreApplication::processEvents();
        QCOMPARE(pieces, 1);
        // Cancelling emits neither finished nor failed.
        QCOMPARE(ends, 0);
        // Deletes nullptr, a no-op, in the delete row, and the cancelled stream otherwise.
        delete stream.data();
    }

    void onlyLoopbackAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("ipv4 loopback") << "http://127.0.0.1:8080" << true;
        // Any 127.x.x.x address counts as loopback, not only 127.0.0.1.
        QTest::newRow("other loopback") << "http://127.1.2.3:11434/v1" << true;
        QTest::newRow("ipv6 loopback") << "http://[::1]:8080" << true;
        // The host name localhost matches without regard to case.
        QTest::newRow("localhost") << "http://LocalHost:8080" << true;
        QTest::newRow("https loopback") << "https://127.0.0.1" << true;
        QTest::newRow("lan address") << "http://192.168.1.10:8080" << false;
        // The address that means "every interface" is refused.
        QTest::newRow("any address") << "http://0.0.0.0:8080" << false;
        QTest::newRow("host name") << "http://example.com" << false;
        // Names that merely start with "localhost" or with loopback digits are refused, because
        // the real host is a different name.
        QTest::newRow("look-alike name") << "http://localhost.example.com" << false;
        QTest::newRow("loopback-looking name") << "http://127.0.0.1.nip.io" << false;
        // The text before '@' is user info; the host is example.com, so it is refused.
        QTest::newRow("user info trick") << "http://127.0.0.1@example.com/" << false;
        QTest::newRow("other scheme") << "ftp://127.0.0.1" << false;
        QTest::newRow("garbage") << "not a url" << false;
    }
    void onlyLoopbackAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(LanguageModelConfig::isLoopbackUrl(QUrl(url)), allowed);
    }

    // The refusal happens before any connection, even to a server that
    // listens on every address of this computer.
    void nonLoopbackAddressIsNeverContacted()
    {
        FakeModelServer server;
        // Listens on every IPv4 address, so the server would answer at the LAN address too if a
        // connection were ever made.
        QVERIFY(server.listen(QHostAddress::AnyIPv4));
        server.scripts["/v1/models"] = FakeModelServer::models({"test-model"});
        QString lanAddress = QStringLiteral("192.0.2.1");
        // Takes a non-loopback IPv4 address of this machine, the last one found. If none exists,
        // the documentation address set above stays.
        for (const QHostAddress &a : QNetworkInterface::allAddresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
                lanAddress = a.toString();

        LanguageModelConfig config = configFor(server);
        config.url = QUrl(QStringLiteral("http://%1:%2").arg(lanAddress).arg(server.port()));
        LocalLanguageModel model(config);
        model.refreshAvailability();
        const Outcome outcome = run(model, QStringLiteral("hello"));
        QVERIFY(outcome.error);
        QCOMPARE(outcome.error->kind(), Kind::EndpointRefused);
        QCOMPARE(classifyAIError(*outcome.error).kind, Case::AiOff);
        QCOMPARE(model.availability(), AIAvailabilityState::IntelligenceOff);
        // A client on the loopback address, asked after the refused one, is
        // the first and only one the server hears from.
        LocalLanguageModel loopback(configFor(server));
        QTRY_COMPARE(loopback.availability(), AIAvailabilityState::Available);
        // One connection in all: the refused client never connected, and the loopback client's
        // probe is the only contact.
        QCOMPARE(server.connections, 1);
    }

    void availabilityFromTheServer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("model");
        QTest::addColumn<AIAvailabilityState>("state");
        const QByteArray list = "{\"object\":\"list\",\"data\":[{\"id\":\"qwen2.5:latest\"},{\"id\":\"test-model\"}]}";
        QTest::newRow("model served") << FakeModelServer::json(200, list) << "test-model"
                                      << AIAvailabilityState::Available;
        // A configured name without the ':' tag matches a served id that has one.
        QTest::newRow("untagged name") << FakeModelServer::json(200, list) << "qwen2.5"
                                       << AIAvailabilityState::Available;
        // An empty model name accepts any served model.
        QTest::newRow("any model") << FakeModelServer::json(200, list) << "" << AIAvailabilityState::Available;
        QTest::newRow("model missing") << FakeModelServer::json(200, list) << "llama3"
                                       << AIAvailabilityState::ModelNotReady;
        QTest::newRow("no models") << FakeModelServer::json(200, "{\"data\":[]}") << ""
                                   << AIAvailabilityState::ModelNotReady;
        QTest::newRow("loading") << FakeModelServer::json(503, "{\"error\":{\"code\":503}}") << ""
                                 << AIAvailabilityState::ModelNotReady;
        // A body that is not the expected JSON gives ModelNotReady, not IntelligenceOff, because
        // the server did answer.
        QTest::newRow("unreadable") << FakeModelServer::json(200, "<html>") << "" << AIAvailabilityState::ModelNotReady;
    }
    void availabilityFromTheServer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, model);
        QFETCH(AIAvailabilityState, state);
        FakeModelServer server;
        QVERIFY(server.listen());
        // One write, sent with no delay.
        server.scripts["/v1/models"] = {{{0, answer}}};
        LanguageModelConfig config = configFor(server);
        config.model = model;
        LocalLanguageModel client(config);
        // The probe starts on construction; no refreshAvailability call is needed.
        QTRY_COMPARE(server.connections, 1);
        QTRY_COMPARE(client.availability(), state);
    }

    void availabilityFollowsTheServerGoingAndComing()
    {
        FakeModelServer server;
        QVERIFY(server.listen());
        server.scripts["/v1/models"] = FakeModelServer::models({"test-model"});
        LocalLanguageModel model(configFor(server));
        QSignalSpy changes(&model, &LocalLanguageModel::availabilityChanged);
        QTRY_COMPARE(model.availability(), AIAvailabilityState::Available);

        const quint16 port = server.port();
        // The port is kept so the server can come back at the same address.
        server.close();
        model.refreshAvailability();
        QTRY_COMPARE(model.availability(), AIAvailabilityState::IntelligenceOff);

        QVERIFY(server.listen(QHostAddress::LocalHost, port));
        model.refreshAvailability();
        QTRY_COMPARE(model.availability(), AIAvailabilityState::Available);
        // Initial to Available, to IntelligenceOff and back: three changes, each published once.
        QCOMPARE(changes.size(), 3); // published once per change
    }

    void supportedLanguages()
    {
        FakeModelServer server;
        QVERIFY(server.listen());
        server.scripts["/v1/models"] = FakeModelServer::models({"test-model"});
        LanguageModelConfig config = configFor(server);
        config.languages = {QStringLiteral("en"), QStringLiteral("pt")};
        LocalLanguageModel model(config);
        // Languages count as supported only once the model is available.
        QVERIFY(!model.isLanguageSupported(QStringLiteral("en"))); // not available yet
        QTRY_COMPARE(model.availability(), AIAvailabilityState::Available);
        // A region suffix is ignored: en-US matches en and pt-BR matches pt.
        QVERIFY(model.isLanguageSupported(QStringLiteral("en-US")));
        QVERIFY(model.isLanguageSupported(QStringLiteral("pt-BR")));
        QVERIFY(model.isLanguageSupported(QStringLiteral("-pt")));
        QVERIFY(!model.isLanguageSupported(QStringLiteral("de")));
        QVERIFY(!model.isLanguageSupported(QString()));
        // The codes come back as the same set the configuration lists.
        QCOMPARE(model.supportedLanguageCodes(), config.languages);
    }

    void configurationFromFileAndEnvironment()
    {
        QDir().mkpath(QFileInfo(LanguageModelConfig::configFilePath()).path());
        QFile file(LanguageModelConfig::configFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "{\"url\":\"http://127.0.0.1:11434/v1/"
            "\",\"model\":\"from-file\",\"languages\":[\"en\",\"ru\"],\"maxTokens\":100,\"idleTimeoutSeconds\":2.5}");
        file.close();
        // The environment variable overrides the file's model, and it is unset right after load so
        // later tests do not see it.
        qputenv("ORVINTA_LLM_MODEL", "from-env");
        const LanguageModelConfig config = LanguageModelConfig::load();
        qunsetenv("ORVINTA_LLM_MODEL");

        QCOMPARE(config.model, QStringLiteral("from-env"));
        QCOMPARE(config.languages, (QSet<QString>{"en", "ru"}));
        QCOMPARE(config.maxTokens, 100);
        // idleTimeoutSeconds of 2.5 becomes 2500 ms.
        QCOMPARE(config.idleTimeoutMs, 2500);
        // The URL's trailing slash does not double: "…/v1/" plus "models" gives "…/v1/models".
        QCOMPARE(config.endpoint(QStringLiteral("models")), QUrl(QStringLiteral("http://127.0.0.1:11434/v1/models")));
        // The configured 100 caps the tokens even for a 1000-character text.
        QCOMPARE(config.tokenCapFor(QString(1000, 'x')), 100);

        LanguageModelConfig plain;
        QCOMPARE(plain.endpoint(QStringLiteral("chat/completions")),
                 QUrl(QStringLiteral("http://127.0.0.1:8080/v1/chat/completions")));
        QVERIFY(plain.tokenCapFor(QStringLiteral("short")) >= 256);
    }

    void instructionTexts()
    {
        const QString conversational = cleanupInstructions(CleanupTone::Conversational);
        QVERIFY(
            conversational.startsWith(QStringLiteral("Task: clean up a dictation transcript inside <raw>.\n\nDo:\n")));
        QVERIFY(conversational.contains(QStringLiteral("keep one paragraph).\n\nDo NOT:\n")));
        QVERIFY(conversational.endsWith(
            QStringLiteral("\n\nOutput only the cleaned text. No preamble, no quotes, no tags.")));
        // Off uses the same text as Conversational.
        QCOMPARE(cleanupInstructions(CleanupTone::Off), conversational);

        const QString casual = cleanupInstructions(CleanupTone::Casual);
        // Casual adds exactly one line, a register bullet at the end of the Do list.
        QCOMPARE(casual.count(QLatin1Char('\n')), conversational.count(QLatin1Char('\n')) + 1);
        QVERIFY(casual.contains(QStringLiteral("paragraph).\n    - Keep the register very casual. Contractions "
                                               "allowed. Short sentences are fine.\n\nDo NOT:")));
        QVERIFY(cleanupInstructions(CleanupTone::Professional)
                    .contains(QStringLiteral("\n    - Use a formal register. Full sentences. No contractions. No "
                                             "slang.\n\n")));

        const QString translate = translateInstructions(QStringLiteral("Spanish"));
        QCOMPARE(translate.count(QStringLiteral("Spanish")), 3);
        QVERIFY(
            translate.startsWith(QStringLiteral("Task: translate the transcript inside <raw> into Spanish.\n\nDo:\n")));
        QVERIFY(translate.endsWith(QStringLiteral("\n\nOutput only the translation.")));
        // The translation text names the target language three times and has 14 line breaks.
        QCOMPARE(translate.count(QLatin1Char('\n')), 14);
    }
};

ORVINTA_TEST_MAIN(LocalLanguageModelTest)
#include "tst_locallanguagemodel.moc"
