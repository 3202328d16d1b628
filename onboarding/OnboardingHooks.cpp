#include "engine/AppDelegate.h"

// Until the guide exists, nothing owns the hotkey and the window cannot open.
AppDelegate::Onboarding AppDelegate::defaultOnboarding()
{
    return Onboarding{
        [] { return false; }, [] { return false; }, [] { return false; }, [] {}, [] {}, [] {},
    };
}
