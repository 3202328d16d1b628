#include "GuideHold.h"
#include "GuideRig.h"
#include "TestSupport.h"

#include "core/StringCatalog.h"
#include "engine/dictation/DictationTexts.h"
#include "models/ModelStore.h"
#include "platform/AppPaths.h"
#include "onboarding/steps/DownloadStepModel.h"
#include "onboarding/steps/PermissionsModel.h"

#include <QColor>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Status = MicrophoneAccess::Status;
using Card = PermissionsModel::CardState;
using Phase = ModelDownloader::Phase;
using Mode = LoopbackHttpServer::Route::Mode;

// The default model's download, in a folder of its own; nothing is fetched.
struct DefaultDownload {
    QTemporaryDir dir;
    ModelStore store{dir.path(), ModelSources::defaults()};
    ModelProvisioning models{store, std::nullopt};
};

// The guide in its window over fake permissions, settings pages and a
// loopback model server: the frame's navigation, the permissions step, the
// download step in every phase, and closing the window from each step.
class OnboardingGuideTest : public QObject
{
    Q_OBJECT

    ModelPieces m_pieces;

    static void click(GuideRig &rig, const char *name)
    {
        QQuickItem *item = rig.item(name);
        QVERIFY2(item && item->isVisible(), name);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(rig.window->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // Whether every text shown in the guide's window says nothing of a grant
    // or a permission; names the first that does.
    static bool noGrantAsked(GuideRig &rig)
    {
        QList<QQuickItem *> items{rig.root()};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeFirst();
            if (!item->isVisible())
                continue;
            items << item->childItems();
            if (!item->inherits("QQuickText"))
                continue;
            const QString text = item->property("text").toString();
            if (text.contains(QLatin1String("grant"), Qt::CaseInsensitive)
                || text.contains(QLatin1String("permission"), Qt::CaseInsensitive)) {
                qWarning() << "asks for a grant:" << text;
                return false;
            }
        }
        return true;
    }

private slots:
    void initTestCase() { QVERIFY(m_pieces.make(QByteArray(300000, 'm'))); }

    // The request is made whatever the status; its answer is read back from
    // the system and the window comes to the front now and once more later.
    void microphoneRequest()
    {
        GuideRig rig;
        rig.window->show();
        rig.setPermissions(Status::NotDetermined, true);
        QSignalSpy fronts(rig.window.get(), &OnboardingWindow::orderedFront);
        rig.mic->value = Status::Denied; // the user answers the prompt
        rig.controller->permissionMirror().requestMic();
        QTRY_COMPARE(rig.controller->permissionMirror().micStatus(), Status::Denied);
        QCOMPARE(rig.mic->requests, 1);
        QCOMPARE(fronts.count(), 1);
        rig.clock.advanceBy(OnboardingWindow::reactivateDelayMs);
        QCOMPARE(fronts.count(), 2);

        // Already answered: asked again all the same, nothing changes.
        rig.controller->permissionMirror().requestMic();
        QTRY_COMPARE(fronts.count(), 3);
        QCOMPARE(rig.mic->requests, 2);
        QCOMPARE(rig.controller->permissionMirror().micStatus(), Status::Denied);
    }

    void frameByStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("back");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<bool>("canContinue");
        QTest::addColumn<QString>("hint");

        QTest::newRow("welcome") << 0 << false << "Get started"
                                 << "Step 1 of 6" << true << "";
        QTest::newRow("everywhere") << 1 << true << "Continue"
                                    << "Step 2 of 6" << true << "";
        QTest::newRow("permissions") << 2 << true << "Continue"
                                     << "Step 3 of 6" << true << "";
        QTest::newRow("download waiting") << 3 << true << "Continue"
                                          << "Step 4 of 6" << false << "Waiting for model download…";
        QTest::newRow("hotkey") << 4 << true << "Continue"
                                << "Step 5 of 6" << true << "";
        QTest::newRow("demo") << 5 << true << "Finish"
                              << "Step 6 of 6" << true << "";
    }

