#pragma once
#include <QString>

// Whether a window's WM_CLASS (instance and class names) is a terminal
// emulator's: terminals type ^V for Ctrl+V and paste on Shift+Insert.
bool isTerminalClass(const QString &instance, const QString &windowClass);
