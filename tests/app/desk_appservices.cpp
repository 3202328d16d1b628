#include "TestSupport.h"

#include "engine/ai/LocalLanguageModel.h"
#include "engine/dictation/AppDelegate.h"
#include "app/AppServices.h"
#include "engine/startup/AppStartup.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/startup/Updater.h"
#include "engine/dictation/DictationState.h"
#include "engine/hotkeys/HotkeyBinding.h"
#include "engine/hotkeys/HotkeyManager.h"
#include "engine/startup/MenuBarController.h"
#include "engine/startup/ReadinessMonitor.h"
#include "engine/delivery/TextInserter.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "engine/stats/StatsStore.h"
#include "hud/DictationHUDController.h"
#include "panel/MenuPanelController.h"
#include "panel/MenuPanelModel.h"
#include "models/ModelStore.h"
#include "onboarding/OnboardingController.h"
#include "onboarding/OnboardingWindow.h"
#include "platform/AppPaths.h"
#include "platform/PlatformServices.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>
#include <QScopeGuard>
#include <QQuickItem>
#include <QQuickView>

// The composition root as the app starts it, on the headless desktop: every
// process-wide object made once, in the designed places, and handed to the
// objects that use it.
class AppServicesDesktopTest : public QObject
{
    Q_OBJECT

