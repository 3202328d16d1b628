/*
 * Runs ModelDownloader against a LoopbackHttpServer that serves a random model body and a freshly
 * zipped encoder folder, with digests and sizes computed from those bytes, and checks phases,
 * progress, failure texts and what stays on disk. Each test gets a new temporary root, ModelStore
 * and server from init; make() builds the downloader and records every phase it reports in
 * m_phases, which phaseNames turns into strings. Route modes (held, endless, dropped, stalled)
 * steer timing and failures, and small shell scripts passed as the unzip program gate or fail the
 * unpacking. settle() waits for the global thread pool before files are inspected, and cleanup
 * destroys the downloader before the store and folders it writes to.
 */
#include "LoopbackHttpServer.h"
#include "TestSupport.h"

#include "core/StringCatalog.h"
#include "models/DownloadTexts.h"
#include "models/ModelDownloader.h"
#include "models/ModelInstall.h"
#include "models/ModelStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <memory>

using Phase = ModelDownloader::Phase;
using Mode = LoopbackHttpServer::Route::Mode;

namespace {

// Fills the buffer in 32-bit words from the global generator, size / 4 of them; 300000 bytes are
// 75000 words.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// Lowercase hex, as toHex writes it; used as the expected digest of each served body.
QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A zip whose top level holds `folder` with two files, made with Debian's zip.
QByteArray makeZip(const QString &folder)
{
    // Builds folder/weights/weight.bin from 20000 random bytes and folder/coremldata.bin, then
    // runs /usr/bin/zip inside the temporary directory so every archive path starts with folder.
    // Any failed step returns an empty array, which init rejects; the random bytes give each
    // archive its own digest.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(folder + QStringLiteral("/weights"));
    QFile a(dir.filePath(folder + QStringLiteral("/weights/weight.bin")));
    QFile b(dir.filePath(folder + QStringLiteral("/coremldata.bin")));
    if (!a.open(QIODevice::WriteOnly) || !b.open(QIODevice::WriteOnly))
        return {};
    a.write(randomBytes(20000));
    b.write("coreml");
    a.close();
    b.close();
    QProcess zip;
    zip.setWorkingDirectory(dir.path());
    zip.start(QStringLiteral("/usr/bin/zip"),
              {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("a.zip"), folder});
    if (!zip.waitForFinished() || zip.exitCode() != 0)
        return {};
    QFile out(dir.filePath(QStringLiteral("a.zip")));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

// An executable shell script `name` in `dir` with `body` after the #! line.
QString script(const QTemporaryDir &dir, const QString &name, const QString &body)
{
    // Writes a #!/bin/sh script and makes it readable, writable and executable by its owner only;
    // returns an empty path when the file cannot be opened.
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body.toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return file.fileName();
}

// Debian's unzip, held back until the test opens the gate: a piece stays in
// the extracting phase for as long as the test needs. While `failing` is
// set it fails as a full disk would.
struct GatedUnzip {
    // Members are initialised in declaration order, so dir exists before gate, failFlag and
    // program take paths inside it. The script polls every 20 ms until the gate file exists; then,
    // if the fail flag exists, it writes a disk-full line to stderr and exits 50, otherwise it
    // execs the system unzip with the arguments it was given.
    QTemporaryDir dir;
    QString gate = dir.filePath(QStringLiteral("open"));
    QString failFlag = dir.filePath(QStringLiteral("fail"));
    QString program = script(dir, QStringLiteral("unzip"),
                             QStringLiteral("while [ ! -e \"%1\" ]; do sleep 0.02; done\n"
                                            "if [ -e \"%2\" ]; then printf 'disk full\\n' >&2; exit 50; fi\n"
                                            "exec /usr/bin/unzip \"$@\"\n")
                                 .arg(gate, failFlag));
    // Opening for writing creates the file, which is all the gate and the flag need; the handle
    // closes at once.
    static bool touch(const QString &path) { return QFile(path).open(QIODevice::WriteOnly); }
};

// Turns recorded phases into their enum key names through QMetaEnum, so failed comparisons print
// names such as Verifying.
QStringList phaseNames(const QList<Phase> &phases)
{
    QStringList names;
    for (Phase phase : phases)
        names << QString::fromLatin1(QMetaEnum::fromType<Phase>().valueToKey(int(phase)));
    return names;
}

} // namespace

// The download of the two model pieces against a loopback server with small
// files whose digests are computed here.
class ModelDownloaderTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<ModelStore> m_store;
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<ModelDownloader> m_downloader;
    // Every phase the current downloader reports, appended by the connection made in make(); tests
    // clear it to look at one stretch.
    QList<Phase> m_phases;
    // The bodies served at /main.bin and /encoder.zip; options() derives digests and sizes from
    // them, so a test that replaces m_zip changes what is expected with it.
    QByteArray m_main;
    QByteArray m_zip;

    // Sources pointing at the two loopback routes with each body's real digest and size; tests
    // reach sources through -> and change single pieces before calling make().
    ModelDownloader::Options options()
    {
        ModelDownloader::Options options;
        options.sources = ModelSources{{m_server->url("/main.bin"), sha256(m_main), m_main.size()},
                                       {m_server->url("/encoder.zip"), sha256(m_zip), m_zip.size()}};
        return options;
    }

    ModelDownloader &make(const ModelDownloader::Options &opts)
    {
        // Assigning destroys any previous downloader first; the connection reads phase() when the
        // signal arrives, so m_phases holds the phase just entered.
        m_downloader = std::make_unique<ModelDownloader>(*m_store, opts);
        connect(m_downloader.get(), &ModelDownloader::phaseChanged, this,
                [this] { m_phases << m_downloader->phase(); });
        return *m_downloader;
    }
    ModelDownloader &make() { return make(options()); }

