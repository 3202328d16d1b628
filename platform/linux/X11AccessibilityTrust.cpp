#include "platform/AccessibilityTrust.h"

#include "platform/linux/X11Display.h"

#include <X11/extensions/XTest.h>

namespace {

// What global hotkeys and typing need from the display: XInput 2 to listen to
// keys and XTEST to send them. Pure Wayland sessions have neither.
class X11AccessibilityTrust final : public AccessibilityTrust
{
public:
    bool isTrusted() const override
    {
        const X11Display display;
        if (!display)
            return false;
        int event = 0, error = 0, major = 0, minor = 0;
        return XTestQueryExtension(display.get(), &event, &error, &major, &minor) && display.hasXInput2();
    }
};

} // namespace

std::unique_ptr<AccessibilityTrust> AccessibilityTrust::create()
{
    return std::make_unique<X11AccessibilityTrust>();
}
