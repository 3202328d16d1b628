#pragma once
#include "platform/DesktopCompositor.h"

// Answers `running`, and counts how often it was asked.
class FakeDesktopCompositor final : public DesktopCompositor
{
public:
    bool running = false;
    mutable int asks = 0;

    bool isRunning() const override
    {
        ++asks;
        return running;
    }
};
