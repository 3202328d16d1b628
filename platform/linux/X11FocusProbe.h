#pragma once
#include "platform/FocusProbe.h"
#include "platform/linux/AtspiFocusReader.h"

#include <QByteArray>
#include <QHash>

#include <memory>

struct xcb_connection_t;
class X11Connection;
typedef struct _XDisplay Display;

// The window in front (X11FrontWindow) and its process from its EWMH
// properties (_NET_WM_PID, WM_CLASS), activation through a _NET_ACTIVE_WINDOW
// request (or the focus itself where no window manager runs), the focused element from AT-SPI2. Uses a
// connection of its own; xcb reports a window that vanished as an error reply
// instead of ending the process as Xlib's default handler would.
class X11FocusProbe : public FocusProbe
{
public:
    X11FocusProbe();
    ~X11FocusProbe() override;

    std::optional<Application> frontmostApplication() override;
    TextInput focusedElementTakesText() override;
    bool isRunning(qint32 pid, qint64 startTime) override;
    bool activate(qint32 pid, qint64 startTime, quint64 preferredWindow) override;
    bool windowExists(quint64 window) override;
    qint32 ownPid() const override;

private:
    bool ensureConnection();
    quint32 atom(const char *name);
    QByteArray property(quint32 window, quint32 property, quint32 type, bool *ok);
    QList<quint32> windowList(quint32 property);
    std::optional<qint32> windowPid(quint32 window);
    Display *xlib();
    quint32 frontWindow();
    bool windowManagerRuns();
    bool activateWindow(quint32 window);

    xcb_connection_t *m_connection = nullptr;
    std::unique_ptr<X11Connection> m_xlib; // for the window in front
    quint32 m_root = 0;
    QHash<QByteArray, quint32> m_atoms;
    AtspiFocusReader m_atspi;
};
