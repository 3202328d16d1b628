#pragma once
#include <QString>

// The app is an X11 client: its hotkeys, focus checks and typing go through
// X, so its windows must too. Both calls come before the application object.
namespace X11Session {

// Asks Qt for its X11 platform unless QT_QPA_PLATFORM already names one (on a
// Wayland session Qt would otherwise pick its Wayland plugin).
void preferX11();

// Why the app cannot start here, as one line for the user; empty when Qt's
// platform is not X11 or the X display opens.
QString unavailableReason();

} // namespace X11Session