    void frameByStep()
    {
        QFETCH(int, step);
        QFETCH(bool, back);
        QFETCH(QString, title);
        QFETCH(QString, counter);
        QFETCH(bool, canContinue);
        QFETCH(QString, hint);

        // The download step waits for a download under way.
        GuideRig rig(step == OnboardingController::downloadStep ? std::optional(nowhereDownload()) : std::nullopt);
        rig.window->show();
        rig.controller->setStep(step);
        QCOMPARE(rig.shown("backButton"), back);
        QCOMPARE(rig.shownText("primaryTitle"), title);
        QCOMPARE(rig.shownText("stepCounter"), counter);
        QCOMPARE(rig.navigation()->canContinue(), canContinue);
        QCOMPARE(rig.shownText("hint"), hint.isEmpty() ? QString() : hint);
        QList<int> dots;
        for (const QVariant &dot : rig.navigation()->dots())
            dots << dot.toInt();
        QCOMPARE(dots.count(), 6);
        QCOMPARE(dots.indexOf(OnboardingNavigation::Current), step);
        QCOMPARE(dots.count(OnboardingNavigation::Passed), step);

        // A disabled primary button does nothing when clicked.
        const int before = rig.controller->step();
        click(rig, "primaryButton");
        QCOMPARE(rig.controller->step(), canContinue ? std::min(before + 1, 5) : before);
    }

    // Back moves without the step's entry effects; the first step has none.
    // Back from the demo hands the hotkey back to dictation.
    void backRunsNoEntryEffects()
    {
        GuideRig rig;
        rig.window->show();
        rig.controller->setStep(5);
        rig.controller->setCaptureHotkey(true);
        click(rig, "backButton");
        QCOMPARE(rig.controller->step(), 4);
        QVERIFY(!GuideHold::of(*rig.controller).captured);
        rig.controller->setCaptureHotkey(true);
        rig.controller->setStep(1);
        click(rig, "backButton");
        QCOMPARE(rig.controller->step(), 0);
        QVERIFY(GuideHold::of(*rig.controller).captured);
        QVERIFY(!rig.shown("backButton"));
    }

    void skipQuestion_data()
    {
        QTest::addColumn<Status>("mic");
        QTest::addColumn<bool>("ax");
        QTest::addColumn<QStringList>("missingPages");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("opens"); // by the question's settings button; empty: no button

        // No desktop setting adds what the display lacks for Accessibility:
        // only the microphone's page is offered, wherever there is one.
        const QString micPage = SystemSettingsLinks::microphonePrivacy;
        QTest::newRow("both granted: on at once") << Status::Authorized << true << QStringList() << false << "";
        QTest::newRow("Accessibility missing") << Status::Authorized << false << QStringList() << true << "";
        QTest::newRow("both missing") << Status::Denied << false << QStringList() << true << micPage;
        QTest::newRow("microphone missing") << Status::NotDetermined << true << QStringList() << true << micPage;
        QTest::newRow("restricted microphone") << Status::Restricted << true << QStringList() << true << micPage;
        QTest::newRow("no microphone page") << Status::Denied << false << QStringList{micPage} << true << "";
    }

    void skipQuestion()
    {
        QFETCH(Status, mic);
        QFETCH(bool, ax);
        QFETCH(QStringList, missingPages);
        QFETCH(bool, asked);
        QFETCH(QString, opens);

        GuideRig rig;
        rig.links->missing = missingPages;
        rig.window->show();
        rig.setPermissions(mic, ax);
        rig.controller->setStep(2);
        rig.links->opened.clear();
        click(rig, "primaryButton");
        if (!asked) {
            QCOMPARE(rig.controller->step(), 3);
            QVERIFY(!rig.shown("skipConfirm"));
            return;
        }
        QCOMPARE(rig.controller->step(), 2);
        QVERIFY(rig.shown("skipConfirm"));
        QCOMPARE(rig.shown("skipOpenSettings"), !opens.isEmpty());

        // "Go back" stays; the settings button opens one page and stays.
        click(rig, "skipCancel");
        QVERIFY(!rig.shown("skipConfirm"));
        QCOMPARE(rig.controller->step(), 2);
        if (!opens.isEmpty()) {
            click(rig, "primaryButton");
            click(rig, "skipOpenSettings");
            QCOMPARE(rig.links->opened, QStringList{opens});
            QVERIFY(!rig.shown("skipConfirm"));
            QCOMPARE(rig.controller->step(), 2);
        }
        // "Continue anyway" moves on to the download.
        click(rig, "primaryButton");
        click(rig, "skipContinue");
        QVERIFY(!rig.shown("skipConfirm"));
        QCOMPARE(rig.controller->step(), 3);
    }

