#pragma once
#include <X11/Xlib.h>

// A private connection to the X server named by DISPLAY, for short checks
// that must not disturb the application's own connection. Empty when no X
// server answers.
class X11Display
{
public:
    X11Display() : m_display(XOpenDisplay(nullptr)) {}
    ~X11Display()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    X11Display(const X11Display &) = delete;
    X11Display &operator=(const X11Display &) = delete;

    Display *get() const { return m_display; }
    explicit operator bool() const { return m_display != nullptr; }

    // The server offers XInput 2 (raw key events); sets the extension's opcode.
    bool hasXInput2(int *opcode = nullptr) const;

private:
    Display *m_display;
};