    // As main makes it: the desktop's platform services and this start.
    static std::unique_ptr<AppServices> makeServices()
    {
        return std::make_unique<AppServices>(
            PlatformServices::makeLinux(),
            AppInstance::Start::parse(QCoreApplication::arguments(), QCoreApplication::applicationFilePath()));
    }

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void objectsLiveInTheDesignedFolders()
    {
        const std::unique_ptr<AppServices> owned = makeServices();
        AppServices &services = *owned;
        const QString data = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Orvinta"));
        QCOMPARE(services.settings()->store()->filePath(),
                 QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Orvinta/settings.json"));
        QVERIFY(services.stats()->isPersistent());
        QVERIFY(QFile::exists(QDir(data).filePath(StatsStore::fileName)));
        QCOMPARE(services.models()->applicationSupportDir(), data);
        QCOMPARE(services.transcriber().modelPath(), services.models()->modelMainPath());
        QCOMPARE(services.transcriber().binaryPath(), QDir(AppPaths::resourcesDir()).filePath("whisper-cli"));
    }

    // Each platform object is made once, by the bundle, however far the app
    // goes: start-up, the tray, the settings window, the guide and its demo.
    // The two global hotkeys listen on a key source each.
    void everyPlatformObjectIsMadeOnce()
    {
        static QStringList made;
        made.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("orvinta.platform.debug=true"));
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            const QLatin1String prefix("platform object made: ");
            if (text.startsWith(prefix))
                made << text.mid(prefix.size());
            else if (previous)
                previous(type, context, text);
        });
        auto restore = qScopeGuard([] {
            qInstallMessageHandler(previous);
            QLoggingCategory::setFilterRules(QString());
        });

        {
            const std::unique_ptr<AppServices> services = makeServices();
            QSignalSpy subscribed(services->startup(), &AppStartup::subscribed);
            services->start();
            QVERIFY(subscribed.wait(5000));
            QVERIFY(services->tray());
            services->showSettings();
            services->onboardingWindow()->show();
            // The guide's demo records with the engine's own recorder, once
            // the model is there (the store asks only whether the file is).
            const QString model = services->models()->modelMainPath();
            QVERIFY(QDir().mkpath(QFileInfo(model).absolutePath()));
            QVERIFY(QFile(model).open(QIODevice::WriteOnly));
            const auto removeModel = qScopeGuard([model] { QFile::remove(model); });
            OnboardingController *guide = services->onboardingController();
            guide->demo().startRecording();
            QCOMPARE(guide->demo().phase(), DemoPhase::Recording);
            QVERIFY(services->delegate()->recorder()->isRecording());
            guide->demo().discard();
            QVERIFY(!services->delegate()->recorder()->isRecording());
        }

        QMap<QString, int> counts;
        for (const QString &name : std::as_const(made))
            ++counts[name];
        const QMap<QString, int> expected{
            {QStringLiteral("LinuxMicrophoneAccess"), 1},
            {QStringLiteral("X11AccessibilityTrust"), 1},
            {QStringLiteral("X11InputMonitoringAccess"), 1},
            {QStringLiteral("PulseAudioInput"), 1},
            {QStringLiteral("X11GlobalKeySource"), 2},
            {QStringLiteral("Cld2LanguageRecognizer"), 1},
            {QStringLiteral("SynthSoundPlayer"), 1},
            {QStringLiteral("X11FocusProbe"), 1},
            {QStringLiteral("X11KeyTyper"), 1},
            {QStringLiteral("QtClipboard"), 1},
            {QStringLiteral("DesktopSettingsLinks"), 1},
            {QStringLiteral("XdgAutostartLoginItem"), 1},
            {QStringLiteral("X11PopupDismissal"), 1},
            {QStringLiteral("X11KeyboardGrab"), 1},
            {QStringLiteral("XkbKeyboardLayout"), 1},
            {QStringLiteral("LinuxDesktopPrograms"), 1},
        };
        QCOMPARE(counts, expected);
    }

    // Shortcut names and the start-up's Fn check read the bundle's keyboard
    // layout while the app's objects live, and what was current before
    // them afterwards.
    void keyboardLayoutComesFromTheBundle()
    {
        // Unlike the test desktop's keymap: T types Cyrillic, and Fn is reported.
        struct Layout final : KeyboardLayout {
            std::optional<QString> character(quint16 macKeyCode) override
            {
                return macKeyCode == 17 ? std::optional<QString>(QStringLiteral("е")) : std::nullopt;
            }
            bool reportsFn() override { return true; }
        };
        const QString desktopName = HotkeyBinding::keyName(17);
        PlatformServices platform = PlatformServices::makeLinux();
        platform.keyboardLayout = std::make_unique<Layout>();
        {
            AppServices services(
                std::move(platform),
                AppInstance::Start::parse(QCoreApplication::arguments(), QCoreApplication::applicationFilePath()));
            QCOMPARE(HotkeyBinding::keyName(17), QStringLiteral("Е"));
            const HotkeyBinding fnHold = HotkeyBinding::holdSpecial(HotkeyBinding::SpecialKey::Fn);
            services.settings()->setHotkeyBinding(fnHold);
            QSignalSpy subscribed(services.startup(), &AppStartup::subscribed);
            services.start();
            QVERIFY(subscribed.wait(5000));
            QCOMPARE(services.settings()->hotkeyBinding(), fnHold);
            services.settings()->setHotkeyBinding(AppSettings::defaultHotkeyBinding());
        }
        QCOMPARE(HotkeyBinding::keyName(17), desktopName);
    }

    // What one object was given is the composition's own instance.
    void objectsAreHandedOn()
    {
        const std::unique_ptr<AppServices> owned = makeServices();
        AppServices &services = *owned;
        AppSettings *settings = services.settings();
        DictationHUDController *hud = services.hud();

        // The menu bar and the HUD's badge follow the settings.
        settings->setTargetLanguageCode(QStringLiteral("fr"));
        QCOMPARE(hud->targetLanguageCode(), QStringLiteral("fr"));
        QTRY_COMPARE(services.menuBar()->statusSymbolName(), QStringLiteral("translate"));

        // The inserter's notices appear on the HUD.
        services.inserter()->showFocusNotice({TextInserter::FocusNotice::Kind::ClipboardNoTextField, QString()});
        QCOMPARE(services.dictation()->hud().kind(), DictationHUDState::Kind::Notice);
        QCOMPARE(hud->stateHolder()->state().kind(), DictationHUDState::Kind::Notice);

        // Without the model, a press opens the guide, made on that first need
        // over the same settings.
        QVERIFY(!services.models()->isReady());
        settings->setHotkeyTapToToggle(true);
        services.delegate()->installHotkeys();
        emit services.delegate()->hotkey()->pressStarted();
        QQuickWindow *window = services.onboardingWindow()->window();
        QVERIFY(window && window->isVisible());
        auto *view = qobject_cast<QQuickView *>(window);
        QVERIFY(view && view->rootObject());
        QCOMPARE(view->rootObject()->property("controller").value<QObject *>(), services.onboardingController());
        QCOMPARE(view->rootObject()->property("settings").value<QObject *>(), settings);
        QCOMPARE(services.dictation()->state(), DictationState::State::Idle);

        // Finishing the guide is remembered in the same settings.
        services.onboardingController()->setStep(OnboardingController::stepCount - 1);
        services.onboardingController()->next();
        QVERIFY(settings->hasOnboarded());
        QCOMPARE(services.onboardingWindow()->window(), nullptr);
    }

    // Start-up over the real objects: the tray exists, and its "Check for
    // Updates…" row, with no update tool on PATH, shows the notice.
    void updateCheckWithoutAToolShowsItsNotice()
    {
        QTemporaryDir emptyBin;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(emptyBin.path()));
        const QString directory = QDir::currentPath();
        const std::unique_ptr<AppServices> owned = makeServices();
        AppServices &services = *owned;
        QSignalSpy subscribed(services.startup(), &AppStartup::subscribed);
        services.start();
        QVERIFY(subscribed.wait(5000));
        QVERIFY(services.tray() && services.updater());
        emit services.tray()->model()->checkForUpdatesRequested();
        // The owner is asked off the GUI thread; the notice follows its answer.
        QTRY_COMPARE(services.dictation()->hud().kind(), DictationHUDState::Kind::Notice);
        qputenv("PATH", path);
        // No package owns this copy: the notice says how a source build is updated.
        const QString notice = Updater::noticeText(false, Updater::runningVersion());
        QCOMPARE(services.dictation()->hud().text(), notice);
        QCOMPARE(services.hud()->stateHolder()->state().text(), notice);
        // Start-up moved into the private temporary folder.
        QCOMPARE(QDir::currentPath(), QDir(AppPaths::temporaryDir()).absolutePath());
        QDir::setCurrent(directory);
    }

    // Everything is taken down in order, and quitting afterwards finds
    // nothing of it left to call.
    void takesItselfDown()
    {
        auto services = makeServices();
        services->delegate()->installHotkeys();
        services->onboardingWindow()->show();
        services.reset();
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
    }
};

ORVINTA_TEST_MAIN(AppServicesDesktopTest)
#include "desk_appservices.moc"
