#pragma once
#include <QColor>
#include <QPalette>

// The desktop's palette in a colour scheme, for the render tools: the app's
// palette reads dark or light from it.
inline QPalette desktopPalette(bool dark)
{
    QPalette palette;
    palette.setColor(QPalette::Window, dark ? QColor(0x2b, 0x2b, 0x2e) : QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::WindowText, dark ? QColor(0xf0, 0xf0, 0xf0) : QColor(0x14, 0x14, 0x14));
    palette.setColor(QPalette::Base, dark ? QColor(0x1e, 0x1e, 0x20) : QColor(0xff, 0xff, 0xff));
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    return palette;
}
