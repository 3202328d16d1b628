#include "TestSupport.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace TestSupport {

static Display *display()
{
    static Display *d = XOpenDisplay(nullptr);
    return d;
}

bool xtestKey(const char *keysym, bool press)
{
    Display *d = display();
    if (!d)
        return false;
    const KeySym sym = XStringToKeysym(keysym);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
    if (code == 0)
        return false;
    XTestFakeKeyEvent(d, code, press ? True : False, CurrentTime);
    XSync(d, False);
    return true;
}

bool xtestTap(const char *keysym)
{
    return xtestKey(keysym, true) && xtestKey(keysym, false);
}

bool xtestClick(int x, int y)
{
    Display *d = display();
    if (!d)
        return false;
    XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
    return true;
}

} // namespace TestSupport
