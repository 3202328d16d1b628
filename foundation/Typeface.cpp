#include "foundation/Typeface.h"

#include "core/StringCatalog.h"

#include <QFontInfo>
#include <QGuiApplication>

QString Typeface::monospace()
{
    return StringCatalog::monospaceFamily();
}

QString Typeface::proportional()
{
    // The application font's first family alone would leave Han characters
    // to the desktop's fallback.
    const QString own = StringCatalog::hanFaces().sans;
    return own.isEmpty() ? QFontInfo(QGuiApplication::font()).family() : own;
}
