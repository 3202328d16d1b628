#pragma once
#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A row of rounded bars of equal width across the item, each centred
// vertically at its own height (a fraction of the item's). Drawn as one
// picture: a step of the bars then repaints one small rectangle, where a
// scene item per bar would have the renderer redraw each bar's old and new
// outline, and a layer would cost a second frame for its texture.
class BarRow : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> heights READ heights WRITE setHeights NOTIFY heightsChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit BarRow(QQuickItem *parent = nullptr);

    QList<qreal> heights() const { return m_heights; }
    void setHeights(const QList<qreal> &heights);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    // Where bar `index` is drawn, in this item's coordinates.
    QRectF barRect(int index) const;

    void paint(QPainter *painter) override;

signals:
    void heightsChanged();
    void colorChanged();
    void spacingChanged();
    void radiusChanged();

private:
    QList<qreal> m_heights;
    QColor m_color = Qt::black;
    qreal m_spacing = 2;
    qreal m_radius = 1;
};
