#pragma once
#include "platform/LoginItem.h"

// A login item held in memory; `failure` set makes every change fail with it.
class FakeLoginItem : public LoginItem
{
public:
    bool isEnabled() const override { return enabled; }
    std::optional<QString> setEnabled(bool on) override
    {
        ++changes;
        if (failure)
            return failure;
        enabled = on;
        return std::nullopt;
    }
    bool enabled = false;
    std::optional<QString> failure;
    int changes = 0;
};
