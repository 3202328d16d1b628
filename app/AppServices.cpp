#include "app/AppServices.h"

#include "engine/ai/LanguageModelConfig.h"
#include "engine/ai/LocalLanguageModel.h"
#include "engine/startup/ActivationPolicy.h"
#include "engine/dictation/AppDelegate.h"
#include "engine/dictation/DictationState.h"
#include "engine/startup/AppStartup.h"
#include "engine/startup/MenuBarController.h"
#include "engine/startup/ModelProvisioning.h"
#include "engine/startup/ReadinessMonitor.h"
#include "engine/startup/Updater.h"
#include "engine/startup/Warmup.h"
#include "engine/hotkeys/HotkeyManager.h"
#include "engine/hotkeys/TranslateToggleHotkey.h"
#include "engine/delivery/Paster.h"
#include "engine/delivery/TextInserter.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "engine/stats/StatsStore.h"
#include "hud/DictationHUDController.h"
#include "foundation/RecorderServices.h"
#include "models/ModelSource.h"
#include "panel/MenuPanelController.h"
#include "models/ModelStore.h"
#include "onboarding/OnboardingController.h"
#include "onboarding/OnboardingWindow.h"
#include "platform/AppPaths.h"
#include "platform/ProcessLifetime.h"
#include "platform/SoundPlayer.h"
#include "settings/SettingsWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>

namespace {

// A missing platform service is a fault of whoever made the bundle.
PlatformServices complete(PlatformServices p)
{
    if (!p.microphone || !p.accessibility || !p.inputMonitoring || !p.audioInput || !p.hotkeyKeys
        || !p.translateToggleKeys || !p.languageRecognizer || !p.sounds || !p.focus || !p.typer || !p.clipboard
        || !p.settingsLinks || !p.loginItem || !p.popupDismissal || !p.keyboardGrab || !p.keyboardLayout || !p.taskBar
        || !p.compositor || !p.programs)
        qFatal("AppServices: every platform service is required");
    return p;
}

} // namespace

AppServices::AppServices(PlatformServices platform, AppInstance::Start start)
    : m_platform(complete(std::move(platform)))
    , m_policy(std::make_unique<ActivationPolicy>(*m_platform.taskBar))
    , m_store(std::make_unique<SettingsStore>(SettingsStore::defaultPath()))
    , m_settings(std::make_unique<AppSettings>(m_store.get()))
    , m_stats(std::make_unique<StatsStore>(AppPaths::applicationSupportDir()))
    , m_models(std::make_unique<ModelStore>(AppPaths::applicationSupportDir(), ModelSources::fromEnvironment()))
    , m_transcriber(WhisperRunner::makeDefault(m_models->modelMainPath()))
    , m_languageModel(std::make_unique<LocalLanguageModel>(LanguageModelConfig::load()))
    , m_readiness(std::make_unique<ReadinessMonitor>(
          ReadinessMonitor::Sources{*m_platform.microphone, *m_platform.accessibility, *m_platform.inputMonitoring,
                                    *m_platform.settingsLinks, *m_languageModel}))
    , m_paster(std::make_unique<Paster>(*m_platform.typer, *m_platform.clipboard))
    , m_dictation(std::make_unique<DictationState>())
    , m_hud(std::make_unique<DictationHUDController>(*m_dictation, nullptr, StateHolder::Clock(),
                                                     m_platform.compositor.get()))
    , m_start(std::move(start))
{
    AppSettings *settings = m_settings.get();
    DictationState *dictation = m_dictation.get();
    DictationHUDController *hud = m_hud.get();

    // Shortcut names and the Fn check read the desktop's layout from here on.
    m_previousKeyboardLayout = KeyboardLayout::setCurrent(m_platform.keyboardLayout.get());

    // Quitting (a signal, the session ending) does not wait for a long text
    // to be typed: typing stops and the rest goes to the clipboard, for the
    // desktop's clipboard manager to keep once we are gone; without one it
    // goes to a file in the data folder, and the next start says where. A
    // dictation under way gets a few seconds to reach its text, which goes
    // the same way after the rest; a recording still being transcribed then
    // is kept in the data folder. Keys remapped for typing go back before
    // the application quits. The HUD, made after the paster, goes before it
    // and takes the connection.
    Paster *paster = m_paster.get();
    paster->keepRestsIn(AppPaths::applicationSupportDir(),
                        [settings](const QString &file) { settings->setUntypedTextFile(file); });
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, hud, [this, paster] {
        paster->stopTyping();
        m_delegate->finishAtQuit(AppDelegate::quitWaitMs, AppPaths::applicationSupportDir(),
                                 [paster](const QString &text) { paster->keepAtQuit(text); });
        paster->stop(1000);
        paster->restoreKeyboard(1000);
    });
    // Losing the X server ends the process at once, from whichever thread
    // notices it, where no clipboard can keep anything: what was not typed
    // goes to the file, and the next start says where. The settings are read
    // afresh from the disk for that, as the GUI thread may be using its own.
    ProcessLifetime::keepOnDisplayLoss([paster] {
        const QString file = paster->keepRestAtDisplayLoss();
        if (!file.isEmpty())
            AppSettings::storeUntypedTextFile(SettingsStore::defaultPath(), file);
    });

    // The inserter reads the two focus settings each time it decides, and
    // shows its notices on the HUD through the dictation's state.
    m_inserter = std::make_unique<TextInserter>(*m_paster, *m_platform.focus, *settings, *dictation);
    m_warmup = std::make_unique<Warmup>(*m_models, *m_languageModel);
    m_provisioning =
        std::make_unique<ModelProvisioning>(*m_models, ModelProvisioning::Warming{*m_warmup, m_transcriber});

    hud->followSettings(*settings);

    AppDelegate::Services services{
        .settings = *settings,
        .state = *dictation,
        .hud = *hud,
        .inserter = *m_inserter,
        .stats = *m_stats,
        .models = *m_models,
        .languageModel = *m_languageModel,
        .transcriber = m_transcriber,
    };
    m_delegate = std::make_unique<AppDelegate>(std::move(services), AppDelegate::Platform::of(m_platform));
    // Without a model the guide shows the way to one, on its download step,
    // raised in answer to the hotkey, with its time, so the window manager
    // lets it have the focus.
    QObject::connect(m_delegate.get(), &AppDelegate::modelMissing, m_delegate.get(),
                     [this] { onboardingWindow()->showModelDownload(m_delegate->hotkey()->lastEventTime()); });
    m_menuBar = std::make_unique<MenuBarController>(*dictation, *settings);

    // One lending for every shortcut recorder, the settings pages' and the
    // guide's: they let go of the same live shortcuts and take the keyboard.
    m_recorders = std::make_unique<RecorderServices>(*m_platform.sounds, *m_delegate->hotkey(),
                                                     *m_delegate->translateToggle(), *m_platform.keyboardGrab);

    m_startup = std::make_unique<AppStartup>(AppStartup::Services{
        *settings, *m_delegate, *m_readiness, *dictation, *m_policy, *m_platform.loginItem, *m_models, {}});
    AppStartup *startup = m_startup.get();
    // Relative paths a child process might resolve land in our private folder.
    QObject::connect(startup, &AppStartup::workingDirectoryNeeded, [] { QDir::setCurrent(AppPaths::temporaryDir()); });
    QObject::connect(startup, &AppStartup::trayNeeded, [this] { makeTray(); });
    QObject::connect(startup, &AppStartup::updaterNeeded, [this] { makeUpdater(); });
    QObject::connect(startup, &AppStartup::onboardingNeeded, [this] { onboardingWindow()->showAtStart(); });
    QObject::connect(startup, &AppStartup::warmUpNeeded, [this] { startBackgroundWork(); });
}

