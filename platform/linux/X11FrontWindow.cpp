/*
 * Reads the front window over Xlib. windowManagerRuns checks that the EWMH check window names
 * itself. of prefers the manager's _NET_ACTIVE_WINDOW and otherwise climbs from the focused window
 * to its top-level. Helpers read window properties, freeing Xlib's buffers and telling an absent
 * property from one naming None.
 */
#include "platform/linux/X11FrontWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The window a WINDOW property names; None when unset. `present` tells an
// unset property from one that names None.
Window windowProperty(Display *display, Window window, const char *name, bool *present = nullptr)
{
    const Atom atom = XInternAtom(display, name, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    Window value = None;
    // Reads one 32-bit WINDOW item. Xlib returns format-32 data as longs, hence the unsigned long
    // read. A missing, wrongly typed or empty property counts as unset.
    const bool read =
        XGetWindowProperty(display, window, atom, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data)
            == Success
        && data && count == 1 && format == 32;
    if (read)
        value = *reinterpret_cast<unsigned long *>(data);
    if (data)
        XFree(data);
    if (present)
        *present = read;
    return value;
}

bool hasProperty(Display *display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    // A zero length asks only for the type; None means the property is absent.
    const bool found = XGetWindowProperty(display, window, property, 0, 0, False, AnyPropertyType, &type, &format,
                                          &count, &after, &data)
                           == Success
                       && type != None;
    if (data)
        XFree(data);
    return found;
}

// The parent of `window`; None for the root or a window that is gone.
Window parentOf(Display *display, Window window)
{
    Window root = None, parent = None;
    Window *children = nullptr;
    unsigned count = 0;
    // XQueryTree fails for a window that is gone. The children list is unused but must be freed.
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return None;
    if (children)
        XFree(children);
    return parent;
}

} // namespace

bool X11FrontWindow::windowManagerRuns(Display *display)
{
    // The check window names itself while its window manager lives; one that
    // went leaves the root's property naming a window that is gone.
    const Window check = windowProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK");
    return check != None && windowProperty(display, check, "_NET_SUPPORTING_WM_CHECK") == check;
}

unsigned long X11FrontWindow::of(Display *display)
{
    if (windowManagerRuns(display)) {
        bool present = false;
        const Window active = windowProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", &present);
        // A property naming None is still the answer, so nothing in front is reported without
        // falling back to the focus.
        if (present)
            return active;
    }
    return topLevelOf(display, focused(display));
}

unsigned long X11FrontWindow::focused(Display *display)
{
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    if (focus == PointerRoot)
        return underPointer(display);
    return focus;
}

unsigned long X11FrontWindow::underPointer(Display *display)
{
    Window window = DefaultRootWindow(display);
    for (;;) {
        Window root = None, child = None;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned mask = 0;
        // Descends one child per query until the pointer is over no child; a failed query ends at
        // the current window.
        if (!XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &mask) || child == None)
            return window;
        window = child;
    }
}

unsigned long X11FrontWindow::topLevelOf(Display *display, unsigned long window)
{
    const Window root = DefaultRootWindow(display);
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    Window below = None; // the root's child on the way up
    // With a window manager, the client window carrying WM_STATE is met before its frame; an
    // unmanaged window climbs to the root's child, which is remembered in `below`.
    for (Window w = window; w != None && w != root;) {
        if (hasProperty(display, w, wmState))
            return w;
        const Window parent = parentOf(display, w);
        if (parent == root)
            below = w;
        w = parent;
    }
    return below;
}

bool X11FrontWindow::isWithin(Display *display, unsigned long window, unsigned long ancestor)
{
    // parentOf gives None above the root, ending the walk.
    for (Window w = window; w != None; w = parentOf(display, w)) {
        if (w == ancestor)
            return true;
    }
    return false;
}
