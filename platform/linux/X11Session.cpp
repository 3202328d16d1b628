/*
 * Steers Qt to its xcb platform unless the user has chosen one, and checks that the X display
 * opens, returning a message for the user or an empty string when nothing stands in the way.
 */
#include "platform/X11Session.h"

#include <QByteArray>

#include <xcb/xcb.h>

namespace X11Session {

void preferX11()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

QString unavailableReason()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // A platform other than xcb was chosen, so the X11 check does not apply.
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return {};
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("Orvinta needs an X11 session: no X display is set (DISPLAY is empty).");
    // Qt would abort with a core dump; a connection of our own tells first.
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("Orvinta needs an X11 session: cannot open the X display \"%1\".")
            .arg(QString::fromLocal8Bit(display));
    return {};
}

} // namespace X11Session
