#pragma once

// Whether a compositing manager blends the desktop's windows. Without one a
// window's transparent pixels draw black, so windows draw opaque, without
// shadows and without fades of the whole window.
class DesktopCompositor
{
public:
    virtual ~DesktopCompositor() = default;
    // Asks the desktop now: a compositor may start or stop while we run.
    virtual bool isRunning() const = 0;
};