    // Files in the store's downloads folder, hidden ones included: bodies parked during or after a
    // transfer.
    QStringList parked() const { return QDir(m_store->downloadsDir()).entryList(QDir::Files | QDir::Hidden); }
    QStringList modelsEntries() const
    {
        // Everything in the models folder, hidden entries included, so staging folders show up
        // too.
        return QDir(m_store->modelsDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    bool mainInstalled() const
    {
        // True only if the installed model file holds exactly the served bytes.
        QFile file(m_store->modelMainPath());
        return file.open(QIODevice::ReadOnly) && file.readAll() == m_main;
    }
    bool encoderInstalled() const
    {
        // The encoder counts as installed when its unpacked weights file exists inside the encoder
        // folder.
        return QFile::exists(QDir(m_store->modelEncoderPath()).filePath(QStringLiteral("weights/weight.bin")));
    }
    // The pool's jobs are done and their continuations delivered.
    static void settle()
    {
        // waitForDone lets background jobs finish; the two event passes deliver what they queued
        // and then whatever handling those results queued in turn.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void expectFailed(const QString &message)
    {
        // Waits for Failed, then requires the exact failure text.
        QTRY_COMPARE(m_downloader->phase(), Phase::Failed);
        QCOMPARE(m_downloader->failureMessage(), message);
    }
    void expectNoStaging()
    {
        // No entry in the models folder may start with ModelInstall's staging prefix.
        for (const QString &name : modelsEntries())
            QVERIFY2(!name.startsWith(ModelInstall::stagingPrefix), qPrintable(name));
    }
    // Nothing half-done stays behind a failure of the piece at `path`; the
    // other piece may have been installed meanwhile.
    void expectNothingLeft(const QByteArray &path)
    {
        settle();
        // A whole body of the other piece may still be on its way in.
        QTRY_COMPARE(parked(), QStringList());
        settle();
        expectNoStaging();
        // The failed piece's final path must not exist, and the store must not report ready.
        QVERIFY(!QFile::exists(path == "/main.bin" ? m_store->modelMainPath() : m_store->modelEncoderPath()));
        QVERIFY(!m_store->isReady());
    }

private slots:
    void init()
    {
        // A fresh temporary root per test, so nothing installed by one test is seen by the next.
        m_root = std::make_unique<QTemporaryDir>();
        // Most cases configure an encoder, so that path stays exercised.
        ModelSources sources = ModelSources::defaults();
        // The store gets the published encoder source, so it waits for an encoder even though the
        // downloader is handed loopback sources.
        sources.encoder = ModelSources::publishedEncoder();
        m_store = std::make_unique<ModelStore>(m_root->filePath(QStringLiteral("Orvinta")), sources);
        m_server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_server->listen());
        // 300000 random bytes; fullDiskSaysSo relies on this being larger than its 64 KiB disk.
        m_main = randomBytes(300000);
        m_zip = makeZip(ModelStore::encoderFolderName);
        QVERIFY(!m_zip.isEmpty());
        // Both routes answer 200 with their whole body; tests change status, body or mode
        // afterwards.
        m_server->routes["/main.bin"] = {200, m_main, {}, {}, Mode::Whole};
        m_server->routes["/encoder.zip"] = {200, m_zip, {}, {}, Mode::Whole};
        m_phases.clear();
    }

    void cleanup()
    {
        // The downloader goes first and the pool is settled before the server, store and root
        // folder are destroyed, so no background job is still running when the folders go.
        m_downloader.reset();
        settle();
        m_server.reset();
        m_store.reset();
        m_root.reset();
    }

    void installsWhatIsMissing_data()
    {
        QTest::addColumn<bool>("mainPresent");
        QTest::addColumn<bool>("encoderPresent");
        QTest::newRow("nothing installed") << false << false;
        QTest::newRow("model only") << true << false;
        QTest::newRow("encoder only") << false << true;
        QTest::newRow("both") << true << true;
    }
    void installsWhatIsMissing()
    {
        QFETCH(bool, mainPresent);
        QFETCH(bool, encoderPresent);
        // A present model is a file holding the served bytes; a present encoder is only its folder
        // with a weights subfolder.
        if (mainPresent) {
            QFile file(m_store->modelMainPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(m_main);
        }
        if (encoderPresent)
            QVERIFY(QDir().mkpath(QDir(m_store->modelEncoderPath()).filePath(QStringLiteral("weights"))));
        // A body parked by an earlier run is half a gigabyte gone to waste.
        QFile stale(QDir(m_store->downloadsDir()).filePath(QStringLiteral("main-old.tmp")));
        // An empty file is enough: start must remove it whatever its size.
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        ModelDownloader &downloader = make();
        // The total counts both pieces even when one is already installed: 300000 plus the
        // archive's size.
        const qint64 total = m_main.size() + m_zip.size();
        QList<qint64> written;
        connect(&downloader, &ModelDownloader::progressChanged, this, [&] { written << downloader.bytesWritten(); });
        downloader.start();

        // With both present, start finishes synchronously: Done, progress 1, bytesTotal 0 and no
        // request sent.
        if (mainPresent && encoderPresent) {
            QCOMPARE(downloader.phase(), Phase::Done);
            QCOMPARE(downloader.progress(), 1.0);
            QCOMPARE(downloader.bytesTotal(), 0);
            QVERIFY(downloader.mainFileDone() && downloader.encoderDone());
            QCOMPARE(m_server->requests.size(), 0);
            return;
        }
        // Otherwise start leaves Downloading at once, with the stale body gone and any present
        // piece already counted, e.g. written starts at 300000 when the model is present.
        QCOMPARE(downloader.phase(), Phase::Downloading);
        QCOMPARE(parked().contains(QStringLiteral("main-old.tmp")), false);
        QCOMPARE(downloader.bytesTotal(), total);
        QCOMPARE(downloader.bytesWritten(), (mainPresent ? m_main.size() : 0) + (encoderPresent ? m_zip.size() : 0));
        // A second start while busy starts nothing more.
        downloader.start();

        QTRY_COMPARE(downloader.phase(), Phase::Done);
        QCOMPARE(m_server->requestsFor("/main.bin"), mainPresent ? 0 : 1);
        QCOMPARE(m_server->requestsFor("/encoder.zip"), encoderPresent ? 0 : 1);
        QCOMPARE(downloader.progress(), 1.0);
        QCOMPARE(downloader.bytesWritten(), total);
        // Each progress report is at least the previous one and never past the total.
        for (int i = 1; i < written.size(); ++i)
            QVERIFY(written[i] >= written[i - 1] && written[i] <= total);
        QVERIFY(downloader.mainFileDone() && downloader.encoderDone());
        QVERIFY(m_store->isReady());
        QCOMPARE(m_store->readiness(), ModelStore::Readiness::Ready);
        if (!mainPresent)
            QVERIFY(mainInstalled());
        if (!encoderPresent)
            QVERIFY(encoderInstalled());
        QCOMPARE(parked(), QStringList());
        // Exactly two entries, the model file and the encoder folder, with no staging leftovers.
        QCOMPARE(modelsEntries().size(), 2);
        // Every install goes verifying -> (extracting) -> downloading, and
        // done comes last.
        const QStringList names = phaseNames(m_phases);
        QCOMPARE(names.first(), QStringLiteral("Downloading"));
        QCOMPARE(names.last(), QStringLiteral("Done"));
        // One Verifying per piece fetched and one Extracting only when the encoder is fetched;
        // with only the model present that is one of each.
        QCOMPARE(names.count(QStringLiteral("Verifying")), int(!mainPresent) + int(!encoderPresent));
        QCOMPARE(names.count(QStringLiteral("Extracting")), int(!encoderPresent));
    }

    void encoderFirstWaitsForTheModel()
    {
        // Holding the model's reply lets the encoder finish first.
        m_server->routes["/main.bin"].mode = Mode::Held;
        ModelDownloader &downloader = make();
        downloader.start();
        QTRY_VERIFY(downloader.encoderDone());
        QCOMPARE(downloader.phase(), Phase::Downloading);
        // The encoder's Verifying and Extracting sit between two Downloading phases: afterwards
        // the downloader returns to Downloading for the held model.
        QCOMPARE(phaseNames(m_phases), (QStringList{"Downloading", "Verifying", "Extracting", "Downloading"}));
        QVERIFY(!m_store->isReady());
        // While the model is held, only the archive counts as written.
        QCOMPARE(downloader.bytesWritten(), m_zip.size());

        m_server->release("/main.bin");
        QTRY_COMPARE(downloader.phase(), Phase::Done);
        QVERIFY(mainInstalled() && encoderInstalled());
    }

    // Progress counts by the configured sizes, whatever the server
    // announces: the total is what the sources say.
    void progressFollowsTheConfiguredSizes()
    {
        ModelDownloader::Options opts = options();
        // The configured encoder size is 500000000 although the route serves a small archive, held
        // so it never completes.
        opts.sources->encoder.size = 500000000;
        m_server->routes["/encoder.zip"].mode = Mode::Held;
        ModelDownloader &downloader = make(opts);
        downloader.start();
        QCOMPARE(downloader.bytesTotal(), m_main.size() + 500000000);
        QTRY_VERIFY(downloader.mainFileDone());
        QCOMPARE(downloader.bytesWritten(), m_main.size());
        // After the model alone, progress is 300000 / (300000 + 500000000), about 0.0006, under
        // 0.001; the served archive's real size plays no part.
        QVERIFY(downloader.progress() < 0.001);
    }

    // A body longer than the piece's configured size fails as soon as that
    // is known, and nothing of it stays on disk.
    void overlongBodies_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("size");
        // Without a length and without end: only the size can stop it.
        QTest::newRow("endless, no length") << int(Mode::Endless) << qint64(3000000);
        // Announced longer than the size: refused before any of it is kept.
        QTest::newRow("announced longer") << int(Mode::Whole) << qint64(1000);
    }
    void overlongBodies()
    {
        QFETCH(int, mode);
        QFETCH(qint64, size);
        // Endless sends without end against a 3000000-byte limit; Whole announces 300000 bytes
        // against a 1000-byte limit.
        m_server->routes["/main.bin"].mode = Mode(mode);
        ModelDownloader::Options opts = options();
        opts.sources->main.size = size;
        make(opts).start();
        expectFailed(DownloadTexts::tooLarge());
        // Both rows must leave no parked body and no staging, and the store unready.
        expectNothingLeft("/main.bin");
    }

    void sendsItsUserAgent()
    {
        make().start();
        QTRY_COMPARE(m_downloader->phase(), Phase::Done);
        // Both pieces are fetched, so two requests, and each must carry the expected user-agent
        // header; the server's header names are matched in lower case.
        QCOMPARE(m_server->requests.size(), 2);
        for (const auto &request : m_server->requests)
            QCOMPARE(request.headers.value("user-agent"), QByteArray("Orvinta/1.0"));
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message"); // empty: any text
        // The error page replaces the route's body; rows with an empty body keep the real one and
        // fail through their mode instead.
        const QByteArray page = "<html>no such file</html>";
        QTest::newRow("model 404") << QByteArray("/main.bin") << 404 << page << int(Mode::Whole)
                                   << DownloadTexts::httpStatus(404);
        QTest::newRow("encoder 500") << QByteArray("/encoder.zip") << 500 << page << int(Mode::Whole)
                                     << DownloadTexts::httpStatus(500);
        QTest::newRow("model wrong body")
            << QByteArray("/main.bin") << 200 << page << int(Mode::Whole) << DownloadTexts::mainChecksumMismatch();
        QTest::newRow("encoder wrong body") << QByteArray("/encoder.zip") << 200 << page << int(Mode::Whole)
                                            << DownloadTexts::encoderChecksumMismatch();
        // The dropped row gives no message, so any non-empty text passes.
        QTest::newRow("dropped mid-body")
            << QByteArray("/main.bin") << 200 << QByteArray() << int(Mode::DropMidBody) << QString();
        QTest::newRow("stalled body") << QByteArray("/encoder.zip") << 200 << QByteArray() << int(Mode::StallMidBody)
                                      << DownloadTexts::timedOut();
    }
    void failures()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, mode);
        QFETCH(QString, message);
        // The route is changed in place; its body is replaced only when the row gives one.
        auto &route = m_server->routes[path];
        route.status = status;
        route.mode = Mode(mode);
        if (!body.isEmpty())
            route.body = body;
        ModelDownloader::Options opts = options();
        // 300 ms of silence is enough to time the stalled row out quickly.
        opts.idleLimitMs = 300;
        ModelDownloader &downloader = make(opts);
        downloader.start();
        QTRY_COMPARE(downloader.phase(), Phase::Failed);
        if (message.isEmpty())
            QVERIFY(!downloader.failureMessage().isEmpty());
        else
            QCOMPARE(downloader.failureMessage(), message);
        // The failure text stays; nothing later moves the phase on.
        expectNothingLeft(path);
        // Checked after expectNothingLeft has settled the pool, so no late result has moved the
        // phase.
        QCOMPARE(downloader.phase(), Phase::Failed);
    }

