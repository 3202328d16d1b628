#include "platform/AccessibilityTrust.h"

#include "platform/Logging.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11Connection.h"

namespace {

// What global hotkeys and typing need from the display: XInput 2 to listen to
// keys and XTEST to send them. Pure Wayland sessions have neither. Asked again
// and again while the guide waits for it, so it asks on a kept connection.
class X11AccessibilityTrust final : public AccessibilityTrust
{
public:
    X11AccessibilityTrust() { logPlatformObjectMade("X11AccessibilityTrust"); }
    bool isTrusted() const override
    {
        return X11Connection::withCheckConnection(
            [](X11Connection &display) { return display.hasXTest() && display.hasXInput2(); });
    }
};

} // namespace

std::unique_ptr<AccessibilityTrust> LinuxPlatform::makeAccessibilityTrust()
{
    return std::make_unique<X11AccessibilityTrust>();
}
