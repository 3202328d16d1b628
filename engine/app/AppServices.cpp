/*
 * Builds the app's process-wide objects at start: it takes the shared settings and HUD, makes sure
 * the model store exists, keeps the HUD's language badge in step with the settings, and hands all
 * of them to a new AppDelegate. The delegate gets only settings, HUD and the onboarding hooks, so
 * it falls back to its defaults for every other service.
 */
#include "engine/app/AppServices.h"

#include "engine/app/AppDelegate.h"
#include "engine/settings/AppSettings.h"
#include "hud/DictationHUDController.h"
#include "models/ModelStore.h"
#include "onboarding/OnboardingController.h"
#include "onboarding/OnboardingWindow.h"

namespace {

// The guide's own controller and window. Asking for the controller creates
// it, so the first press does at the latest.
AppDelegate::Onboarding onboardingHooks()
{
    return AppDelegate::Onboarding{
        [] { return OnboardingController::shared()->suspendHotkey(); },
        [] { return OnboardingController::shared()->captureHotkey(); },
        [] { return OnboardingController::shared()->demoPhase() == OnboardingController::DemoPhase::Recording; },
        [] { OnboardingController::shared()->startDemoRecording(); },
        [] { OnboardingController::shared()->stopDemoRecording(); },
        [] { OnboardingWindow::shared()->show(); },
    };
}

} // namespace

AppServices::AppServices()
    : m_settings(AppSettings::shared())
    , m_hud(DictationHUDController::shared())
{
    // Called only for its side effect, so the model store exists before the delegate is built.
    ModelStore::shared();

    // The HUD's route badge follows the languages as they change.
    AppSettings *settings = m_settings;
    DictationHUDController *hud = m_hud;
    // One lambda serves both signals and always pushes both codes, so either change leaves the
    // badge showing the current pair.
    auto syncBadge = [settings, hud] {
        hud->setTargetLanguageCode(settings->targetLanguageCode());
        hud->setSourceLanguageCode(settings->sourceLanguageCode());
    };
    QObject::connect(settings, &AppSettings::targetLanguageCodeChanged, hud, syncBadge);
    QObject::connect(settings, &AppSettings::sourceLanguageCodeChanged, hud, syncBadge);
    // Run once by hand so the badge is right before any change arrives.
    syncBadge();

    AppDelegate::Services services;
    services.settings = settings;
    services.hud = hud;
    services.onboarding = onboardingHooks();
    m_delegate = std::make_unique<AppDelegate>(std::move(services));
}

// Defined here rather than in the header because the unique_ptr needs AppDelegate to be a complete
// type where it is destroyed.
AppServices::~AppServices() = default;