    void oneHourLimitCoversTheWholeAttempt()
    {
        // A body that trickles never trips the idle limit but still ends.
        m_server->routes["/main.bin"].mode = Mode::StallMidBody;
        // Only the total limit is shortened; the failure text is the same timedOut that a stalled
        // idle body gives.
        ModelDownloader::Options opts = options();
        opts.totalLimitMs = 300;
        make(opts).start();
        expectFailed(DownloadTexts::timedOut());
        expectNothingLeft("/main.bin");
    }

    void redirects_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("message"); // empty: any text
        // A relative location on the same server is followed, and the model arrives from
        // /real/main.bin.
        QTest::newRow("loopback") << QByteArray("/real/main.bin") << true << QString();
        // Plain http to another host is refused with a text that names that URL.
        QTest::newRow("plain http elsewhere")
            << QByteArray("http://192.0.2.7/main.bin") << false
            << DownloadTexts::addressRefused(QStringLiteral("http://192.0.2.7/main.bin"));
        // Qt stops this one itself; either way it fails.
        QTest::newRow("another scheme") << QByteArray("ftp://127.0.0.1/main.bin") << false << QString();
        // A redirect back to /main.bin repeats until the redirect limit ends it.
        QTest::newRow("a loop") << QByteArray("/main.bin") << false << DownloadTexts::tooManyRedirects();
    }
    void redirects()
    {
        QFETCH(QByteArray, location);
        QFETCH(bool, allowed);
        QFETCH(QString, message);
        // The real body moves to /real/main.bin, and /main.bin becomes a 302 whose location comes
        // from the row; the fields follow the order used in init.
        m_server->routes["/real/main.bin"] = m_server->routes["/main.bin"];
        m_server->routes["/main.bin"] = {302, "moved", {}, location, Mode::Whole};
        make().start();
        if (allowed) {
            QTRY_COMPARE(m_downloader->phase(), Phase::Done);
            QCOMPARE(m_server->requestsFor("/real/main.bin"), 1);
            QVERIFY(mainInstalled());
            return;
        }
        QTRY_COMPARE(m_downloader->phase(), Phase::Failed);
        if (!message.isEmpty())
            QCOMPARE(m_downloader->failureMessage(), message);
        expectNothingLeft("/main.bin");
        // A refused redirect never reaches the real route.
        QCOMPARE(m_server->requestsFor("/real/main.bin"), 0);
    }

    // Both pieces meet a closed port: each reply's error is taken once, and
    // Qt has nothing to complain about.
    void refusedConnectionIsHandledOnce()
    {
        // Any Qt warning matching this text fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("only be called once")));
        // The server is destroyed at the end of the block, leaving a local port with nothing
        // listening, so both connections are refused.
        quint16 closedPort = 0;
        {
            QTcpServer server;
            QVERIFY(server.listen(QHostAddress::LocalHost));
            closedPort = server.serverPort();
        }
        ModelDownloader::Options opts = options();
        for (ModelSource *source : {&opts.sources->main, &opts.sources->encoder})
            source->url.setPort(closedPort);
        ModelDownloader &downloader = make(opts);
        downloader.start();
        QTRY_COMPARE(downloader.phase(), Phase::Failed);
        QVERIFY(!downloader.failureMessage().isEmpty());
        settle();
        // A single Failed and nothing after it, although both pieces fail.
        QCOMPARE(phaseNames(m_phases), (QStringList{"Downloading", "Failed"}));
    }

    // A transfer that fails on the network says what happened and why in a
    // sentence of the app's own, in the interface language; Qt's and
    // OpenSSL's words go to the log, never on screen.
    void networkFailuresSayWhatHappened_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<bool>("certificate");
        QTest::addColumn<QString>("raw"); // what the log holds and the screen does not
        // how picks the setup (refused, dropped, plain or selfSigned); error and certificate pick
        // the expected networkFailed text.
        QTest::newRow("closed port") << "refused" << QNetworkReply::ConnectionRefusedError << false
                                     << "Connection refused";
        QTest::newRow("dropped mid-body")
            << "dropped" << QNetworkReply::RemoteHostClosedError << false << "Connection closed";
        QTest::newRow("TLS to a server that speaks none")
            << "plain" << QNetworkReply::SslHandshakeFailedError << false << "wrong version number";
        QTest::newRow("untrusted certificate")
            << "selfSigned" << QNetworkReply::SslHandshakeFailedError << true << "self-signed";
    }
    void networkFailuresSayWhatHappened()
    {
        QFETCH(QString, how);
        QFETCH(QNetworkReply::NetworkError, error);
        QFETCH(bool, certificate);
        QFETCH(QString, raw);
        ModelDownloader::Options opts = options();
        quint16 port = 0;
        // The listening server dies with this block, so its port is closed by the time the
        // downloader connects.
        if (how == QLatin1String("refused")) {
            QTcpServer server;
            QVERIFY(server.listen(QHostAddress::LocalHost));
            port = server.serverPort();
        }
        // A server that answers a TLS greeting in plain text.
        QTcpServer plain;
        // Answers each connection with a plain HTTP 400 and closes it, so a TLS client reads text
        // where a handshake record should be.
        if (how == QLatin1String("plain")) {
            QVERIFY(plain.listen(QHostAddress::LocalHost));
            port = plain.serverPort();
            connect(&plain, &QTcpServer::newConnection, this, [&plain] {
                while (QTcpSocket *socket = plain.nextPendingConnection()) {
                    socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
                    socket->disconnectFromHost();
                }
            });
        }
        // A TLS server whose certificate it signed itself.
        QSslServer tls;
        QTemporaryDir keys;
        if (how == QLatin1String("selfSigned")) {
            const QString key = keys.filePath(QStringLiteral("key.pem"));
            const QString cert = keys.filePath(QStringLiteral("cert.pem"));
            QProcess openssl;
            // openssl req -x509 writes an RSA key and a one-day self-signed certificate for the
            // loopback host; the test stops if openssl is missing or fails.
            openssl.start(QStringLiteral("openssl"), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj",
                                                      "/CN=127.0.0.1", "-days", "1", "-keyout", key, "-out", cert});
            QVERIFY(openssl.waitForFinished() && openssl.exitCode() == 0);
            QFile keyFile(key);
            QFile certFile(cert);
            QVERIFY(keyFile.open(QIODevice::ReadOnly) && certFile.open(QIODevice::ReadOnly));
            // Key and certificate are loaded into a copy of the default TLS configuration for the
            // server.
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa));
            config.setLocalCertificate(QSslCertificate(&certFile));
            tls.setSslConfiguration(config);
            QVERIFY(tls.listen(QHostAddress::LocalHost));
            port = tls.serverPort();
        }
        // Both pieces take the row's port when it has one, and the https scheme for the two TLS
        // rows; the dropped row keeps the loopback server.
        for (ModelSource *source : {&opts.sources->main, &opts.sources->encoder}) {
            if (port)
                source->url.setPort(port);
            if (how == QLatin1String("plain") || how == QLatin1String("selfSigned"))
                source->url.setScheme(QStringLiteral("https"));
        }
        if (how == QLatin1String("dropped"))
            m_server->routes["/main.bin"].mode = Mode::DropMidBody;

        // Static because a lambda converted to a QtMessageHandler cannot capture; logged is
        // cleared for each row.
        static QStringList logged;
        static QtMessageHandler previous = nullptr;
        logged.clear();
        // Keeps lines from the orvinta.models category and passes every message on to the handler
        // installed before.
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (QLatin1String(context.category) == QLatin1String("orvinta.models"))
                logged << text;
            previous(type, context, text);
        });
        // The previous handler is put back when the function returns, after a failed check too.
        const auto restore = qScopeGuard([] { qInstallMessageHandler(previous); });
        make(opts).start();
        QTRY_COMPARE(m_downloader->phase(), Phase::Failed);
        const QString message = m_downloader->failureMessage();
        // The screen text must equal the app's own sentence for this error and hold neither the
        // raw wording nor "error:" nor "SSL", while some logged line holds the raw wording.
        QCOMPARE(message, DownloadTexts::networkFailed(error, certificate));
        QVERIFY2(!message.contains(raw, Qt::CaseInsensitive), qPrintable(message));
        QVERIFY2(!message.contains(QLatin1String("error:")) && !message.contains(QLatin1String("SSL")),
                 qPrintable(message));
        QVERIFY2(std::any_of(logged.cbegin(), logged.cend(),
                             [&raw](const QString &line) { return line.contains(raw, Qt::CaseInsensitive); }),
                 qPrintable(logged.join(QLatin1Char('\n'))));

        // The same in German: nothing of it in English.
        QVERIFY(StringCatalog::install(QStringLiteral("de")));
        // The default catalog returns when the function ends, also when the check below fails.
        const auto english = qScopeGuard([] { StringCatalog::install(); });
        // The same error's sentence in German must differ from the English one shown.
        QVERIFY(DownloadTexts::networkFailed(error, certificate) != message);
    }

    // A disk that fills up says so. The disk is a small one of the test's
    // own, which needs a mount namespace: the test runs again inside one.
    void fullDiskSaysSo()
    {
        // Without the variable, the test reruns its own binary under unshare with a private mount
        // namespace and a mapped root user, naming only this test function; the variable marks the
        // child, which does the real work.
        if (!qEnvironmentVariableIsSet("ORVINTA_TEST_OWN_MOUNTS")) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("ORVINTA_TEST_OWN_MOUNTS"), QStringLiteral("1"));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QStringLiteral("unshare"),
                        {QStringLiteral("--mount"), QStringLiteral("--map-root-user"),
                         QCoreApplication::applicationFilePath(), QStringLiteral("fullDiskSaysSo")});
            // Up to 120 s for the child; its merged output becomes the failure message.
            QVERIFY(child.waitForFinished(120000));
            const QByteArray output = child.readAll();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
            return;
        }
        // Mounts a 64 KiB tmpfs over a folder in the temporary root, inside the child's own
        // namespace.
        const QString small = m_root->filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(small));
        QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                                   {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                    QStringLiteral("size=64k"), QStringLiteral("tmpfs"), small}),
                 0);
        // Unmounts when the function returns, after the explicit resets at its end.
        struct Unmount {
            QString path;
            ~Unmount() { QProcess::execute(QStringLiteral("umount"), {path}); }
        } unmount{small};
        // A store rooted on the small disk, built with its default sources.
        m_store = std::make_unique<ModelStore>(QDir(small).filePath(QStringLiteral("Orvinta")));
        // Only the model file is fetched; it is several times the disk.
        QVERIFY(QDir().mkpath(m_store->modelEncoderPath()));
        make().start();
        expectFailed(DownloadTexts::diskFull());
        // 300000 / 65536 is about 4.6, so the model cannot fit.
        expectNothingLeft("/main.bin");
        // Downloader and store are destroyed while the tmpfs is still mounted; cleanup would
        // otherwise reach them only after the unmount.
        m_downloader.reset();
        m_store.reset();
    }

    void refusesPlainHttpToAnotherComputer()
    {
        ModelDownloader::Options opts = options();
        // Only the encoder's URL is plain http to another host, yet no request reaches the server
        // at all, not even the model's: the address check comes before any transfer starts.
        opts.sources->encoder.url = QUrl(QStringLiteral("http://192.0.2.7/encoder.zip"));
        make(opts).start();
        expectFailed(DownloadTexts::addressRefused(QStringLiteral("http://192.0.2.7/encoder.zip")));
        QCOMPARE(m_server->requests.size(), 0);
    }

    void extractionFailures_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("unzip");
        // A message ending in ": " is a prefix that some detail must follow; any other message
        // must match exactly.
        QTest::addColumn<QString>("message"); // prefix
        // Bytes that are no archive make unzip fail, and its own detail follows the prefix.
        QTest::newRow("not a zip") << QByteArray("this is no archive") << QStringLiteral("/usr/bin/unzip")
                                   << DownloadTexts::extractFailed(QString());
        // A valid archive whose top folder has another name unpacks but lacks the encoder folder.
        QTest::newRow("without the folder")
            << makeZip(QStringLiteral("something-else")) << QStringLiteral("/usr/bin/unzip")
            << DownloadTexts::extractFailed(DownloadTexts::folderMissing(ModelStore::encoderFolderName));
        // Error output that is not UTF-8 gives the generic unzipFailed text in its place.
        QTest::newRow("error text not UTF-8") << makeZip(ModelStore::encoderFolderName) << QStringLiteral("badstderr")
                                              << DownloadTexts::extractFailed(DownloadTexts::unzipFailed());
        // The script unpacks with the system unzip and then exits 50, so a half-extracted folder
        // exists when the failure is reported.
        QTest::newRow("partial then failure") << makeZip(ModelStore::encoderFolderName) << QStringLiteral("partial")
                                              << DownloadTexts::extractFailed(QStringLiteral("disk full\n"));
    }
    void extractionFailures()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, unzip);
        QFETCH(QString, message);
        // The served archive and m_zip change together, so options() gives its real digest and
        // size.
        m_zip = archive;
        m_server->routes["/encoder.zip"].body = archive;
        ModelDownloader::Options opts = options();
        QTemporaryDir bin;
        // A program without a leading slash selects a script: partial unpacks its third argument
        // into its fifth before failing, the other writes two non-UTF-8 bytes to stderr and exits
        // 9.
        if (!unzip.startsWith(QLatin1Char('/'))) {
            // A stand-in unzip: unpacks a folder then fails, or fails with
            // bytes that are not text.
            opts.unzipProgram = script(bin, QStringLiteral("unzip"),
                                       unzip == QStringLiteral("partial")
                                           ? QStringLiteral("/usr/bin/unzip -q -o \"$3\" -d \"$5\"\n"
                                                            "printf 'disk full\\n' >&2\nexit 50\n")
                                           : QStringLiteral("printf '\\377\\376 broken' >&2\nexit 9\n"));
            QVERIFY(!opts.unzipProgram.isEmpty());
        }
        make(opts).start();
        QTRY_COMPARE(m_downloader->phase(), Phase::Failed);
        if (message.endsWith(QStringLiteral(": ")))
            QVERIFY2(m_downloader->failureMessage().startsWith(message)
                         && m_downloader->failureMessage().size() > message.size(),
                     qPrintable(m_downloader->failureMessage()));
        else
            QCOMPARE(m_downloader->failureMessage(), message);
        // The encoder path must not exist afterwards, a half-unpacked one included.
        expectNothingLeft("/encoder.zip");
    }

    void unzipThatCannotStart()
    {
        ModelDownloader::Options opts = options();
        // A path with no program behind it; the failure text only has to be non-empty.
        opts.unzipProgram = QStringLiteral("/nonexistent/unzip");
        make(opts).start();
        QTRY_COMPARE(m_downloader->phase(), Phase::Failed);
        QVERIFY(!m_downloader->failureMessage().isEmpty());
        settle();
        // No encoder folder is left behind.
        QVERIFY(!QFile::exists(m_store->modelEncoderPath()));
    }

    // A piece that arrived whole is installed whatever the other does, and
    // Retry fetches only the other: here one piece fails while the other,
    // whole, waits for or is in the unpacker.
    void aWholePieceOutlivesTheOthersFailure_data()
    {
        QTest::addColumn<QByteArray>("failing");
        QTest::addColumn<QString>("message");
        QTest::newRow("model 404 while the encoder unpacks")
            << QByteArray("/main.bin") << DownloadTexts::httpStatus(404);
        QTest::newRow("encoder does not unpack while the model waits")
            << QByteArray("/encoder.zip") << DownloadTexts::extractFailed(QStringLiteral("disk full\n"));
    }
    void aWholePieceOutlivesTheOthersFailure()
    {
        QFETCH(QByteArray, failing);
        QFETCH(QString, message);
        // whole is the piece that arrives intact and must survive; failing is the one retry
        // requests again.
        const bool mainFails = failing == "/main.bin";
        const QByteArray whole = mainFails ? "/encoder.zip" : "/main.bin";
        // Every run of unzip waits at the gate; the fail flag decides whether it then fails.
        GatedUnzip unzip;
        if (mainFails)
            m_server->routes["/main.bin"].status = 404;
        else
            QVERIFY(GatedUnzip::touch(unzip.failFlag));
        // The model answers once the encoder is in the unpacker.
        m_server->routes["/main.bin"].mode = Mode::Held;
        ModelDownloader::Options opts = options();
        opts.unzipProgram = unzip.program;
        ModelDownloader &downloader = make(opts);
        downloader.start();
        // Once the encoder is in the unpacker, the model's held reply is released.
        QTRY_COMPARE(downloader.phase(), Phase::Extracting);
        m_server->release("/main.bin");
        // Waits for the model's outcome, failed in the 404 row or fully written in the other,
        // before the unpacker is let through, so the two pieces finish in that order.
        QTRY_VERIFY(downloader.phase() == Phase::Failed || downloader.bytesWritten() == downloader.bytesTotal());
        QVERIFY(GatedUnzip::touch(unzip.gate));

        // The whole piece ends done and installed although the downloader stays Failed.
        expectFailed(message);
        QTRY_VERIFY(mainFails ? downloader.encoderDone() : downloader.mainFileDone());
        QVERIFY(mainFails ? encoderInstalled() : mainInstalled());
        QCOMPARE(downloader.phase(), Phase::Failed);
        settle();
        QCOMPARE(parked(), QStringList());

        // The model route goes back to a 200 whole body; removing the fail flag may fail in the
        // 404 row, where it was never created.
        m_server->routes["/main.bin"] = {200, m_main, {}, {}, Mode::Whole};
        QVERIFY(QFile::remove(unzip.failFlag) || mainFails);
        downloader.retry();
        QTRY_COMPARE(downloader.phase(), Phase::Done);
        QVERIFY(mainInstalled() && encoderInstalled());
        // Retry fetched only the failed piece: the whole one was requested once, the failed one
        // twice.
        QCOMPARE(m_server->requestsFor(whole), 1);
        QCOMPARE(m_server->requestsFor(failing), 2);
    }

    void retryAfterAFailure()
    {
        m_server->routes["/main.bin"].status = 404;
        ModelDownloader &downloader = make();
        downloader.start();
        expectFailed(DownloadTexts::httpStatus(404));
        m_server->routes["/main.bin"].status = 200;
        m_phases.clear();
        downloader.retry();
        // Right after retry returns, before any event runs, the recorded phases begin with Idle
        // and then Downloading.
        QCOMPARE(phaseNames(m_phases).mid(0, 2), (QStringList{"Idle", "Downloading"}));
        QTRY_COMPARE(downloader.phase(), Phase::Done);
        QVERIFY(mainInstalled() && encoderInstalled());
    }

    // Retry while a whole body is verified or unpacked keeps it: only the
    // other piece is fetched again, and the attempt ends done.
    void retryKeepsAWholeBody_data()
    {
        QTest::addColumn<int>("at");
        QTest::newRow("verifying") << int(Phase::Verifying);
        QTest::newRow("extracting") << int(Phase::Extracting);
    }
    void retryKeepsAWholeBody()
    {
        QFETCH(int, at);
        // At Verifying the model is the whole piece and the encoder is held; at Extracting it is
        // the reverse.
        const bool verifying = at == int(Phase::Verifying);
        const QByteArray whole = verifying ? "/main.bin" : "/encoder.zip";
        const QByteArray other = verifying ? "/encoder.zip" : "/main.bin";
        m_server->routes[other].mode = Mode::Held;
        ModelDownloader &downloader = make();
        // Guards against a second retry when the same phase is reported again.
        bool retried = false;
        connect(
            &downloader, &ModelDownloader::phaseChanged, this,
            [&] {
                if (!retried && downloader.phase() == Phase(at)) {
                    retried = true;
                    downloader.retry();
                }
            },
            Qt::QueuedConnection); // once the work has begun
        downloader.start();
        QTRY_VERIFY(retried);
        QTRY_VERIFY(verifying ? downloader.mainFileDone() : downloader.encoderDone());
        // The held piece is requested again, the whole one is not, and the downloader stays
        // Downloading.
        QTRY_COMPARE(m_server->requestsFor(other), 2);
        QCOMPARE(m_server->requestsFor(whole), 1);
        QCOMPARE(downloader.phase(), Phase::Downloading);
        expectNoStaging();
        // Only the other piece's new body, still coming.
        QCOMPARE(parked().size(), 1);
        m_server->release(other);
        QTRY_COMPARE(downloader.phase(), Phase::Done);
        QVERIFY(mainInstalled() && encoderInstalled());
        QVERIFY(!phaseNames(m_phases).contains(QStringLiteral("Failed")));
    }

    // A cancelled attempt's reply never fails the downloader.
    void retryWhileDownloadingReportsNoFailure()
    {
        m_server->routes["/main.bin"].mode = Mode::Held;
        ModelDownloader &downloader = make();
        downloader.start();
        QTRY_COMPARE(m_server->requestsFor("/main.bin"), 1);
        // Retry while the model's reply is held; the second request shows that the new attempt has
        // started.
        downloader.retry();
        QTRY_COMPARE(m_server->requestsFor("/main.bin"), 2);
        // The cancelled reply must not have produced Failed.
        QVERIFY(!phaseNames(m_phases).contains(QStringLiteral("Failed")));
        m_server->release("/main.bin");
        QTRY_COMPARE(downloader.phase(), Phase::Done);
    }

    // `done` only when the store agrees: here the model went away while the
    // encoder was still coming.
    void doneOnlyWhenTheStoreIsReady()
    {
        m_server->routes["/encoder.zip"].mode = Mode::Held;
        ModelDownloader &downloader = make();
        downloader.start();
        QTRY_VERIFY(downloader.mainFileDone());
        // The model file is removed after its install and before the encoder arrives.
        QVERIFY(QFile::remove(m_store->modelMainPath()));
        m_server->release("/encoder.zip");
        expectFailed(DownloadTexts::notReadyAfterInstall());
        // Readiness then reports Missing.
        QCOMPARE(m_store->readiness(), ModelStore::Readiness::Missing);
    }

    // The old file is replaced in one step: it is never missing meanwhile,
    // so its inode changes and no copy is left.
    void installReplacesByRename()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("model.bin"));
        const QString parkedFile = dir.filePath(QStringLiteral("main-x.tmp"));
        // Writes "old" into the target and "new" into the parked file.
        for (const auto &[path, text] :
             {std::pair{target, QByteArray("old")}, std::pair{parkedFile, QByteArray("new")}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        QFile old(target);
        // Opened before the install; the checks below show the rename leaves this handle on the
        // old contents.
        QVERIFY(old.open(QIODevice::ReadOnly));
        QVERIFY(ModelInstall::installFile(parkedFile, target).ok());
        QCOMPARE(old.readAll(), QByteArray("old")); // the reader keeps the file it opened
        QFile now(target);
        QVERIFY(now.open(QIODevice::ReadOnly));
        QCOMPARE(now.readAll(), QByteArray("new"));
        // The parked file no longer exists under its own name.
        QVERIFY(!QFile::exists(parkedFile));
    }

    void sourcesFromTheEnvironment_data()
    {
        QTest::addColumn<QByteArrayList>("env"); // NAME=value
        QTest::addColumn<bool>("hasEncoder");
        QTest::addColumn<QString>("encoderDigest");
        QTest::addColumn<qint64>("encoderSize");
        QTest::addColumn<qint64>("total");
        // The published encoder digest, expected when only an encoder URL is given.
        const QString published = ModelSources::publishedEncoder().sha256;
        // No encoder URL means no encoder, and the unparsable size is dropped: the total is the
        // model's 1234.
        QTest::newRow("model only, a bad encoder size ignored")
            << QByteArrayList{"ORVINTA_ENCODER_SIZE=not a number"} << false << QString() << qint64(0) << qint64(1234);
        // A URL alone takes the published digest and size.
        QTest::newRow("encoder address alone: the published archive")
            << QByteArrayList{"ORVINTA_ENCODER_URL=http://127.0.0.1:8000/e.zip"} << true << published
            << qint64(567829413) << qint64(1234 + 567829413);
        // An upper-case digest comes back lower-cased, 0A1B as 0a1b; the total is 1234 + 99 =
        // 1333.
        QTest::newRow("encoder fully configured")
            << QByteArrayList{"ORVINTA_ENCODER_URL=http://127.0.0.1:8000/e.zip", "ORVINTA_ENCODER_SHA256=0A1B",
                              "ORVINTA_ENCODER_SIZE=99"}
            << true << QStringLiteral("0a1b") << qint64(99) << qint64(1234 + 99);
    }
    void sourcesFromTheEnvironment()
    {
        QFETCH(QByteArrayList, env);
        QFETCH(bool, hasEncoder);
        QFETCH(QString, encoderDigest);
        QFETCH(qint64, encoderSize);
        QFETCH(qint64, total);
        // names collects every variable the test sets, so all of them can be unset afterwards.
        QByteArrayList names{"ORVINTA_MODEL_URL", "ORVINTA_MODEL_SHA256", "ORVINTA_MODEL_SIZE"};
        // Only what the row names: an encoder set elsewhere would change the answer.
        for (const char *name : {"ORVINTA_ENCODER_URL", "ORVINTA_ENCODER_SHA256", "ORVINTA_ENCODER_SIZE"})
            qunsetenv(name);
        qputenv("ORVINTA_MODEL_URL", "http://127.0.0.1:8000/m.bin");
        qputenv("ORVINTA_MODEL_SHA256", "ABCDEF");
        qputenv("ORVINTA_MODEL_SIZE", "1234");
        // Each pair splits at its first "=", e.g. ORVINTA_ENCODER_SIZE and 99; the name is kept
        // for unsetting.
        for (const QByteArray &pair : env) {
            const qsizetype at = pair.indexOf('=');
            names << pair.left(at);
            qputenv(pair.left(at).constData(), pair.mid(at + 1));
        }
        const ModelSources sources = ModelSources::fromEnvironment();
        // Variables are unset before any comparison, so a failed check leaves none behind for
        // later tests.
        for (const QByteArray &name : std::as_const(names))
            qunsetenv(name.constData());
        QCOMPARE(sources.main.url, QUrl(QStringLiteral("http://127.0.0.1:8000/m.bin")));
        // The model digest given as ABCDEF comes back lower-cased.
        QCOMPARE(sources.main.sha256, QStringLiteral("abcdef"));
        QCOMPARE(sources.main.size, 1234);
        QCOMPARE(sources.hasEncoder(), hasEncoder);
        QCOMPARE(sources.encoder.url.isEmpty(), !hasEncoder);
        QCOMPARE(sources.encoder.sha256, encoderDigest);
        QCOMPARE(sources.encoder.size, encoderSize);
        QCOMPARE(sources.totalSize(), total);
    }

    // The published default is the model alone: the Core ML encoder is of
    // no use to whisper.cpp on Linux.
    void defaultsFetchTheModelOnly()
    {
        // The published figures are compared as given.
        const ModelSources defaults = ModelSources::defaults();
        QVERIFY(!defaults.hasEncoder());
        QCOMPARE(defaults.totalSize(), 539212467);
        QCOMPARE(ModelSources::publishedEncoder().size, 567829413);
    }

    // Without an encoder configured the attempt asks for the model alone,
    // counts it as the whole, and leaves a store that needs no encoder ready.
    void withoutAnEncoderOnlyTheModelIsFetched()
    {
        // Replaces init's store, which waits for the published encoder, with one built without
        // sources.
        m_store = std::make_unique<ModelStore>(m_root->filePath(QStringLiteral("Orvinta")));
        ModelDownloader::Options opts = options();
        // An empty encoder source leaves the model as the only piece.
        opts.sources->encoder = {};
        ModelDownloader &downloader = make(opts);
        downloader.start();
        QTRY_COMPARE(downloader.phase(), Phase::Done);
        QCOMPARE(m_server->requestsFor("/main.bin"), 1);
        QCOMPARE(m_server->requestsFor("/encoder.zip"), 0);
        QCOMPARE(downloader.bytesTotal(), m_main.size());
        QCOMPARE(downloader.bytesWritten(), m_main.size());
        QCOMPARE(downloader.progress(), 1.0);
        QVERIFY(mainInstalled());
        QVERIFY(!QFile::exists(m_store->modelEncoderPath()));
        QVERIFY(m_store->isReady());
        QCOMPARE(m_store->readiness(), ModelStore::Readiness::Ready);
        QVERIFY(!phaseNames(m_phases).contains(QStringLiteral("Extracting")));
    }

    // Told no sources, the downloader fetches the store's: both pieces of a
    // store that names an encoder, after which that store is ready.
    void fetchesWhatTheStoreWaitsFor()
    {
        // The store gets the loopback sources and the downloader a default Options with none, so
        // whatever is fetched can only come from the store.
        m_store = std::make_unique<ModelStore>(m_root->filePath(QStringLiteral("Orvinta")), *options().sources);
        ModelDownloader &downloader = make(ModelDownloader::Options());
        downloader.start();
        QTRY_COMPARE(downloader.phase(), Phase::Done);
        QCOMPARE(m_server->requestsFor("/main.bin"), 1);
        QCOMPARE(m_server->requestsFor("/encoder.zip"), 1);
        QCOMPARE(downloader.bytesTotal(), m_main.size() + m_zip.size());
        QVERIFY(mainInstalled());
        QVERIFY(QFileInfo(m_store->modelEncoderPath()).isDir());
        QCOMPARE(m_store->readiness(), ModelStore::Readiness::Ready);
    }

    void addressRule_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        // https is accepted for any host; plain http only for loopback, meaning the whole IPv4
        // loopback block, localhost and the IPv6 loopback. Private networks, other hosts, file
        // URLs and unparsable text are refused.
        QTest::newRow("https") << "https://huggingface.co/x.bin" << true;
        QTest::newRow("http loopback v4") << "http://127.0.0.1:80/x" << true;
        QTest::newRow("http loopback other") << "http://127.3.4.5/x" << true;
        QTest::newRow("http localhost") << "http://localhost:9/x" << true;
        QTest::newRow("http loopback v6") << "http://[::1]:9/x" << true;
        QTest::newRow("http elsewhere") << "http://example.com/x" << false;
        QTest::newRow("http private net") << "http://192.168.1.2/x" << false;
        QTest::newRow("file") << "file:///tmp/x" << false;
        QTest::newRow("garbage") << "not a url" << false;
    }
    void addressRule()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(isAllowedModelAddress(QUrl(url)), allowed);
    }
};

ORVINTA_TEST_MAIN(ModelDownloaderTest)
#include "tst_modeldownloader.moc"