AppServices::~AppServices()
{
    ProcessLifetime::keepOnDisplayLoss({});
    // The guide holds the delegate's hotkey and records through it: it goes
    // first.
    m_delegate->setHotkeyHolder(nullptr);
    m_onboardingWindow.reset();
    m_onboardingController.reset();
    KeyboardLayout::setCurrent(m_previousKeyboardLayout);
}

void AppServices::start()
{
    m_startup->run();
}

void AppServices::makeTray()
{
    if (m_tray)
        return;
    // The tray reads the delegate's menu-bar state, so it is made after it
    // and taken down before it.
    // The tray is made once and keeps the watcher.
    m_tray = std::make_unique<MenuPanelController>(
        MenuPanelController::Services{{*m_menuBar, *m_settings, *m_stats, *m_readiness, *m_languageModel},
                                      std::move(m_platform.popupDismissal),
                                      *m_platform.compositor});
    MenuPanelController *panel = m_tray.get();
    QObject::connect(panel, &MenuPanelController::settingsRequested, panel, [this] { showSettings(); });
    QObject::connect(panel, &MenuPanelController::localModelSettingsRequested, panel,
                     [this] { settingsWindow()->showSection(SettingsSectionID::Ai); });
    // The updater comes right after the tray at start-up.
    QObject::connect(panel, &MenuPanelController::checkForUpdatesRequested, panel, [this] {
        if (m_updater)
            m_updater->checkForUpdates();
    });
}

void AppServices::makeUpdater()
{
    if (m_updater)
        return;
    m_updater = std::make_unique<Updater>(m_platform.programs);
    QObject::connect(m_updater.get(), &Updater::notice, m_dictation.get(), &DictationState::showNotice);
}

void AppServices::startBackgroundWork()
{
    m_warmup->primeAll(m_transcriber);
    m_provisioning->start();
}

OnboardingController *AppServices::onboardingController()
{
    if (!m_onboardingController) {
        m_onboardingController = std::make_unique<OnboardingController>(OnboardingController::Services{
            *m_settings, *m_delegate->heldRecorder(), m_transcriber, *m_provisioning, *m_warmup, *m_readiness});
        m_delegate->setHotkeyHolder(m_onboardingController.get());
        m_onboardingController->setRecorderServices(m_recorders.get());
    }
    return m_onboardingController.get();
}

OnboardingWindow *AppServices::onboardingWindow()
{
    if (!m_onboardingWindow)
        m_onboardingWindow = std::make_unique<OnboardingWindow>(*onboardingController(), *m_settings);
    return m_onboardingWindow.get();
}

SettingsWindow *AppServices::settingsWindow()
{
    if (!m_settingsWindow) {
        const AppInstance::Start start = m_start;
        SettingsWindow::Services services{
            .sounds = *m_platform.sounds,
            .relaunch = [start] { return AppInstance::relaunch(start, [] { QCoreApplication::quit(); }); },
            .recorders = *m_recorders,
            .languages = std::nullopt,
            .scheduler = {},
        };
        m_settingsWindow = std::make_unique<SettingsWindow>(*m_settings, *m_readiness, *m_platform.loginItem,
                                                            *m_languageModel, std::move(services));
    }
    return m_settingsWindow.get();
}

void AppServices::showSettings()
{
    settingsWindow()->show();
}
