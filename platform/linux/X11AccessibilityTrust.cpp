#include "platform/AccessibilityTrust.h"

#include "platform/Logging.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11Connection.h"

#include <QString>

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
    Missing missing() const override
    {
        Missing missing;
        // Without a display at all, both are missing.
        missing.syntheticTyping =
            !X11Connection::withCheckConnection([](X11Connection &display) { return display.hasXTest(); });
        missing.rawKeys =
            !X11Connection::withCheckConnection([](X11Connection &display) { return display.hasXInput2(); });
        return missing;
    }
    bool isWaylandSession() const override
    {
        return qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0
               || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    }
};

} // namespace

std::unique_ptr<AccessibilityTrust> LinuxPlatform::makeAccessibilityTrust()
{
    return std::make_unique<X11AccessibilityTrust>();
}
