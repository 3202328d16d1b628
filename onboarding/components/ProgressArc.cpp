/*
 * Paints the track circle and a clockwise arc from twelve o'clock; each setter repaints only when
 * its value changes.
 */
#include "onboarding/components/ProgressArc.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

ProgressArc::ProgressArc(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ProgressArc::setFraction(qreal fraction)
{
    if (qFuzzyCompare(fraction, m_fraction))
        return;
    m_fraction = fraction;
    emit fractionChanged();
    update();
}

void ProgressArc::setLineWidth(qreal width)
{
    if (qFuzzyCompare(width, m_lineWidth))
        return;
    m_lineWidth = width;
    emit styleChanged();
    update();
}

void ProgressArc::setTrackColor(const QColor &color)
{
    if (color == m_trackColor)
        return;
    m_trackColor = color;
    emit styleChanged();
    update();
}

void ProgressArc::setArcColor(const QColor &color)
{
    if (color == m_arcColor)
        return;
    m_arcColor = color;
    emit styleChanged();
    update();
}

int ProgressArc::spanSixteenths(qreal fraction)
{
    // Values below the minimum (negatives included) and above 1 are clamped. For example, 0.25
    // gives 1440 sixteenths, so -1440, and 0 gives 5.76, rounded to 6, so -6.
    const qreal clamped = std::clamp(fraction, minimumFraction, qreal(1));
    // At least one unit, so the round caps still draw their dot.
    return -std::max(1, int(std::lround(clamped * 360.0 * 16.0)));
}

void ProgressArc::paint(QPainter *painter)
{
    const qreal side = std::min(width(), height());
    const qreal inset = m_lineWidth / 2;
    // For a 100x80 item with a line width of 6, the square side is 80, giving a 74x74 circle at
    // (13, 3).
    const QRectF circle((width() - side) / 2 + inset, (height() - side) / 2 + inset, side - m_lineWidth,
                        side - m_lineWidth);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_trackColor, m_lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter->drawEllipse(circle);
    painter->setPen(QPen(m_arcColor, m_lineWidth, Qt::SolidLine, Qt::RoundCap));
    // 90x16 is twelve o'clock, as drawArc measures angles counterclockwise from three o'clock.
    painter->drawArc(circle, 90 * 16, spanSixteenths(m_fraction));
}