    void permissionCards_data()
    {
        QTest::addColumn<Status>("mic");
        QTest::addColumn<bool>("ax");
        QTest::addColumn<Card>("micCard");
        QTest::addColumn<Card>("axCard");

        // A display without what typing needs shows as missing, with nothing to ask for.
        QTest::newRow("never asked") << Status::NotDetermined << false << Card::NotRequested << Card::Denied;
        QTest::newRow("refused") << Status::Denied << false << Card::Denied << Card::Denied;
        QTest::newRow("restricted") << Status::Restricted << true << Card::Denied << Card::Granted;
        QTest::newRow("granted") << Status::Authorized << true << Card::Granted << Card::Granted;
    }

    void permissionCards()
    {
        QFETCH(Status, mic);
        QFETCH(bool, ax);
        QFETCH(Card, micCard);
        QFETCH(Card, axCard);

        GuideRig rig;
        rig.setPermissions(mic, ax);
        rig.window->show();
        rig.controller->setStep(2);
        PermissionsModel *permissions = rig.controller->permissions();
        QCOMPARE(permissions->micCardState(), micCard);
        QCOMPARE(permissions->axCardState(), axCard);
        auto card = [&](const char *name) { return rig.item(name)->property("cardState").toInt(); };
        QCOMPARE(card("micCard"), int(micCard));
        QCOMPARE(card("axCard"), int(axCard));
        const bool missing = micCard != Card::Granted || axCard != Card::Granted;
        QCOMPARE(rig.shown("skipWarning"), missing);
        QCOMPARE(rig.shown("allSet"), !missing);

        // Each card offers the one action its state has, and it works.
        auto button = [&](const char *card, const char *name) {
            return rig.item(card)->findChild<QQuickItem *>(QLatin1String(name));
        };
        QCOMPARE(button("micCard", "allowButton")->isVisible(), micCard == Card::NotRequested);
        QCOMPARE(button("micCard", "openSettingsButton")->isVisible(), micCard == Card::Denied);
        // Accessibility has none: no desktop setting adds what the display
        // lacks, though the desktop has an accessibility page.
        QVERIFY(!button("axCard", "allowButton")->isVisible());
        QVERIFY(!button("axCard", "openSettingsButton")->isVisible());
        rig.links->opened.clear();
        if (micCard == Card::Denied) {
            permissions->openMicrophoneSettings();
            QCOMPARE(rig.links->opened, QStringList{SystemSettingsLinks::microphonePrivacy});
        }
    }

    // In a Wayland session the step is never "all set": it says what the
    // tray says, that hotkeys and typing reach only X11 windows, and what
    // helps, granted or not; in an X11 session it is all set once granted.
    void aWaylandSessionIsNeverAllSet_data()
    {
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<Status>("mic");
        QTest::addColumn<bool>("allSet");
        QTest::addColumn<bool>("skipWarning");
        QTest::newRow("X11, granted") << false << Status::Authorized << true << false;
        QTest::newRow("X11, refused") << false << Status::Denied << false << true;
        QTest::newRow("Wayland, granted") << true << Status::Authorized << false << false;
        QTest::newRow("Wayland, refused") << true << Status::Denied << false << true;
    }
    void aWaylandSessionIsNeverAllSet()
    {
        QFETCH(bool, wayland);
        QFETCH(Status, mic);
        GuideRig rig;
        rig.ax->wayland = wayland;
        rig.setPermissions(mic, true);
        rig.window->show();
        rig.controller->setStep(2);
        QTEST(rig.shown("allSet"), "allSet");
        QTEST(rig.shown("skipWarning"), "skipWarning");
        QCOMPARE(rig.shown("sessionNote"), wayland);
        if (wayland) {
            QCOMPARE(rig.shownText("sessionText"), QStringLiteral("Hotkeys and typing work only in X11 windows here."));
            QCOMPARE(rig.shownText("sessionText"), DictationTexts::x11WindowsOnly());
            QCOMPARE(rig.shownText("sessionHint"), DictationTexts::x11SessionHelps());
        }
    }

