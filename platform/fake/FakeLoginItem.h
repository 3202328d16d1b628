#pragma once
#include "platform/LoginItem.h"

// A login item held in memory; `failure` set makes every change fail with it.
class FakeLoginItem : public LoginItem
{
public:
    bool isEnabled() const override { return enabled; }
    bool isSwitchedOff() const override { return switchedOff; }
    std::optional<QString> setEnabled(bool on) override
    {
        ++changes;
        if (failure)
            return failure;
        enabled = on;
        switchedOff = !on;
        return std::nullopt;
    }
    bool enabled = false;
    // An entry that is there and off; set with `enabled` false.
    bool switchedOff = false;
    std::optional<QString> failure;
    int changes = 0;
};
