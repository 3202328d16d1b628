/*
 * Paints a row of level bars from cached pictures, one per bar height, keyed by quarter device
 * pixels. The pictures are dropped whenever the width, colours, row height or pixel ratio change.
 * Each tick calls step(), which eases the shown level toward the target level and moves the
 * ripple's time base. paint() then lays each bar's cached picture at its slot.
 */
#include "hud/WaveformBarsItem.h"

#include "hud/HUDFormulas.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// 1 January 2001 UTC in milliseconds since the epoch.
constexpr qint64 referenceMs = 978307200000;
// Bar heights are drawn to a quarter of a device pixel.
constexpr int heightSteps = 4;

// Centred the way Qt Quick's anchors centre an item: one whose height has an
// odd number of whole points sits half a point higher. The bars were scene
// items once, and keep their look.
qreal barTop(qreal rowHeight, qreal barHeight)
{
    // Example: in a row 22 high, a bar 5 high gives half = 3 and top = 8, while a bar 4 high gives
    // half = 2 and top = 9.
    const qreal half = int(barHeight) % 2 ? (barHeight + 1) / 2 : barHeight / 2;
    return rowHeight / 2 - half;
}
} // namespace

WaveformBarsItem::WaveformBarsItem(QQuickItem *parent) : QQuickPaintedItem(parent), TickFollower(this, this, true)
{
    setAntialiasing(true);
    // The ripple gets a time before the first tick, in the same seconds base that step() uses.
    m_time = (FrameTicker::monotonicClock() - referenceMs) / 1000.0;
    updateImplicitWidth();
}

qint64 WaveformBarsItem::tick(qint64 now)
{
    step(now);
    return FrameTicker::nextTick;
}

void WaveformBarsItem::setLevel(qreal level)
{
    if (qFuzzyCompare(m_level, level))
        return;
    // The glide starts from the level drawn now, not from the old target, so a change mid-glide
    // bends without a jump and restarts the 80 ms.
    m_levelFrom = m_shownLevel;
    m_levelChangedAt = now();
    m_level = level;
    emit levelChanged();
}

void WaveformBarsItem::setAnimating(bool animating)
{
    if (m_animating == animating)
        return;
    m_animating = animating;
    update();
    emit animatingChanged();
}

void WaveformBarsItem::setBarCount(int count)
{
    // A negative count becomes 0: no implicit width, and paint draws nothing.
    count = std::max(0, count);
    if (m_barCount == count)
        return;
    m_barCount = count;
    updateImplicitWidth();
    update();
    emit barCountChanged();
}

void WaveformBarsItem::setBarWidth(qreal width)
{
    if (qFuzzyCompare(m_barWidth, width))
        return;
    m_barWidth = width;
    // The cached pictures are drawn at the old width, so they must go. Spacing only moves the
    // bars, so setSpacing keeps them.
    dropSprites();
    updateImplicitWidth();
    update();
    emit barWidthChanged();
}

void WaveformBarsItem::setSpacing(qreal spacing)
{
    if (qFuzzyCompare(m_spacing, spacing))
        return;
    m_spacing = spacing;
    updateImplicitWidth();
    update();
    emit spacingChanged();
}

void WaveformBarsItem::setTopColor(const QColor &color)
{
    if (m_topColor == color)
        return;
    m_topColor = color;
    dropSprites();
    update();
    emit topColorChanged();
}

void WaveformBarsItem::setBottomColor(const QColor &color)
{
    if (m_bottomColor == color)
        return;
    m_bottomColor = color;
    dropSprites();
    update();
    emit bottomColorChanged();
}

void WaveformBarsItem::updateImplicitWidth()
{
    // The default 28 bars at 2.5 wide with 2.5 spacing give 70 + 67.5 = 137.5.
    setImplicitWidth(m_barCount > 0 ? m_barCount * m_barWidth + (m_barCount - 1) * m_spacing : 0);
}

QRectF WaveformBarsItem::barRect(int index) const
{
    const qreal h = HUDFormulas::barHeight(index, m_time, m_shownLevel, m_animating);
    return {index * (m_barWidth + m_spacing), barTop(height(), h), m_barWidth, h};
}

void WaveformBarsItem::step(qint64 now)
{
    // At 40 ms after a change the progress is 0.5; from 80 ms on it is 1 and the shown level
    // equals the target. A `now` before the change gives a negative progress, which easeOut clamps
    // to 0.
    const double progress = std::min(1.0, double(now - m_levelChangedAt) / levelFollowMs);
    m_shownLevel = m_levelFrom + (m_level - m_levelFrom) * HUDFormulas::easeOut(progress);
    m_time = (now - referenceMs) / 1000.0;
    update();
}

void WaveformBarsItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(change, data);
    followItemChange(change);
}

void WaveformBarsItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Where a bar sits depends on the row's height.
    if (newGeometry.height() != oldGeometry.height())
        dropSprites();
}

void WaveformBarsItem::dropSprites()
{
    m_sprites.clear();
}

const WaveformBarsItem::Sprite &WaveformBarsItem::sprite(qreal barHeight, qreal ratio)
{
    // The keys are in device pixels, so a new ratio (for example, the window moved to another
    // screen) makes every cached picture wrong.
    if (ratio != m_spriteRatio) {
        dropSprites();
        m_spriteRatio = ratio;
    }
    // At ratio 2, height 5.3 gives key 42 and is drawn 42 / 8 = 5.25 high, so heights within a
    // quarter device pixel share one picture.
    const int key = int(std::lround(barHeight * ratio * heightSteps));
    auto found = m_sprites.constFind(key);
    if (found != m_sprites.cend())
        return *found;

    const qreal h = key / (ratio * heightSteps);
    const qreal top = barTop(height(), h) * ratio;
    Sprite made;
    // The top snaps down to a whole device pixel, and the fraction moves the bar inside the
    // picture. The extra pixel of width and two of height leave room for that offset and the
    // antialiased edges.
    made.top = int(std::floor(top));
    made.image = QImage(int(std::ceil(m_barWidth * ratio)) + 1, int(std::ceil(h * ratio)) + 2,
                        QImage::Format_ARGB32_Premultiplied);
    made.image.fill(Qt::transparent);
    QPainter painter(&made.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(ratio, ratio);
    const QRectF bar(0, (top - made.top) / ratio, m_barWidth, h);
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    fill.setColorAt(0, m_topColor);
    fill.setColorAt(1, m_bottomColor);
    painter.setBrush(fill);
    // A radius of half the narrower side rounds the ends fully, so a bar shorter than it is wide
    // becomes a circle.
    const qreal radius = std::min(bar.width(), bar.height()) / 2;
    painter.drawRoundedRect(bar, radius, radius);
    painter.end();
    // Set after painting, so drawImage sizes the picture in points.
    made.image.setDevicePixelRatio(ratio);
    // The reference holds only until the next sprite() or dropSprites() call, which may rehash or
    // clear the hash; paint uses it before then.
    return *m_sprites.insert(key, made);
}

void WaveformBarsItem::paint(QPainter *painter)
{
    // Each bar is a picture drawn once per height and then only copied:
    // the bars change every tick, and drawing 28 rounded, shaded shapes
    // each time would cost several times as much.
    const qreal ratio = painter->device()->devicePixelRatioF();
    for (int i = 0; i < m_barCount; ++i) {
        const QRectF bar = barRect(i);
        const Sprite &picture = sprite(bar.height(), ratio);
        // The top goes back from device pixels to points; x is not snapped.
        painter->drawImage(QPointF(bar.x(), picture.top / ratio), picture.image);
    }
}