    // The permissions step says what it checked and what it found. Here the
    // microphone is every application's and no setting adds what the display
    // lacks, so no text on the step, in the question asked on leaving it, or
    // on the locked demo asks for a grant or a permission.
    void theStepSaysWhatWasChecked_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<QString>("axStatus");
        QTest::addColumn<bool>("allThere");
        const QString available = QStringLiteral("Available: this X server lets Orvinta listen for keys and type.");
        QTest::newRow("X11 with XTEST and XInput 2") << true << false << available << true;
        QTest::newRow("no XTEST") << false << false
                                  << QStringLiteral("This X server offers no synthetic typing (XTEST). A standard "
                                                    "Xorg session offers what is missing.")
                                  << false;
        QTest::newRow("Wayland") << true << true << available << false;
    }
    void theStepSaysWhatWasChecked()
    {
        QFETCH(bool, trusted);
        QFETCH(bool, wayland);
        QFETCH(QString, axStatus);
        QFETCH(bool, allThere);
        GuideRig rig;
        rig.ax->wayland = wayland;
        rig.ax->lacking = {true, false};
        rig.setPermissions(Status::Authorized, trusted);
        rig.window->show();
        rig.controller->setStep(2);

        QCOMPARE(rig.shownText("permissionsTitle"), QStringLiteral("What dictation needs"));
        QCOMPARE(rig.item("checkedPill")->property("text").toString(), QStringLiteral("Checked on this computer"));
        QCOMPARE(rig.item("checkedPill")->property("variant").toInt(), allThere ? 1 : 2); // Accent, Warn
        auto status = [&](const char *card) {
            QQuickItem *text = rig.item(card)->findChild<QQuickItem *>(QStringLiteral("cardStatus"));
            return text && text->isVisible() ? text->property("text").toString() : QString();
        };
        QCOMPARE(status("micCard"), QStringLiteral("Allowed: on this computer every app may use the microphone."));
        QCOMPARE(status("axCard"), axStatus);
        QCOMPARE(rig.item("axCard")->property("cardState").toInt(), int(trusted ? Card::Granted : Card::Denied));
        QCOMPARE(rig.shown("allSet"), allThere);
        QVERIFY2(noGrantAsked(rig), "the permissions step");

        if (trusted)
            return;
        QCOMPARE(rig.shownText("skipWarning"),
                 QStringLiteral("Without what is missing above, Orvinta can't record or type for you. The tray keeps "
                                "showing it."));
        click(rig, "primaryButton");
        QVERIFY(rig.shown("skipConfirm"));
        QCOMPARE(rig.shownText("skipTitle"), QStringLiteral("Continue with something missing?"));
        QVERIFY2(noGrantAsked(rig), "the question on leaving");
        click(rig, "skipContinue");

        // The demo, locked, says what is missing as the tray and the HUD do.
        rig.controller->setStep(5);
        QVERIFY(rig.shown("permissionBlock"));
        QVERIFY(!rig.shown("demoMicCard"));
        QCOMPARE(rig.item("demoAxCard")->property("benefit").toString(),
                 QStringLiteral("Typing and hotkeys can't work on this display"));
        QCOMPARE(rig.item("demoAxCard")->property("why").toString(), axStatus);
        QVERIFY2(noGrantAsked(rig), "the locked demo");
    }

    // A desktop without the page gets no button that would open nothing.
    void noPageNoButton()
    {
        GuideRig rig;
        rig.links->missing = {SystemSettingsLinks::microphonePrivacy};
        rig.setPermissions(Status::Denied, false);
        rig.window->show();
        rig.controller->setStep(2);
        for (const char *card : {"micCard", "axCard"}) {
            for (const char *name : {"allowButton", "openSettingsButton"})
                QVERIFY(!rig.item(card)->findChild<QQuickItem *>(QLatin1String(name))->isVisible());
        }
    }

    // A microphone never asked for is asked for once per visit of the step.
    void automaticMicrophoneRequest()
    {
        GuideRig rig;
        rig.setPermissions(Status::NotDetermined, true);
        rig.window->show();
        rig.controller->setStep(2);
        QTRY_COMPARE(rig.mic->requests, 1);
        rig.readiness->refresh();
        // A request would follow at once, or from what the refresh posted.
        QCoreApplication::processEvents();
        QCOMPARE(rig.mic->requests, 1);
        rig.controller->setStep(1);
        rig.controller->setStep(2);
        QTRY_COMPARE(rig.mic->requests, 2);
        // Answered: no more automatic requests.
        rig.setPermissions(Status::Denied, true);
        rig.controller->setStep(1);
        rig.controller->setStep(2);
        QCoreApplication::processEvents(); // as above
        QCOMPARE(rig.mic->requests, 2);
    }

    // What the download step and the frame show in each phase the downloader
    // announces, against a loopback server.
    void downloadPhases_data()
    {
        QTest::addColumn<bool>("wrongDigest");
        QTest::addColumn<int>("missingPiece"); // answered 404: 0 none, 1 main
        QTest::addColumn<QString>("lastStatus");
        QTest::addColumn<QString>("failure");

        QTest::newRow("installed") << false << 0 << "Model ready"
                                   << "";
        QTest::newRow("checksum") << true << 0 << "Download failed"
                                  << "Main model checksum mismatch";
        QTest::newRow("not found") << false << 1 << "Download failed"
                                   << "";
    }

    void downloadPhases()
    {
        QFETCH(bool, wrongDigest);
        QFETCH(int, missingPiece);
        QFETCH(QString, lastStatus);
        QFETCH(QString, failure);

        LoopbackHttpServer server;
        QVERIFY(server.listen());
        m_pieces.serve(server);
        if (missingPiece == 1)
            server.routes.remove("/main.bin");
        ModelDownloader::Options options = m_pieces.options(server);
        if (wrongDigest)
            options.sources->main.sha256 = QString(64, QLatin1Char('0'));

        GuideRig rig(options);
        rig.window->show();
        rig.controller->setStep(3);
        struct Seen {
            Phase phase;
            QString status;
            QString bytes;
            QString hint;
            bool retry;
        };
        QList<Seen> seen;
        QObject watching;
        connect(rig.provisioning.get(), &ModelProvisioning::phaseChanged, &watching, [&] {
            seen << Seen{rig.provisioning->phase(), rig.shownText("status"), rig.shownText("bytes"),
                         rig.shownText("hint"), rig.shown("retry")};
        });
        QTRY_VERIFY_WITH_TIMEOUT(rig.provisioning->phase() == Phase::Done || rig.provisioning->phase() == Phase::Failed,
                                 20000);

        const QHash<Phase, QString> texts{{Phase::Idle, "Preparing…"},
                                          {Phase::Downloading, "Downloading model"},
                                          {Phase::Verifying, "Verifying integrity"},
                                          {Phase::Extracting, "Installing model"},
                                          {Phase::Done, "Model ready"},
                                          {Phase::Failed, "Download failed"}};
        // Sizes as the file manager counts them, in decimal units.
        const QRegularExpression byteCounter(
            QStringLiteral("^\\d+(\\.\\d)? / \\d+(\\.\\d)?\u00a0(bytes|kB)  \u00b7  \\d+%$"));
        QVERIFY(!seen.isEmpty());
        for (const Seen &s : seen) {
            QCOMPARE(s.status, texts.value(s.phase));
            QCOMPARE(s.retry, s.phase == Phase::Failed);
            QCOMPARE(s.hint, s.phase == Phase::Done     ? QString()
                             : s.phase == Phase::Failed ? QStringLiteral("Download failed — retry to continue")
                                                        : QStringLiteral("Waiting for model download…"));
            QVERIFY2(byteCounter.match(s.bytes).hasMatch(), qPrintable(s.bytes));
        }
        QCOMPARE(rig.shownText("status"), lastStatus);
        const bool done = lastStatus == QLatin1String("Model ready");
        QCOMPARE(rig.navigation()->canContinue(), done);
        QQuickItem *ring = rig.item("ring");
        QCOMPARE(ring->property("done").toBool(), done);
        // A failed download never looks complete, however many of its bytes
        // came (all of them, when the checksum fails): no arc, no
        // percentage, a warning sign in the ring.
        const auto ringPart = [ring](const char *name) { return ring->findChild<QQuickItem *>(QLatin1String(name)); };
        QVERIFY(ringPart("failedSign") && ringPart("percent") && ringPart("arc"));
        QTRY_COMPARE(ringPart("failedSign")->opacity(), done ? 0.0 : 1.0);
        QTRY_COMPARE(ringPart("percent")->opacity(), 0.0);
        QCOMPARE(ringPart("arc")->property("arcColor").value<QColor>().alpha() == 0, !done);
        if (done) {
            // Never "done" without a usable model.
            QVERIFY(rig.models->isReady());
            QCOMPARE(rig.shownText("bytes"), QStringLiteral("300.7 / 300.7\u00a0kB  ·  100%"));
            return;
        }
        QVERIFY(!rig.models->isReady());
        if (!failure.isEmpty())
            QCOMPARE(rig.shownText("failure"), failure);
        else
            QVERIFY(!rig.shownText("failure").isEmpty());

        // Retry against a server that now answers well installs the model.
        m_pieces.serve(server);
        if (wrongDigest) {
            // The digest is the downloader's configuration: this attempt fails again.
            click(rig, "retry");
            QTRY_COMPARE_WITH_TIMEOUT(rig.provisioning->phase(), Phase::Failed, 20000);
            return;
        }
        click(rig, "retry");
        QTRY_COMPARE_WITH_TIMEOUT(rig.shownText("status"), QStringLiteral("Model ready"), 20000);
        QVERIFY(rig.navigation()->canContinue());
        QVERIFY(!rig.shown("retry"));
        QVERIFY(rig.models->isReady());
    }

    // The file card counts what is fetched: the model alone by default, the
    // encoder archive too only when one is configured.
    void downloadSizeCountsWhatIsFetched()
    {
        DefaultDownload byDefault;
        QCOMPARE(DownloadStepModel(byDefault.models).sizeLabel(), QStringLiteral("539.2\u00a0MB"));
        QTemporaryDir dir;
        ModelSources sources = ModelSources::defaults();
        sources.encoder = ModelSources::publishedEncoder();
        ModelStore store(dir.path(), sources);
        ModelProvisioning models(store, std::nullopt);
        QCOMPARE(DownloadStepModel(models).sizeLabel(), QStringLiteral("1.1\u00a0GB"));
    }

    // Sizes are written as the desktop's file manager writes them, in
    // decimal units, with the interface language's decimal sign and units.
    void downloadSizeInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("size");
        QTest::newRow("German") << "de"
                                << "539,2\u00a0MB";
        QTest::newRow("French") << "fr"
                                << "539,2\u00a0Mo";
        QTest::newRow("Russian") << "ru"
                                 << "539,2\u00a0МБ";
        QTest::newRow("Ukrainian") << "uk"
                                   << "539,2\u00a0МБ";
        QTest::newRow("Polish") << "pl"
                                << "539,2\u00a0MB";
        QTest::newRow("Japanese") << "ja"
                                  << "539.2\u00a0MB";
    }
    void downloadSizeInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(StringCatalog::install(language));
        const auto english = qScopeGuard([] { StringCatalog::install(); });
        QFETCH(QString, size);
        DefaultDownload byDefault;
        QCOMPARE(DownloadStepModel(byDefault.models).sizeLabel(), size);
    }

    // The byte counter and ring while one piece is half in and the next held.
    void downloadInFlight()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        m_pieces.serve(server);
        server.routes["/main.bin"].mode = Mode::StallMidBody;
        server.routes["/encoder.zip"].mode = Mode::Held;
        GuideRig rig(m_pieces.options(server));
        rig.window->show();
        rig.controller->setStep(3);
        DownloadStepModel *download = rig.controller->download();
        QTRY_VERIFY(download->progress() > 0.1);
        QCOMPARE(rig.shownText("status"), QStringLiteral("Downloading model"));
        QCOMPARE(download->percentText(), QStringLiteral("%1%").arg(int(download->progress() * 100)));
        // Half of a few hundred kilobytes, in the total's unit.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d / \\d+\\.\\d\u00a0kB  \u00b7  \\d+%$"))
                     .match(download->progressLabel())
                     .hasMatch(),
                 qPrintable(download->progressLabel()));
        {
            QVERIFY(StringCatalog::install(QStringLiteral("ru")));
            const auto english = qScopeGuard([] { StringCatalog::install(); });
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d+,\\d / \\d+,\\d\u00a0кБ  \u00b7  \\d+%$"))
                         .match(download->progressLabel())
                         .hasMatch(),
                     qPrintable(download->progressLabel()));
        }
        QVERIFY(!rig.navigation()->canContinue());
        QVERIFY(!rig.shown("retry"));
        // Showing the step again while the download runs starts nothing new.
        const int requests = server.requests.size();
        const double progress = download->progress();
        rig.controller->setStep(2);
        rig.controller->next();
        // A new attempt counts its pieces from nothing before it asks for
        // them: the progress would drop at once.
        QVERIFY(download->progress() >= progress);
        QCoreApplication::processEvents();
        QCOMPARE(server.requests.size(), requests);
    }

    // The download reports every piece that arrives; the step shows it when
    // something on it would move, and then waits a step's time before it
    // shows more, the latest counters then. A step that finds nothing new
    // shows nothing and waits no longer.
    void downloadProgressShowsAtMostOnceAStep()
    {
        ModelPieces pieces;
        QVERIFY(pieces.make(QByteArray(16 << 20, 'm')));
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        pieces.serve(server);
        server.routes["/main.bin"].mode = Mode::StallMidBody;
        server.routes["/encoder.zip"].mode = Mode::Held;
        QTemporaryDir dir;
        ModelStore store(dir.path());
        ModelProvisioning models(store, std::nullopt, pieces.options(server));
        ManualClock clock;
        DownloadStepModel step(models, clock.scheduler());
        QSignalSpy reported(&models, &ModelProvisioning::progressChanged);
        QSignalSpy phases(&models, &ModelProvisioning::phaseChanged);
        QSignalSpy shown(&step, &DownloadStepModel::changed);

        models.download();
        QTRY_VERIFY_WITH_TIMEOUT(models.bytesWritten() >= pieces.main.size() / 2, 20000);
        QCOMPARE(models.phase(), Phase::Downloading);
        QVERIFY2(reported.count() > 3, qPrintable(QString::number(reported.count())));
        QVERIFY2(shown.count() <= phases.count() + 1, qPrintable(QString::number(shown.count())));
        QVERIFY(step.progress() < models.progress());

        const int before = shown.count();
        clock.advanceBy(DownloadStepModel::progressStepMs);
        QCOMPARE(shown.count(), before + 1);
        QCOMPARE(step.progress(), models.progress());
        QCOMPARE(step.percentText(), QStringLiteral("%1%").arg(int(models.progress() * 100)));
        QCOMPARE(step.progressLabel(), QStringLiteral("8.4 / 16.8\u00a0MB  ·  %1").arg(step.percentText()));
        clock.advanceBy(DownloadStepModel::progressStepMs);
        QCOMPARE(shown.count(), before + 1);
        QCOMPARE(clock.pending(), 0);
    }

    // The demo finds the model gone while its download runs: it says that
    // the model is being downloaded, then that the download failed; a try
    // after that starts the download again, and once the model is in, the
    // demo records.
    void theDemoWaitsForTheModelItsDownloadBrings()
    {
        using DemoPhase = DemoPhase;
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        m_pieces.serve(server);
        server.routes["/main.bin"].mode = Mode::Held;
        GuideRig rig(m_pieces.options(server));
        rig.window->show();
        rig.controller->setStep(OnboardingController::demoStep);
        QTRY_VERIFY(rig.item("holdButton"));

        rig.controller->demo().startRecording();
        QVERIFY(!rig.input->capturing());
        QCOMPARE(rig.controller->demo().phase(), DemoPhase::ModelMissing);
        QCOMPARE(rig.shownText("modelMissingText"),
                 QStringLiteral("The speech model is being downloaded. Try again once it's ready."));
        QCOMPARE(rig.shownText("errorText"), QString());

        QTRY_COMPARE(server.requestsFor("/main.bin"), 1);
        server.routes["/main.bin"].status = 404;
        server.release("/main.bin");
        QTRY_COMPARE_WITH_TIMEOUT(rig.provisioning->phase(), Phase::Failed, 20000);
        QCOMPARE(rig.shownText("modelMissingText"),
                 QStringLiteral("The speech model couldn't be downloaded. Go back to the download step to retry."));

        m_pieces.serve(server);
        rig.controller->demo().startRecording();
        QVERIFY(!rig.input->capturing());
        QCOMPARE(rig.shownText("modelMissingText"),
                 QStringLiteral("The speech model is being downloaded. Try again once it's ready."));
        QTRY_COMPARE_WITH_TIMEOUT(rig.controller->demo().phase(), DemoPhase::Idle, 20000);
        QVERIFY(rig.models->isReady());
        rig.controller->demo().startRecording();
        QVERIFY(rig.input->capturing());
        rig.controller->demo().discard();
    }

    // Closing the window early from any step hands the hotkey back and
    // closes the microphone; the download and the step survive.
    void closingFromEachStep_data()
    {
        QTest::addColumn<int>("step");
        for (int step = 0; step < OnboardingController::stepCount; ++step)
            QTest::addRow("step %d", step) << step;
    }

    void closingFromEachStep()
    {
        QFETCH(int, step);
        GuideRig rig;
        rig.window->show();
        for (int i = 0; i < step; ++i)
            rig.controller->next();
        rig.controller->setCaptureHotkey(true);
        rig.controller->setSuspendHotkey(true);
        rig.controller->demo().startRecording();
        QVERIFY(rig.input->capturing());

        rig.window->window()->close();
        QCOMPARE(rig.window->window(), nullptr);
        QVERIFY(!GuideHold::of(*rig.controller).captured);
        QVERIFY(!GuideHold::of(*rig.controller).suspended);
        QCOMPARE(rig.controller->demo().phase(), DemoPhase::Idle);
        QVERIFY(!rig.input->capturing());
        QCOMPARE(TestSupport::filesIn(AppPaths::temporaryDir()).filter(QStringLiteral("orvinta-")), QStringList());
        QVERIFY(!rig.settings->hasOnboarded());

        rig.window->show();
        QCOMPARE(rig.controller->step(), step);
        QVERIFY(!rig.shown("skipConfirm"));
    }

    // Finish closes the window as the guide's end, not as an early close.
    void finishThroughTheView()
    {
        GuideRig rig;
        rig.window->show();
        rig.controller->setStep(5);
        rig.controller->setSuspendHotkey(true);
        QPointer<QQuickWindow> window = rig.window->window();
        click(rig, "primaryButton");
        QVERIFY(rig.settings->hasOnboarded());
        QCOMPARE(rig.window->window(), nullptr);
        QVERIFY(!GuideHold::of(*rig.controller).captured);
        QVERIFY(GuideHold::of(*rig.controller).suspended);
        QTRY_VERIFY(!window);
    }
};

ORVINTA_TEST_MAIN(OnboardingGuideTest)
#include "tst_onboardingguide.moc"
