/*
 * Checks ModelStore against a real folder: the paths it derives from its support folder, the
 * folders it creates, and its readiness. Readiness depends on what lies on disk: the main model
 * must be a regular file, and the encoder must be a directory only when the sources name an
 * encoder. Each test lays out entries in a temporary folder, builds a store over it, and compares.
 * The last test also checks that readinessChanged fires on a refresh only when the state actually
 * changes.
 */
#include "TestSupport.h"

#include "models/ModelStore.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Sources that name an encoder, so the store waits for one.
ModelSources withEncoder()
{
    ModelSources sources = ModelSources::defaults();
    sources.encoder = ModelSources::publishedEncoder();
    return sources;
}

} // namespace

class ModelStoreTest : public QObject
{
    Q_OBJECT
private slots:
    // The store start-up makes.
    void appStoreLivesInTheXdgDataFolder()
    {
        // The expected folder comes from XDG_DATA_HOME, so this passes only where AppPaths
        // resolves the support folder under that variable.
        const QString expected = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Orvinta"));
        ModelStore app(AppPaths::applicationSupportDir());
        ModelStore *store = &app;
        QCOMPARE(store->applicationSupportDir(), expected);
        QCOMPARE(store->modelMainPath(), expected + QStringLiteral("/models/ggml-medium-q5_0.bin"));
        QCOMPARE(store->modelEncoderPath(), expected + QStringLiteral("/models/ggml-medium-encoder.mlmodelc"));
        QCOMPARE(store->downloadsDir(), expected + QStringLiteral("/downloads"));
        // Only construction ran before these checks, so building the store is what creates the
        // models and downloads folders.
        QVERIFY(QFileInfo(store->modelsDir()).isDir());
        QVERIFY(QFileInfo(store->downloadsDir()).isDir());
        // Expects Missing, so the data folder in use must not already hold a model.
        QCOMPARE(store->readiness(), ModelStore::Readiness::Missing);
    }

    void readiness_data()
    {
        QTest::addColumn<QString>("main");    // "file", "dir" or "none"
        QTest::addColumn<QString>("encoder"); // "file", "dir" or "none"
        QTest::addColumn<bool>("needsEncoder");
        QTest::addColumn<bool>("ready");
        // Every row except "nothing" creates the models folder, since make builds it before any
        // entry; "none" leaves the entry out.
        QTest::newRow("both present") << "file"
                                      << "dir" << true << true;
        QTest::newRow("nothing") << "none"
                                 << "none" << true << false;
        QTest::newRow("model only") << "file"
                                    << "none" << true << false;
        QTest::newRow("encoder only") << "none"
                                      << "dir" << true << false;
        // A directory at the model's path does not count: the main model must be a file, even when
        // the encoder is in place.
        QTest::newRow("model is a folder") << "dir"
                                           << "dir" << true << false;
        // The reverse also holds: a file at the encoder's path fails, because the encoder must be
        // a directory.
        QTest::newRow("encoder is a file") << "file"
                                           << "file" << true << false;
        // Without a configured encoder the model alone is the whole of it.
        QTest::newRow("no encoder: model only") << "file"
                                                << "none" << false << true;
        QTest::newRow("no encoder: nothing") << "none"
                                             << "none" << false << false;
        QTest::newRow("no encoder: encoder only") << "none"
                                                  << "dir" << false << false;
        // Even when no encoder is needed, the model must still be a file and not a folder.
        QTest::newRow("no encoder: model is a folder") << "dir"
                                                       << "none" << false << false;
    }
    void readiness()
    {
        QFETCH(QString, main);
        QFETCH(QString, encoder);
        QFETCH(bool, needsEncoder);
        QFETCH(bool, ready);
        QTemporaryDir root;
        const QString support = QDir(root.path()).filePath(QStringLiteral("Orvinta"));
        const QString models = QDir(support).filePath(QStringLiteral("models"));
        // Builds one entry under the models folder, creating that folder first so a file can be
        // opened inside it.
        auto make = [&](const QString &name, const QString &kind) {
            const QString path = QDir(models).filePath(name);
            QDir().mkpath(models);
            if (kind == QLatin1String("dir"))
                QDir().mkpath(path);
            else if (kind == QLatin1String("file"))
                QFile(path).open(QIODevice::WriteOnly); // zero bytes is enough
        };
        make(ModelStore::mainFileName, main);
        make(ModelStore::encoderFolderName, encoder);
        ModelStore store(support, needsEncoder ? withEncoder() : ModelSources::defaults());
        QCOMPARE(store.isReady(), ready);
        // No refresh runs here, so the state readiness() reports right after construction must
        // already match isReady().
        QCOMPARE(store.readiness(), ready ? ModelStore::Readiness::Ready : ModelStore::Readiness::Missing);
    }

    // The disk is asked at every look, so a model deleted while the app runs
    // is noticed at once; a refresh then turns a ready store missing, once.
    void deletingTheModelIsSeenAtOnce()
    {
        QTemporaryDir root;
        ModelStore store(root.path(), withEncoder());
        QFile(store.modelMainPath()).open(QIODevice::WriteOnly);
        QDir().mkpath(store.modelEncoderPath());
        QSignalSpy spy(&store, &ModelStore::readinessChanged);
        // The store starts Missing, because the files did not exist when it was built, so this
        // refresh emits a change to Ready.
        store.refreshReadiness();
        QCOMPARE(store.readiness(), ModelStore::Readiness::Ready);

        QFile::remove(store.modelMainPath());
        // isReady() goes to the disk itself, so it turns false before any refresh.
        QVERIFY(!store.isReady());
        store.refreshReadiness();
        QCOMPARE(store.readiness(), ModelStore::Readiness::Missing);
        store.refreshReadiness();
        // Two signals, not three: the second refresh finds Missing unchanged and stays silent.
        QCOMPARE(spy.count(), 2);
        // Each signal carries the new readiness as its first argument.
        QCOMPARE(spy.at(0).at(0).value<ModelStore::Readiness>(), ModelStore::Readiness::Ready);
        QCOMPARE(spy.at(1).at(0).value<ModelStore::Readiness>(), ModelStore::Readiness::Missing);
    }
};

ORVINTA_TEST_MAIN(ModelStoreTest)
#include "tst_modelstore.moc"
