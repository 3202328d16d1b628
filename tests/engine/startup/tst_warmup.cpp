/*
 * Drives a Warmup built over a fresh ModelStore in a temporary folder, a fake whisper binary, and
 * a LocalLanguageModel pointed at a FakeModelServer, and collects each line the Warmup prints into
 * m_lines. init builds the store and the fake binary for each test. makeWarmup must run next: it
 * starts the server and wires the Warmup. installModel may come later to make the store ready. The
 * tests then kick the transcriber or call primeAll, and check the printed lines, the whisperPrimed
 * or languageModelPrimed signals, the fake's call count and arguments, and that no warm-up audio
 * is left behind.
 */
#include "FakeModelServer.h"
#include "TestSupport.h"

#include "engine/ai/LocalLanguageModel.h"
#include "engine/startup/Warmup.h"
#include "models/ModelStore.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

// The warm-up after start: the transcriber once per process, deferred while
// the model is missing, never retried; the local model asked once; the
// "[warmup]" lines as they are printed.
class WarmupTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<ModelStore> m_store;
    std::unique_ptr<TestSupport::FakeWhisper> m_whisper;
    std::unique_ptr<FakeModelServer> m_server;
    std::unique_ptr<LocalLanguageModel> m_languageModel;
    std::unique_ptr<Warmup> m_warmup;
    // Every line the Warmup prints, in order. It is cleared by init and before each step that a
    // test checks on its own.
    QStringList m_lines;

    // Built anew on each call from the fake binary and the store's main model path, so a kick
    // after installModel points at the path that now holds a model.
    WhisperRunner runner() const { return WhisperRunner(m_whisper->binary(), m_store->modelMainPath()); }

    // Creates the server, the model and the Warmup in that order: the model takes the server's
    // URL, and the Warmup is handed the store and the model.
    void makeWarmup(bool serverAnswers)
    {
        m_server = std::make_unique<FakeModelServer>();
        QVERIFY(m_server->listen());
        // When left unscripted, the server stands for a model that cannot be used, and primeAll
        // then reports languageModelPrimed(false).
        if (serverAnswers) {
            m_server->scripts["/v1/models"] = FakeModelServer::models({QStringLiteral("test-model")});
            m_server->scripts["/v1/chat/completions"] = FakeModelServer::answer({QStringLiteral("ok")});
        }
        LanguageModelConfig config;
        config.url = m_server->url();
        config.model = QStringLiteral("test-model");
        m_languageModel = std::make_unique<LocalLanguageModel>(config);
        m_warmup =
            std::make_unique<Warmup>(*m_store, *m_languageModel, [this](const QString &line) { m_lines << line; });
    }

    // Puts a test model at the main path and a folder at the encoder path, which together make the
    // store report isReady=true in the primeWhisper line.
    void installModel()
    {
        QVERIFY(TestSupport::makeTestModel(m_store->modelMainPath()));
        QVERIFY(QDir().mkpath(m_store->modelEncoderPath()));
    }

    // Lists warm-up audio files still in the app's temporary folder. Every run, whether it
    // succeeds or fails, is expected to leave none.
    QStringList warmupWavs() const
    {
        return QDir(AppPaths::temporaryDir()).entryList({QStringLiteral("orvinta-warmup-*")}, QDir::Files);
    }

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<ModelStore>(m_root->filePath(QStringLiteral("Orvinta")));
        m_whisper = std::make_unique<TestSupport::FakeWhisper>();
        m_lines.clear();
    }
    // Resets the members in reverse order of creation. The store and its folder stay until the
    // next init replaces them.
    void cleanup()
    {
        m_warmup.reset();
        m_languageModel.reset();
        m_server.reset();
        m_whisper.reset();
    }

    void deferredUntilTheModelIsReadyThenOnce()
    {
        makeWarmup(false);
        // The spy exists before the kick, so a result emitted during the kick is caught as well.
        QSignalSpy primed(m_warmup.get(), &Warmup::whisperPrimed);
        m_warmup->kickWhisperOnce(runner());
        // With no model installed, the kick only logs and defers, and the fake binary is not run.
        QCOMPARE(m_lines, QStringList{"[warmup] kickWhisperOnce: model not ready, defer (downloader will re-kick)"});
        QCOMPARE(m_whisper->calls(), 0);

        installModel();
        m_lines.clear();
        // The deferred kick did not use up the single run, so this kick starts it.
        m_warmup->kickWhisperOnce(runner());
        QTRY_COMPARE(primed.size(), 1);
        QCOMPARE(primed.first().first().toBool(), true);
        QCOMPARE(m_lines.size(), 2);
        QCOMPARE(m_lines[0], QStringLiteral("[warmup] primeWhisper: enter (ModelStore.isReady=true)"));
        // Two decimals are expected, for example "whisper ready in 0.42s".
        QVERIFY2(QRegularExpression(QStringLiteral("^\\[warmup\\] whisper ready in \\d+\\.\\d\\ds$"))
                     .match(m_lines[1])
                     .hasMatch(),
                 qPrintable(m_lines[1]));
        QVERIFY(m_warmup->didWhisperWarmup());
        // A third of a second of silence, in English, without translating,
        // with the English prompt a dictation has.
        const QStringList args = m_whisper->arguments(1);
        QCOMPARE(args.value(args.indexOf(QStringLiteral("-l")) + 1), QStringLiteral("en"));
        QVERIFY(!args.contains(QStringLiteral("-tr")));
        QVERIFY(!args.contains(QStringLiteral("--translate")));
        QCOMPARE(args.value(args.indexOf(QStringLiteral("--prompt")) + 1),
                 WhisperRunner::defaultPrompt(WhisperMode::Transcribe, QStringLiteral("en")).value());
        QCOMPARE(warmupWavs(), QStringList());

        m_lines.clear();
        m_warmup->kickWhisperOnce(runner());
        QCOMPARE(m_lines, QStringList{"[warmup] kickWhisperOnce: already kicked, skip"});
        // Still one call, because the third kick was skipped.
        QCOMPARE(m_whisper->calls(), 1);
    }

    // After a failure the Warmup still counts itself as kicked, while didWhisperWarmup reports
    // only a success.
    void aFailedRunIsNotRetried()
    {
        makeWarmup(false);
        installModel();
        // Makes the fake binary fail its run.
        m_whisper->set(QStringLiteral("mode"), "fail");
        QSignalSpy primed(m_warmup.get(), &Warmup::whisperPrimed);
        m_warmup->kickWhisperOnce(runner());
        QTRY_COMPARE(primed.size(), 1);
        QCOMPARE(primed.first().first().toBool(), false);
        QVERIFY2(m_lines.last().startsWith(QStringLiteral("[warmup] whisper failed: ")), qPrintable(m_lines.last()));
        QVERIFY(!m_warmup->didWhisperWarmup());
        QCOMPARE(warmupWavs(), QStringList());
        m_warmup->kickWhisperOnce(runner());
        QCOMPARE(m_lines.last(), QStringLiteral("[warmup] kickWhisperOnce: already kicked, skip"));
        QCOMPARE(m_whisper->calls(), 1);
    }

    void primeAllAsksTheLocalModelWhenItAnswers_data()
    {
        QTest::addColumn<bool>("available");
        QTest::newRow("available") << true;
        QTest::newRow("no server") << false;
    }
    // primeAll logs its schedule first and then the whisper kick, which defers because no model is
    // installed here. Only the language model is actually asked.
    void primeAllAsksTheLocalModelWhenItAnswers()
    {
        QFETCH(bool, available);
        makeWarmup(available);
        QSignalSpy asked(m_warmup.get(), &Warmup::languageModelPrimed);
        m_warmup->primeAll(runner());
        QCOMPARE(m_lines.value(0), QStringLiteral("[warmup] primeAll: scheduling whisper + AI tasks"));
        QCOMPARE(m_lines.value(1),
                 QStringLiteral("[warmup] kickWhisperOnce: model not ready, defer (downloader will re-kick)"));
        // Allows up to ten seconds, because the question goes over HTTP to the fake server.
        QTRY_VERIFY_WITH_TIMEOUT(asked.size() == 1, 10000);
        QCOMPARE(asked.first().first().toBool(), available);
        QCOMPARE(m_lines.value(2), QStringLiteral("[warmup] primeLocalModel: enter (AICleanup.isAvailable=%1)")
                                       .arg(available ? "true" : "false"));
        if (available) {
            QVERIFY2(m_lines.value(3).startsWith(QStringLiteral("[warmup] local model ready in ")),
                     qPrintable(m_lines.value(3)));
            // Exactly one chat request reached the server.
            QCOMPARE(m_server->paths.count("/v1/chat/completions"), 1);
        } else {
            // When the model is unavailable, no timing line follows the enter line.
            QCOMPARE(m_lines.size(), 3);
        }
    }
};

ORVINTA_TEST_MAIN(WarmupTest)
#include "tst_warmup.moc"
