#include "platform/InputMonitoringAccess.h"

#include "platform/linux/X11Display.h"

#include <X11/extensions/XInput2.h>

namespace {

// Set only for the duration of one check on the GUI thread; errors of other
// connections go on to whichever handler was installed before.
Display *g_checkedDisplay = nullptr;
bool g_checkFailed = false;
XErrorHandler g_previousHandler = nullptr;

int recordError(Display *display, XErrorEvent *event)
{
    if (display == g_checkedDisplay) {
        g_checkFailed = true;
        return 0;
    }
    return g_previousHandler ? g_previousHandler(display, event) : 0;
}

// Listening is granted when the server lets this client select raw key events
// on the root window, which is exactly what the hotkey listener does.
class X11InputMonitoringAccess final : public InputMonitoringAccess
{
public:
    bool isGranted() const override
    {
        const X11Display display;
        if (!display || !display.hasXInput2())
            return false;
        Display *dpy = display.get();

        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawKeyPress);
        XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};

        g_checkedDisplay = dpy;
        g_checkFailed = false;
        g_previousHandler = XSetErrorHandler(recordError);
        XISelectEvents(dpy, DefaultRootWindow(dpy), &mask, 1);
        XSync(dpy, False);
        const bool granted = !g_checkFailed;
        // Leave nothing selected behind; the connection closes anyway.
        unsigned char none[XIMaskLen(XI_LASTEVENT)] = {};
        XIEventMask clear{XIAllMasterDevices, int(sizeof none), none};
        XISelectEvents(dpy, DefaultRootWindow(dpy), &clear, 1);
        XSync(dpy, False);
        XSetErrorHandler(g_previousHandler);
        g_checkedDisplay = nullptr;
        g_previousHandler = nullptr;
        return granted;
    }
};

} // namespace

std::unique_ptr<InputMonitoringAccess> InputMonitoringAccess::create()
{
    return std::make_unique<X11InputMonitoringAccess>();
}
