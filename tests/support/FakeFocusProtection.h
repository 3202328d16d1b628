#pragma once
#include "engine/settings/FocusProtectionMode.h"

// The two focus protection settings as a test sets them; changed between
// texts, they apply from the next one on.
struct FakeFocusProtection final : FocusProtectionSettings {
    FakeFocusProtection(bool protect = true, FocusProtectionMode mode = FocusProtectionMode::Reactivate)
        : protect(protect), mode(mode)
    {
    }

    bool protect;
    FocusProtectionMode mode;

    bool protectFocusTarget() const override { return protect; }
    FocusProtectionMode focusProtectionMode() const override { return mode; }
};
