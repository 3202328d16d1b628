#pragma once
#include "onboarding/OnboardingController.h"

// The guide's two hands on the dictation hotkey as the road sees them, in
// the hold it answers at a press, while its demo is not transcribing: the
// hotkey step recording a shortcut has it ignored (suspended), and the demo
// step takes its presses (captured). A suspension hides the demo's hold, so
// that is read with the suspension lifted for a moment.
struct GuideHold {
    bool suspended = false;
    bool captured = false;

    static GuideHold of(OnboardingController &guide)
    {
        using Hold = HotkeyHolder::Hold;
        GuideHold hold;
        hold.suspended = guide.hotkeyHold() == Hold::Ignored;
        if (hold.suspended)
            guide.setSuspendHotkey(false);
        hold.captured = guide.hotkeyHold() == Hold::Recordings;
        if (hold.suspended)
            guide.setSuspendHotkey(true);
        return hold;
    }
};
