#pragma once
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One icon by its symbol name, drawn in one colour at the size a text glyph
// of `pointSize` would have.
class SymbolIcon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal pointSize READ pointSize WRITE setPointSize NOTIFY pointSizeChanged)

public:
    explicit SymbolIcon(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal pointSize() const { return m_pointSize; }
    void setPointSize(qreal size);

    void paint(QPainter *painter) override;

    // The icon of `name` in `color`, a square of `sidePixels`, box margin
    // included; null for a name the table does not know.
    static QImage renderGlyph(const QString &name, const QColor &color, int sidePixels);

    // The icons' boxes carry a margin around the glyph; this many box points
    // per text point make the glyph as tall as a capital of that size.
    static constexpr qreal boxPerPoint = 1.3;

signals:
    void nameChanged();
    void colorChanged();
    void pointSizeChanged();

private:
    void updateImplicitSize();

    QString m_name;
    QColor m_color = Qt::white;
    qreal m_pointSize = 13;
};
