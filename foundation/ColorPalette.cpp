/*
 * Supplies the app's colours: fixed colours built once from sRGB fractions, and grey roles looked
 * up in a table of dark and light pairs by the current scheme flag. The object filters the
 * application's events, and on a palette change it works out dark or light again from the window
 * and text colours. It emits schemeChanged only when that answer flips, so QML bindings on the
 * grey properties re-read their colours.
 */
#include "foundation/ColorPalette.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace {

// Takes each channel as a fraction from 0 to 1 and always returns it fully opaque.
QColor srgb(double r, double g, double b)
{
    return QColor::fromRgbF(float(r), float(g), float(b), 1.0f);
}

struct GreyPair {
    QColor dark;
    QColor light;
};

// Each pair is built once, on the first call. Divider, and any value outside the enum, falls
// through to the divider pair.
const GreyPair &pair(ColorPalette::Grey role)
{
    using G = ColorPalette::Grey;
    static const GreyPair primary{srgb(0.961, 0.961, 0.969), srgb(0.055, 0.055, 0.063)};
    static const GreyPair secondary{srgb(0.659, 0.659, 0.678), srgb(0.322, 0.322, 0.357)};
    static const GreyPair tertiary{srgb(0.435, 0.435, 0.463), srgb(0.631, 0.631, 0.651)};
    static const GreyPair window{srgb(0.039, 0.039, 0.047), srgb(0.98, 0.98, 0.972)};
    static const GreyPair surface{srgb(0.075, 0.075, 0.086), srgb(1, 1, 1)};
    static const GreyPair controlFill{srgb(0.102, 0.102, 0.118), srgb(0.945, 0.945, 0.933)};
    static const GreyPair controlBorder{srgb(0.165, 0.165, 0.188), srgb(0.827, 0.827, 0.808)};
    static const GreyPair divider{srgb(0.122, 0.122, 0.137), srgb(0.894, 0.894, 0.878)};
    switch (role) {
    case G::PrimaryText: return primary;
    case G::SecondaryText: return secondary;
    case G::TertiaryText: return tertiary;
    case G::WindowBackground: return window;
    case G::Surface: return surface;
    case G::ControlFill: return controlFill;
    case G::ControlBorder: return controlBorder;
    case G::Divider: break;
    }
    return divider;
}

} // namespace

// m_dark is read here so the grey getters are right before any palette change arrives. Without an
// application instance no filter is installed, and the scheme stays as first read.
ColorPalette::ColorPalette(QObject *parent) : QObject(parent), m_dark(systemIsDark())
{
    // A change of the desktop's palette reaches every view at once.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

QColor ColorPalette::accent()
{
    static const QColor c = srgb(0.133, 0.827, 0.659);
    return c;
}

QColor ColorPalette::accentSoft()
{
    // Runs once: a copy of the accent with only its alpha lowered.
    static const QColor c = [] {
        QColor soft = accent();
        soft.setAlphaF(0.35f);
        return soft;
    }();
    return c;
}

QColor ColorPalette::warn()
{
    static const QColor c = srgb(0.91, 0.69, 0.282);
    return c;
}

QColor ColorPalette::orange()
{
    return srgb(1.0, 0.584, 0.0);
}

QColor ColorPalette::inkOnAccent()
{
    return srgb(0.02, 0.07, 0.05);
}

QColor ColorPalette::inkOnWarn()
{
    return srgb(0.07, 0.05, 0.02);
}

QColor ColorPalette::hudBackground()
{
    return tinted(srgb(0.04, 0.045, 0.055), 0.92);
}

// Keeps the base's RGB and replaces its alpha, so any alpha the base already had is dropped. For
// example, tinted(accentSoft(), 1) gives the opaque accent.
QColor ColorPalette::tinted(const QColor &base, double opacity)
{
    return QColor::fromRgbF(base.redF(), base.greenF(), base.blueF(), float(opacity));
}

QColor ColorPalette::white(double opacity)
{
    return QColor::fromRgbF(1.0f, 1.0f, 1.0f, float(opacity));
}

// The instance getters pass m_dark; other callers may ask for either scheme.
QColor ColorPalette::grey(Grey role, bool dark)
{
    const GreyPair &p = pair(role);
    return dark ? p.dark : p.light;
}

bool ColorPalette::systemIsDark()
{
    // A core-only application, or none at all, has no GUI palette and counts as light.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QPalette palette = QGuiApplication::palette();
    // Compares window against text rather than against a fixed grey: a window lightness of 0.1
    // under text at 0.9 reads as dark.
    return palette.color(QPalette::Window).lightnessF() < palette.color(QPalette::WindowText).lightnessF();
}

bool ColorPalette::eventFilter(QObject *watched, QEvent *event)
{
    // Only the application's own palette change triggers a refresh. The base result is returned,
    // so the event is never swallowed.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        refreshScheme();
    return QObject::eventFilter(watched, event);
}

void ColorPalette::refreshScheme()
{
    const bool dark = systemIsDark();
    // Palette changes that keep the same lightness order emit nothing.
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit schemeChanged();
}
