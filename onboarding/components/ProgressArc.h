#pragma once
#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The progress ring's two strokes: a full circle as the track, and over it
// an arc from twelve o'clock, clockwise, over `fraction` of the circle with
// round caps. The circle is the one inscribed in the item, inset by half the
// line so the strokes stay inside.
class ProgressArc : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal fraction READ fraction WRITE setFraction NOTIFY fractionChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY styleChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY styleChanged)
    Q_PROPERTY(QColor arcColor READ arcColor WRITE setArcColor NOTIFY styleChanged)

public:
    // An empty ring still shows a dot where the arc will grow from.
    static constexpr qreal minimumFraction = 0.001;

    explicit ProgressArc(QQuickItem *parent = nullptr);

    qreal fraction() const { return m_fraction; }
    void setFraction(qreal fraction);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color);
    QColor arcColor() const { return m_arcColor; }
    void setArcColor(const QColor &color);

    // The arc's span in sixteenths of a degree, negative for clockwise, as
    // QPainter::drawArc takes it.
    static int spanSixteenths(qreal fraction);

    void paint(QPainter *painter) override;

signals:
    void fractionChanged();
    void styleChanged();

private:
    qreal m_fraction = 0;
    qreal m_lineWidth = 6;
    QColor m_trackColor = Qt::gray;
    QColor m_arcColor = Qt::green;
};
