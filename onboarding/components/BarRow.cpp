/*
 * Paints the heights list as rounded bars in one QPainter pass; each setter ignores an unchanged
 * value and otherwise schedules a repaint and announces the change.
 */
#include "onboarding/components/BarRow.h"

#include <QPainter>

#include <algorithm>

BarRow::BarRow(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void BarRow::setHeights(const QList<qreal> &heights)
{
    if (heights == m_heights)
        return;
    m_heights = heights;
    update();
    emit heightsChanged();
}

void BarRow::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void BarRow::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    update();
    emit spacingChanged();
}

void BarRow::setRadius(qreal radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    update();
    emit radiusChanged();
}

QRectF BarRow::barRect(int index) const
{
    const qsizetype count = m_heights.size();
    if (index < 0 || index >= count)
        return {};
    // The gaps come out of the width before it is shared out, floored at zero: width 100, four
    // bars and spacing 2 give (100 − 6) / 4 = 23.5 per bar, so bar 1 starts at 25.5.
    const qreal barWidth = std::max<qreal>(0, (width() - m_spacing * (count - 1)) / count);
    // Heights are clamped to 0–1: 1.5 fills the item's height and a negative height gives an empty
    // bar.
    const qreal h = height() * std::clamp<qreal>(m_heights.at(index), 0, 1);
    return {index * (barWidth + m_spacing), (height() - h) / 2, barWidth, h};
}

void BarRow::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    for (int i = 0; i < m_heights.size(); ++i) {
        const QRectF bar = barRect(i);
        // The radius is capped at half the bar's width and height, so a short bar rounds at most
        // into a capsule.
        const qreal r = std::min({m_radius, bar.width() / 2, bar.height() / 2});
        painter->drawRoundedRect(bar, r, r);
    }
}
