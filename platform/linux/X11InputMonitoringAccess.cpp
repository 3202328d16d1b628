#include "platform/InputMonitoringAccess.h"

#include "platform/Logging.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11Connection.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace {

void selectRawKeyPresses(Display *display, bool on)
{
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (on)
        XISetMask(bits, XI_RawKeyPress);
    XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
}

// Listening is granted when the server lets this client select raw key events
// on the root window, which is exactly what the hotkey listener does.
class X11InputMonitoringAccess final : public InputMonitoringAccess
{
public:
    X11InputMonitoringAccess() { logPlatformObjectMade("X11InputMonitoringAccess"); }
    bool isGranted() const override
    {
        return X11Connection::withCheckConnection([](X11Connection &display) {
            if (!display.hasXInput2())
                return false;
            X11ErrorTrap trap(display.get());
            selectRawKeyPresses(display.get(), true);
            const bool granted = trap.sync();
            // The connection is kept: leave nothing selected on it, and drop
            // the key events that came meanwhile, which nobody reads.
            selectRawKeyPresses(display.get(), false);
            XSync(display.get(), True);
            return granted;
        });
    }
};

} // namespace

std::unique_ptr<InputMonitoringAccess> LinuxPlatform::makeInputMonitoringAccess()
{
    return std::make_unique<X11InputMonitoringAccess>();
}
