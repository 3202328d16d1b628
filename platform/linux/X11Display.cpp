/*
 * Tells whether the server offers XInput 2, writing the opcode only on success.
 */
#include "platform/linux/X11Display.h"

#include <X11/extensions/XInput2.h>

bool X11Display::hasXInput2(int *opcode) const
{
    if (!m_display)
        return false;
    int op = 0, event = 0, error = 0;
    if (!XQueryExtension(m_display, "XInputExtension", &op, &event, &error))
        return false;
    int major = 2, minor = 2;
    // The server answers with the version it will speak; a major version below 2 fails.
    if (XIQueryVersion(m_display, &major, &minor) != Success || major < 2)
        return false;
    if (opcode)
        *opcode = op;
    return true;
}
