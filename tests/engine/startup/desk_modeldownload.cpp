#include "LoopbackHttpServer.h"
#include "ModelPieces.h"
#include "TestSupport.h"
#include "TextTarget.h"

#include "models/ModelStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// The real app on a computer without the model: it downloads both pieces
// from a loopback server named by the environment, verifies and installs
// them, warms the transcriber, and then dictates into another window.
class ModelDownloadDesktopTest : public QObject
{
    Q_OBJECT

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void downloadsInstallsThenDictates()
    {
        QTemporaryDir work;
        // The pieces: a model file and a zip of the encoder folder.
        const QString model = work.filePath(QStringLiteral("model.bin"));
        QVERIFY(TestSupport::makeTestModel(model));
        ModelPieces pieces;
        QVERIFY(pieces.make(readAll(model)));
        const QByteArray main = pieces.main;

        LoopbackHttpServer server;
        QVERIFY(server.listen());
        pieces.serve(server);

        // The stand-in transcriber in the resources folder, as the app finds it.
        TestSupport::FakeWhisper whisper;
        whisper.set(QStringLiteral("text"), "downloaded and dictating");
        const QString resources = work.filePath(QStringLiteral("res"));
        QVERIFY(QDir().mkpath(resources));
        QVERIFY(QFile::copy(whisper.binary(), QDir(resources).filePath(QStringLiteral("whisper-cli"))));
        const QString data = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Orvinta"));
        const QString config = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Orvinta"));
        QVERIFY(QDir().mkpath(config));
        QFile settings(QDir(config).filePath(QStringLiteral("settings.json")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(R"({"version":1,"values":{"hasOnboarded":true}})");
        settings.close();
        QVERIFY(!QFile::exists(QDir(data).filePath(QStringLiteral("models/ggml-medium-q5_0.bin"))));

        TestSupport::TextTarget target;
        QVERIFY(target.start());

        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVINTA_RESOURCES_DIR"), resources);
        pieces.addTo(env, server);
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(ORVINTA_TEST_BINARY_DIR "/../orvinta"));
        QVERIFY(app.waitForStarted());
        QByteArray log;
        auto logged = [&](const QByteArray &line) {
            log += app.readAll();
            return log.contains(line);
        };

        // Installed where the store looks, then warmed once.
        QTRY_VERIFY_WITH_TIMEOUT(logged("[warmup] whisper ready in"), 30000);
        QVERIFY2(log.contains("[warmup] kickWhisperOnce: model not ready, defer (downloader will re-kick)"),
                 log.constData());
        QCOMPARE(server.requests.size(), 2);
        QCOMPARE(readAll(QDir(data).filePath(QStringLiteral("models/ggml-medium-q5_0.bin"))), main);
        QVERIFY(QFile::exists(QDir(data).filePath(QStringLiteral("models/") + ModelStore::encoderFolderName
                                                  + QStringLiteral("/weights/weight.bin"))));
        QCOMPARE(QDir(QDir(data).filePath(QStringLiteral("downloads"))).entryList(QDir::Files), QStringList());
        QCOMPARE(whisper.calls(), 1);

        // Start-up opened the guide for this onboarded user whose model was
        // missing; the user brings the text window back to the front.
        QVERIFY(target.activate());

        // The default hotkey held while speech plays into the virtual
        // microphone, then released, dictates into the window in front.
        const QString speech = work.filePath(QStringLiteral("speech.wav"));
        QVERIFY(TestSupport::makeSpeechWav(QStringLiteral("a check of the downloaded model"), speech));
        QProcess play;
        QVERIFY(TestSupport::xtestKey("Super_R", true));
        play.start(QStringLiteral("paplay"), {QStringLiteral("--device=virtmic_sink"), speech});
        QVERIFY(play.waitForFinished(20000));
        QVERIFY(TestSupport::xtestKey("Super_R", false));
        QTRY_VERIFY_WITH_TIMEOUT(target.text().contains(QStringLiteral("downloaded and dictating")), 20000);
        QCOMPARE(whisper.calls(), 2);

        app.terminate();
        QVERIFY(app.waitForFinished(10000));
    }
};

ORVINTA_TEST_MAIN(ModelDownloadDesktopTest)
#include "desk_modeldownload.moc"
