#pragma once
#include "engine/transcription/WhisperRunner.h"
#include "platform/AppInstance.h"
#include "platform/PlatformServices.h"

#include <memory>

class ActivationPolicy;
class AppDelegate;
class AppSettings;
class AppStartup;
class DictationHUDController;
class DictationState;
class LocalLanguageModel;
class MenuPanelController;
class MenuBarController;
class ModelProvisioning;
class ModelStore;
class OnboardingController;
class OnboardingWindow;
class Paster;
class ReadinessMonitor;
class RecorderServices;
class SettingsStore;
class SettingsWindow;
class StatsStore;
class TextInserter;
class Updater;
class Warmup;

// The one place where the app's process-wide objects are made and wired
// together at start; everything else is handed what it uses through its
// constructor. Lives as long as the application's event loop runs, and takes
// everything down in the reverse order of making it.
class AppServices
{
public:
    // `platform`: the process's one bundle of platform services, handed on
    // from here. `start`: how this process was started, as main read it.
    AppServices(PlatformServices platform, AppInstance::Start start);
    ~AppServices();
    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    AppSettings *settings() const { return m_settings.get(); }
    StatsStore *stats() const { return m_stats.get(); }
    ModelStore *models() const { return m_models.get(); }
    TextInserter *inserter() const { return m_inserter.get(); }
    DictationState *dictation() const { return m_dictation.get(); }
    DictationHUDController *hud() const { return m_hud.get(); }
    AppDelegate *delegate() const { return m_delegate.get(); }
    MenuBarController *menuBar() const { return m_menuBar.get(); }

    // Runs the start-up (AppStartup) over these objects: the tray, the
    // updater, the guide when it is needed, the hotkeys, the warm-up.
    void start();
    AppStartup *startup() const { return m_startup.get(); }

    // The tray icon and its panel, made by start-up.
    MenuPanelController *tray() const { return m_tray.get(); }
    // "Check for Updates…", made by start-up.
    Updater *updater() const { return m_updater.get(); }

    // The guide's controller and window, made on first need (the first press
    // of the hotkey at the latest), then kept.
    OnboardingController *onboardingController();
    OnboardingWindow *onboardingWindow();

    // The settings window, made on first need, then kept; the tray panel's
    // "Settings…" row opens it with showSettings().
    SettingsWindow *settingsWindow();
    void showSettings();

    // The transcriber in the resources folder with the model store's model.
    const WhisperRunner &transcriber() const { return m_transcriber; }

private:
    // What start-up asks for: the tray, the updater, and the background work
    // (the warm-up, and the model download when the model is missing).
    void makeTray();
    void makeUpdater();
    void startBackgroundWork();

    // Outlives everything it is handed to.
    PlatformServices m_platform;
    // The layout that was current before the bundle's, put back at the end.
    KeyboardLayout *m_previousKeyboardLayout = nullptr;
    // Watches every window from the first one on, so it comes before them.
    std::unique_ptr<ActivationPolicy> m_policy;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<StatsStore> m_stats;
    std::unique_ptr<ModelStore> m_models;
    // Made once, lent to everyone who runs the transcriber: the store's
    // model path never changes, and a model the guide downloads lands there.
    WhisperRunner m_transcriber;
    std::unique_ptr<LocalLanguageModel> m_languageModel;
    std::unique_ptr<ReadinessMonitor> m_readiness;
    std::unique_ptr<Paster> m_paster;
    // Where the dictation stands: the HUD and the menu bar follow it, so it
    // is made before them and goes after them.
    std::unique_ptr<DictationState> m_dictation;
    std::unique_ptr<DictationHUDController> m_hud;
    std::unique_ptr<TextInserter> m_inserter;
    std::unique_ptr<Warmup> m_warmup;
    // Fetches and warms the speech model; the guide shows it, so it goes
    // after the guide.
    std::unique_ptr<ModelProvisioning> m_provisioning;
    std::unique_ptr<OnboardingController> m_onboardingController;
    std::unique_ptr<OnboardingWindow> m_onboardingWindow;
    // How this process was started, for a relaunch.
    AppInstance::Start m_start;
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<MenuBarController> m_menuBar;
    std::unique_ptr<MenuPanelController> m_tray;
    std::unique_ptr<Updater> m_updater;
    std::unique_ptr<AppStartup> m_startup;
    // Lent to the settings window and the guide, which go before it; lends
    // the delegate's shortcuts, so it goes before the delegate.
    std::unique_ptr<RecorderServices> m_recorders;
    // Goes before the delegate, whose hotkeys it may hand back as it closes.
    std::unique_ptr<SettingsWindow> m_settingsWindow;
};
