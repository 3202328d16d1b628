/*
 * Gives the app delegate its default onboarding hooks: lambdas that read the shared guide's two
 * hotkey flags and whether its demo is recording, start or stop that recording, and show the
 * shared window.
 */
#include "engine/AppDelegate.h"
#include "onboarding/OnboardingController.h"
#include "onboarding/OnboardingWindow.h"

AppDelegate::Onboarding AppDelegate::defaultOnboarding()
{
    OnboardingController *guide = OnboardingController::shared();
    return Onboarding{
        [guide] { return guide->suspendHotkey(); },
        [guide] { return guide->captureHotkey(); },
        [guide] { return guide->demoPhase() == OnboardingController::DemoPhase::Recording; },
        [guide] { guide->startDemoRecording(); },
        [guide] { guide->stopDemoRecording(); },
        [] { OnboardingWindow::shared()->show(); },
    };
}
