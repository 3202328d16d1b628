/*
 * Paints a named icon as a square of one colour, sized from a text point size. Setting the name or
 * the colour repaints; setting the point size changes only the implicit size. Each paint renders
 * the SVG afresh at the item's size in device pixels.
 */
#include "foundation/SymbolIcon.h"

#include "foundation/SymbolTable.h"
#include "platform/Logging.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

#include <cmath>

SymbolIcon::SymbolIcon(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    updateImplicitSize();
}

void SymbolIcon::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    if (!name.isEmpty() && SymbolTable::resourcePath(name).isEmpty())
        qCWarning(lcHud) << "no icon for symbol" << name;
    emit nameChanged();
    QQuickItem::update();
}

void SymbolIcon::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    QQuickItem::update();
}

void SymbolIcon::setPointSize(qreal size)
{
    if (qFuzzyCompare(m_pointSize, size))
        return;
    m_pointSize = size;
    updateImplicitSize();
    emit pointSizeChanged();
}

void SymbolIcon::updateImplicitSize()
{
    // The default 13 points gives round(13 × 1.3) = round(16.9) = 17, a 17 × 17 box.
    const qreal box = std::round(m_pointSize * boxPerPoint);
    setImplicitSize(box, box);
}

QImage SymbolIcon::renderGlyph(const QString &name, const QColor &color, int sidePixels)
{
    const QString path = SymbolTable::resourcePath(name);
    if (path.isEmpty() || sidePixels <= 0)
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    // The SVGs are black shapes: draw the shape, then paint the colour
    // through it.
    QImage glyph(QSize(sidePixels, sidePixels), QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p);
    // SourceIn keeps the alpha of the drawn shape and replaces its colour, so antialiased edges
    // keep their partial coverage in the new colour.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(glyph.rect(), color);
    return glyph;
}

void SymbolIcon::paint(QPainter *painter)
{
    if (width() <= 0 || height() <= 0)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal side = std::min(width(), height());
    // The side is rounded up to whole device pixels: a 17-point side at ratio 1.5 gives ceil(25.5)
    // = 26 pixels. The ratio set on the image then draws it back at 17 logical points.
    QImage glyph = renderGlyph(m_name, m_color, int(std::ceil(side * dpr)));
    if (glyph.isNull())
        return;
    glyph.setDevicePixelRatio(dpr);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // In an item that is not square, the glyph is centred: in a 40 × 20 item the 20-point square
    // starts 10 points in from the left.
    painter->drawImage(QRectF((width() - side) / 2, (height() - side) / 2, side, side), glyph);
}
