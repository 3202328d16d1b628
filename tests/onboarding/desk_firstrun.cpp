#include "LoopbackHttpServer.h"
#include "ModelPieces.h"
#include "TestSupport.h"

#include "models/ModelStore.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>

// The real app's first start on a computer without the model: the guide
// opens, is walked to its end by clicking its buttons while the model alone
// comes from a loopback server (no encoder is configured, as by default), the
// user is onboarded, and the next start opens no window. A model deleted
// later brings the guide back on its download step, at a press and at a
// start.
class FirstRunDesktopTest : public QObject
{
    Q_OBJECT

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QString run(const QString &program, const QStringList &args)
    {
        QProcess tool;
        tool.start(program, args);
        if (!tool.waitForFinished(5000))
            return {};
        return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    }
    // The guide's window on screen by its title, inside its frame; empty
    // when none shows. xwininfo tells where a reparented window really is.
    static QRect guideWindow()
    {
        const QString ids =
            run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), QStringLiteral("^Welcome to Orvinta$")});
        if (ids.isEmpty())
            return {};
        const QString info =
            run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), ids.split(QLatin1Char('\n')).first()});
        auto value = [&](const QString &label) {
            const QRegularExpressionMatch match =
                QRegularExpression(QRegularExpression::escape(label) + QStringLiteral(":\\s+(-?\\d+)")).match(info);
            return match.hasMatch() ? match.captured(1).toInt() : 0;
        };
        return QRect(value(QStringLiteral("Absolute upper-left X")), value(QStringLiteral("Absolute upper-left Y")),
                     value(QStringLiteral("Width")), value(QStringLiteral("Height")));
    }

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void walkedFromFirstStepToFinish()
    {
        QTemporaryDir work;
        ModelPieces pieces;
        QVERIFY(pieces.make(QByteArray(70000, 'm')));
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        // The model waits until the guide has shown that it waits for it.
        pieces.serve(server);
        server.routes["/main.bin"].mode = LoopbackHttpServer::Route::Mode::Held;

        TestSupport::FakeWhisper whisper;
        const QString resources = work.filePath(QStringLiteral("res"));
        QVERIFY(QDir().mkpath(resources));
        QVERIFY(QFile::copy(whisper.binary(), QDir(resources).filePath(QStringLiteral("whisper-cli"))));

        // A user of its own: no settings, no model.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), work.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("ORVINTA_RESOURCES_DIR"), resources);
        pieces.addTo(env, server, ModelPieces::Encoder::None);
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvinta.onboarding.info=true"));
        const QString settingsFile = work.filePath(QStringLiteral("config/Orvinta/settings.json"));

        auto start = [&env](QProcess &process) {
            process.setProcessEnvironment(env);
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.start(QStringLiteral(ORVINTA_TEST_BINARY_DIR "/../orvinta"));
            return process.waitForStarted();
        };
        QProcess app;
        QVERIFY(start(app));
        QByteArray log;
        // Lines before this position of the log were written earlier.
        qsizetype since = 0;
        auto logged = [&](const QByteArray &line) {
            log += app.readAll();
            return log.indexOf(line, since) >= 0;
        };

        QRect frame;
        QTRY_VERIFY2_WITH_TIMEOUT(!(frame = guideWindow()).isEmpty(), (log += app.readAll()).constData(), 20000);
        QCOMPARE(frame.size(), QSize(760, 580));
        // The primary button's right end, whatever its title.
        QPoint primary = frame.topLeft() + QPoint(760 - 24 - 30, 580 - 32);
        auto press = [&] { return TestSupport::xtestClick(primary.x(), primary.y()); };
        // Continue until the step after the download shows, clicking again
        // while the model is not yet in.
        auto continuePastTheDownload = [&] {
            QDeadlineTimer patience(30000);
            while (!logged("step 5 of 6") && !patience.hasExpired()) {
                if (!press())
                    return false;
                if (QTest::qWaitFor([&] { return logged("step 5 of 6"); }, 300))
                    break;
            }
            return logged("step 5 of 6");
        };

        // Get started, then Continue past the everywhere and permissions
        // steps (this desktop grants both).
        for (int step = 2; step <= 4; ++step) {
            QVERIFY(press());
            const QByteArray line = QByteArrayLiteral("step ") + QByteArray::number(step) + " of 6";
            QTRY_VERIFY2_WITH_TIMEOUT(logged(line), log.constData(), 10000);
        }
        // Continue waits for the model; clicks before it is in do nothing.
        QVERIFY(press());
        QTest::qWait(500);
        QVERIFY2(!logged("step 5 of 6"), log.constData());
        // Released once asked for: a release before the request holds nothing.
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsFor("/main.bin"), 1, 10000);
        server.release("/main.bin");
        QVERIFY2(continuePastTheDownload(), log.constData());
        QVERIFY(QFile::exists(work.filePath(QStringLiteral("data/Orvinta/models/ggml-medium-q5_0.bin"))));
        QVERIFY(press());
        QTRY_VERIFY2_WITH_TIMEOUT(logged("step 6 of 6"), log.constData(), 10000);
        QVERIFY(!logged("onboarding finished"));
        QVERIFY(press());
        QTRY_VERIFY2_WITH_TIMEOUT(logged("onboarding finished"), log.constData(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(guideWindow().isEmpty(), 10000);
        const QJsonObject values = QJsonDocument::fromJson(readAll(settingsFile)).object().value("values").toObject();
        QCOMPARE(values.value(QStringLiteral("hasOnboarded")).toBool(), true);
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requestsFor("/encoder.zip"), 0);
        QVERIFY(!QFile::exists(work.filePath(QStringLiteral("data/Orvinta/models/") + ModelStore::encoderFolderName)));

        // The model goes after the guide was finished. The next press
        // records nothing and opens the guide on its download step, which
        // shows the model fetched again; once it is in, Continue leads on to
        // the hotkey and the demo as on a first run.
        const QString model = work.filePath(QStringLiteral("data/Orvinta/models/ggml-medium-q5_0.bin"));
        server.routes["/main.bin"].mode = LoopbackHttpServer::Route::Mode::Held;
        QVERIFY(QFile::remove(model));
        since = (log += app.readAll()).size();
        QVERIFY(TestSupport::xtestKey("Super_R", true));
        QTest::qWait(100);
        QVERIFY(TestSupport::xtestKey("Super_R", false));
        QTRY_VERIFY2_WITH_TIMEOUT(!(frame = guideWindow()).isEmpty(), (log += app.readAll()).constData(), 10000);
        primary = frame.topLeft() + QPoint(760 - 24 - 30, 580 - 32);
        QTRY_VERIFY2_WITH_TIMEOUT(logged("step 4 of 6"), log.constData(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsFor("/main.bin"), 2, 10000);
        QVERIFY(press());
        QTest::qWait(500);
        QVERIFY2(!logged("step 5 of 6"), log.constData());
        server.release("/main.bin");
        QVERIFY2(continuePastTheDownload(), log.constData());
        QVERIFY(QFile::exists(model));
        QVERIFY(press());
        QTRY_VERIFY2_WITH_TIMEOUT(logged("step 6 of 6"), log.constData(), 10000);
        QVERIFY(press());
        QTRY_VERIFY2_WITH_TIMEOUT(logged("onboarding finished"), log.constData(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(guideWindow().isEmpty(), 10000);

        app.terminate();
        QVERIFY(app.waitForFinished(10000));

        // The next start: onboarded and the model in place, so no guide.
        QProcess again;
        QVERIFY(start(again));
        QByteArray second;
        QTRY_VERIFY_WITH_TIMEOUT((second += again.readAll()).contains("[warmup] whisper ready in"), 30000);
        // Nothing marks the moment a guide would have opened after warm-up:
        // give one a short while to show.
        QTest::qWait(500);
        QVERIFY(guideWindow().isEmpty());
        QVERIFY2(!second.contains("step "), second.constData());
        again.terminate();
        QVERIFY(again.waitForFinished(10000));

        // A start that finds the model gone opens the guide on its download
        // step, fetching the model, rather than welcoming the user again.
        QVERIFY(QFile::remove(model));
        server.routes["/main.bin"].mode = LoopbackHttpServer::Route::Mode::Whole;
        QProcess third;
        QVERIFY(start(third));
        QByteArray thirdLog;
        QTRY_VERIFY2_WITH_TIMEOUT(!guideWindow().isEmpty(), (thirdLog += third.readAll()).constData(), 20000);
        QTRY_VERIFY2_WITH_TIMEOUT((thirdLog += third.readAll()).contains("step 4 of 6"), thirdLog.constData(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(model), 20000);
        QCOMPARE(server.requestsFor("/main.bin"), 3);
        third.terminate();
        QVERIFY(third.waitForFinished(10000));
    }
};

ORVINTA_TEST_MAIN(FirstRunDesktopTest)
#include "desk_firstrun.moc"
