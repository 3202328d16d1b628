/*
 * Detects a running compositing manager on X11. It asks, over the process's kept check connection,
 * whether any client owns the compositing selection of the default screen. With no X server
 * answering, it reports none running.
 */
#include "platform/DesktopCompositor.h"

#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11Connection.h"

#include <QByteArray>

#include <X11/Xlib.h>

namespace {

class X11DesktopCompositor final : public DesktopCompositor
{
public:
    bool isRunning() const override
    {
        // A compositing manager owns the selection _NET_WM_CM_S<screen> (EWMH).
        return X11Connection::withCheckConnection([](X11Connection &connection) {
            Display *display = connection.get();
            // Screen 0, for instance, gives _NET_WM_CM_S0.
            const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
            const Atom selection = XInternAtom(display, name.constData(), False);
            return XGetSelectionOwner(display, selection) != None;
        });
    }
};

} // namespace

std::unique_ptr<DesktopCompositor> LinuxPlatform::makeDesktopCompositor()
{
    return std::make_unique<X11DesktopCompositor>();
}
