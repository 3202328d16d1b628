#include "platform/KeyboardGrab.h"

#include "platform/Logging.h"
#include "platform/linux/LinuxPlatform.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// Grabs on Qt's own connection: X reports the keys of an active grab to the
// client that made it, so they reach Qt's window only when Qt's connection
// holds the grab.
class X11KeyboardGrab final : public KeyboardGrab
{
public:
    X11KeyboardGrab() { logPlatformObjectMade("X11KeyboardGrab"); }
    ~X11KeyboardGrab() override { release(); }

    Result take(QWindow *window) override;
    void release() override;

private:
    static xcb_connection_t *connection()
    {
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 ? x11->connection() : nullptr;
    }

    bool m_held = false;
};

KeyboardGrab::Result X11KeyboardGrab::take(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window || !window->handle() || !window->isVisible()) {
        qCInfo(lcPlatform) << "keyboard grab refused: no shown window on an X11 display";
        return Result::Refused;
    }
    // The window itself receives every key (owner_events off), and neither
    // the keyboard nor the pointer is frozen.
    xcb_grab_keyboard_reply_t *reply =
        xcb_grab_keyboard_reply(c,
                                xcb_grab_keyboard(c, 0, xcb_window_t(window->winId()), XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr);
    const int status = reply ? reply->status : -1;
    free(reply);
    // A refused request leaves a grab we held for another window in place,
    // for release() to end.
    if (status == XCB_GRAB_STATUS_SUCCESS) {
        m_held = true;
        return Result::Taken;
    }
    if (status == XCB_GRAB_STATUS_ALREADY_GRABBED || status == XCB_GRAB_STATUS_FROZEN) {
        qCWarning(lcPlatform) << "keyboard grab refused: another application has the keyboard";
        return Result::HeldElsewhere;
    }
    qCWarning(lcPlatform) << "keyboard grab refused by the X server, status" << status;
    return Result::Refused;
}

void X11KeyboardGrab::release()
{
    if (!m_held)
        return;
    m_held = false;
    if (xcb_connection_t *c = connection()) {
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        xcb_flush(c);
    }
}

} // namespace

std::unique_ptr<KeyboardGrab> LinuxPlatform::makeKeyboardGrab()
{
    return std::make_unique<X11KeyboardGrab>();
}
