#pragma once
#include "foundation/FrameTicker.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The listening pill's level bars, drawn as one item: a row of rounded bars
// whose heights ripple continuously and grow with the level. One small
// picture repainted each tick costs far less than a scene item per bar,
// which the renderer would lay out, clip and paint one by one.
class WaveformBarsItem : public QQuickPaintedItem, public TickFollower
{
    Q_OBJECT
    QML_ELEMENT
    // The microphone level from 0 to 1; the bars follow it over 80 ms, eased out.
    Q_PROPERTY(qreal level READ level WRITE setLevel NOTIFY levelChanged)
    // False: every bar rests at 4 points.
    Q_PROPERTY(bool animating READ animating WRITE setAnimating NOTIFY animatingChanged)
    Q_PROPERTY(int barCount READ barCount WRITE setBarCount NOTIFY barCountChanged)
    Q_PROPERTY(qreal barWidth READ barWidth WRITE setBarWidth NOTIFY barWidthChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    // Each bar's fill runs from the top colour to the bottom colour.
    Q_PROPERTY(QColor topColor READ topColor WRITE setTopColor NOTIFY topColorChanged)
    Q_PROPERTY(QColor bottomColor READ bottomColor WRITE setBottomColor NOTIFY bottomColorChanged)

public:
    static constexpr int levelFollowMs = 80;

    explicit WaveformBarsItem(QQuickItem *parent = nullptr);

    qreal level() const { return m_level; }
    void setLevel(qreal level);
    bool animating() const { return m_animating; }
    void setAnimating(bool animating);
    int barCount() const { return m_barCount; }
    void setBarCount(int count);
    qreal barWidth() const { return m_barWidth; }
    void setBarWidth(qreal width);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    QColor topColor() const { return m_topColor; }
    void setTopColor(const QColor &color);
    QColor bottomColor() const { return m_bottomColor; }
    void setBottomColor(const QColor &color);

    // Where bar `index` is drawn now, in this item's coordinates.
    QRectF barRect(int index) const;
    // The level the bars draw now, on its way to `level`.
    qreal shownLevel() const { return m_shownLevel; }
    // Moves the bars to `now` (milliseconds since the epoch), as a tick does.
    void step(qint64 now);

    void paint(QPainter *painter) override;

signals:
    void levelChanged();
    void animatingChanged();
    void barCountChanged();
    void barWidthChanged();
    void spacingChanged();
    void topColorChanged();
    void bottomColorChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // One bar of a height, drawn once: `top` is where the picture goes, in
    // device pixels of this item.
    struct Sprite {
        QImage image;
        int top = 0;
    };
    const Sprite &sprite(qreal barHeight, qreal devicePixelRatio);
    void dropSprites();
    void updateImplicitWidth();
    qint64 tick(qint64 now) override;

    qreal m_level = 0;
    qreal m_levelFrom = 0;
    qint64 m_levelChangedAt = 0;
    qreal m_shownLevel = 0;
    // Seconds since 1 January 2001 UTC, the time base of the ripple.
    double m_time = 0;
    bool m_animating = true;
    int m_barCount = 28;
    qreal m_barWidth = 2.5;
    qreal m_spacing = 2.5;
    QColor m_topColor;
    QColor m_bottomColor;
    // By height in quarters of a device pixel, for m_spriteRatio.
    QHash<int, Sprite> m_sprites;
    qreal m_spriteRatio = 0;
};
