#pragma once
#include "core/StringCatalog.h"
#include "platform/linux/XkbKeyboardLayout.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <functional>

// What the render tools share: the interface language the pictures are drawn
// in, where they go, both colour schemes, and a picture that did not draw
// counted as a failure.

// Installs the catalog of ORVINTA_RENDER_LANGUAGE (e.g. "de"; English when
// unset) and the desktop's keyboard layout, which names the keys as the app
// does, and answers the folder given as the first argument, or `fallback`.
inline QString renderOutputFolder(int argc, char **argv, const char *fallback)
{
    StringCatalog::install(qEnvironmentVariable("ORVINTA_RENDER_LANGUAGE"));
    static XkbKeyboardLayout desktop;
    KeyboardLayout::setCurrent(&desktop);
    return argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString::fromUtf8(fallback);
}

// Saves `image` as <dir>/<name>.png; false, with a line saying so, when it is
// empty or cannot be written.
inline bool savePicture(const QImage &image, const QString &dir, const char *name)
{
    const QString file = QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (image.isNull() || !image.save(file)) {
        qCritical("%s did not draw", name);
        return false;
    }
    return true;
}

// Runs `render` for the light scheme into <out>/light and the dark one into
// <out>/dark; the process's exit status from the failures they count.
inline int renderBothSchemes(const QString &out, const std::function<int(const QString &dir, bool dark)> &render)
{
    const int failures = render(QDir(out).filePath(QStringLiteral("light")), false)
                         + render(QDir(out).filePath(QStringLiteral("dark")), true);
    return failures == 0 ? 0 : 1;
}
