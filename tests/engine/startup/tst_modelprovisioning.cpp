#include "LoopbackHttpServer.h"
#include "ModelPieces.h"
#include "TestSupport.h"

#include "engine/ai/LocalLanguageModel.h"
#include "engine/startup/ModelProvisioning.h"
#include "engine/startup/Warmup.h"
#include "models/ModelStore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <optional>

using Phase = ModelProvisioning::Phase;
using Mode = LoopbackHttpServer::Route::Mode;

// The speech model from missing to warm, over a loopback server and a
// stand-in transcriber: the download is verified and installed, the
// transcriber warmed once it is in place; a failure leaves nothing ready and
// Retry recovers; a model deleted while the app runs is noticed when a press
// looks at the disk, and fetched again.
class ModelProvisioningTest : public QObject
{
    Q_OBJECT

    ModelPieces m_pieces;

    struct Rig {
        QTemporaryDir dir;
        LoopbackHttpServer server;
        std::unique_ptr<ModelStore> store;
        TestSupport::FakeWhisper whisper;
        // Nothing listens there: the warm-up never asks it in these tests.
        LocalLanguageModel languageModel{
            LanguageModelConfig{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("test-model")}};
        std::unique_ptr<Warmup> warmup;
        // The stand-in transcriber on the store's model.
        std::optional<WhisperRunner> transcriber;
        std::unique_ptr<ModelProvisioning> provisioning;
        std::unique_ptr<QSignalSpy> readyChanged;
        std::unique_ptr<QSignalSpy> primed;

        // `installed`: the model is in place before the app starts.
        Rig(const ModelPieces &pieces, bool installed)
        {
            server.listen();
            pieces.serve(server);
            const QString support = dir.filePath(QStringLiteral("Orvinta"));
            if (installed) {
                QDir models(QDir(support).filePath(QStringLiteral("models")));
                QDir().mkpath(models.filePath(ModelStore::encoderFolderName));
                QFile main(models.filePath(ModelStore::mainFileName));
                if (main.open(QIODevice::WriteOnly))
                    main.write(pieces.main);
            }
            store = std::make_unique<ModelStore>(support, *pieces.options(server).sources);
            warmup = std::make_unique<Warmup>(*store, languageModel, [](const QString &) {});
            transcriber.emplace(whisper.binary(), store->modelMainPath());
            provisioning = std::make_unique<ModelProvisioning>(
                *store, ModelProvisioning::Warming{*warmup, *transcriber}, pieces.options(server));
            readyChanged = std::make_unique<QSignalSpy>(provisioning.get(), &ModelProvisioning::readyChanged);
            primed = std::make_unique<QSignalSpy>(warmup.get(), &Warmup::whisperPrimed);
        }

        bool settled(int timeoutMs = 20000)
        {
            return TestSupport::waitUntil(
                [this] { return provisioning->phase() == Phase::Done || provisioning->phase() == Phase::Failed; },
                timeoutMs);
        }
        QByteArray installedMain() const
        {
            QFile file(store->modelMainPath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
    };

private slots:
    void initTestCase() { QVERIFY(m_pieces.make(QByteArray(40000, 'm') + "the model's own bytes")); }

    void downloadsVerifiesInstallsThenWarmsOnce()
    {
        Rig rig(m_pieces, false);
        QVERIFY(!rig.provisioning->isReady());
        rig.provisioning->start();
        QVERIFY(rig.settled());
        QCOMPARE(rig.provisioning->phase(), Phase::Done);
        QCOMPARE(rig.provisioning->progress(), 1.0);
        QCOMPARE(rig.installedMain(), m_pieces.main);
        QVERIFY(QFileInfo(rig.store->modelEncoderPath()).isDir());
        QVERIFY(rig.provisioning->isReady());
        QCOMPARE(rig.readyChanged->size(), 1);
        QCOMPARE(rig.readyChanged->first().first().toBool(), true);
        // Warmed with the model just installed, once.
        QVERIFY(TestSupport::waitUntil([&] { return rig.primed->size() == 1; }));
        QCOMPARE(rig.primed->first().first().toBool(), true);
        QCOMPARE(rig.whisper.calls(), 1);
        QCOMPARE(rig.server.requests.size(), 2);

        // Showing the download step again fetches nothing.
        rig.provisioning->download();
        QCOMPARE(rig.provisioning->phase(), Phase::Done);
        QCOMPARE(rig.server.requests.size(), 2);
    }

    void aModelInPlaceIsNeitherFetchedNorWarmedHere()
    {
        Rig rig(m_pieces, true);
        QVERIFY(rig.provisioning->isReady());
        rig.provisioning->start();
        QCOMPARE(rig.provisioning->phase(), Phase::Idle);
        QCoreApplication::processEvents();
        QCOMPARE(rig.server.requests.size(), 0);
        // The start-up warm-up warms a model found in place.
        QCOMPARE(rig.whisper.calls(), 0);
        QCOMPARE(rig.readyChanged->size(), 0);
    }

    void aFailureLeavesNothingReadyAndRetryRecovers_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::newRow("not found") << QByteArray("404");
        QTest::newRow("connection dropped mid-body") << QByteArray("drop");
        QTest::newRow("body that fails its digest") << QByteArray("corrupt");
    }
    void aFailureLeavesNothingReadyAndRetryRecovers()
    {
        QFETCH(QByteArray, fault);
        Rig rig(m_pieces, false);
        LoopbackHttpServer::Route &main = rig.server.routes["/main.bin"];
        const LoopbackHttpServer::Route good = main;
        if (fault == "404")
            main.status = 404;
        else if (fault == "drop")
            main.mode = Mode::DropMidBody;
        else
            main.body = QByteArray(m_pieces.main.size(), 'x');

        rig.provisioning->start();
        QVERIFY(rig.settled());
        QCOMPARE(rig.provisioning->phase(), Phase::Failed);
        QVERIFY(!rig.provisioning->failureMessage().isEmpty());
        QVERIFY(!rig.provisioning->isReady());
        QVERIFY(!QFile::exists(rig.store->modelMainPath()));
        QCOMPARE(rig.readyChanged->size(), 0);
        QCOMPARE(rig.whisper.calls(), 0);

        rig.server.routes["/main.bin"] = good;
        rig.provisioning->retry();
        QVERIFY(rig.settled());
        QCOMPARE(rig.provisioning->phase(), Phase::Done);
        QVERIFY(rig.provisioning->failureMessage().isEmpty());
        QCOMPARE(rig.installedMain(), m_pieces.main);
        QVERIFY(rig.provisioning->isReady());
        QVERIFY(TestSupport::waitUntil([&] { return rig.primed->size() == 1; }));
        QCOMPARE(rig.whisper.calls(), 1);
    }

    // Nothing watches the disk between presses; the press's look finds the
    // model gone, and that is what brings the download back.
    void aModelDeletedWhileRunningIsFetchedAgainAfterThePress()
    {
        Rig rig(m_pieces, true);
        rig.provisioning->start();
        QVERIFY(QFile::remove(rig.store->modelMainPath()));
        QCoreApplication::processEvents();
        QCOMPARE(rig.server.requests.size(), 0);

        QVERIFY(!rig.store->checkReady()); // what the press asks
        QCOMPARE(rig.readyChanged->size(), 1);
        QCOMPARE(rig.readyChanged->first().first().toBool(), false);
        QVERIFY(!rig.provisioning->isReady());
        QCOMPARE(rig.provisioning->phase(), Phase::Downloading);

        QVERIFY(rig.settled());
        QCOMPARE(rig.provisioning->phase(), Phase::Done);
        QCOMPARE(rig.installedMain(), m_pieces.main);
        QVERIFY(rig.provisioning->isReady());
        QCOMPARE(rig.readyChanged->size(), 2);
        QCOMPARE(rig.readyChanged->last().first().toBool(), true);
        // Only the piece that went is fetched.
        QCOMPARE(rig.server.requests.size(), 1);
        QCOMPARE(rig.server.requestsFor("/main.bin"), 1);
    }
};

ORVINTA_TEST_MAIN(ModelProvisioningTest)
#include "tst_modelprovisioning.moc"
