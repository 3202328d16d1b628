#pragma once
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QTextLayout>
#include <QtQml/qqmlregistration.h>

#include <memory>

// A text being typed: the whole text is laid out once, wrapped at the item's
// width, and drawn up to `typedLength`. Each character typed then costs a
// repaint rather than shaping and wrapping everything typed so far again,
// and a word being typed already sits on the line it ends up on.
class TypedText : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // How much of the text shows, in UTF-16 units.
    Q_PROPERTY(int typedLength READ typedLength WRITE setTypedLength NOTIFY typedLengthChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // Where the typed text ends: x after its last character, y that line's
    // baseline. Before anything is typed, the start of the first line.
    Q_PROPERTY(QPointF end READ end NOTIFY endChanged)

public:
    explicit TypedText(QQuickItem *parent = nullptr);
    ~TypedText() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    int typedLength() const { return m_typedLength; }
    void setTypedLength(int length);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QPointF end() const { return m_end; }

    void paint(QPainter *painter) override;

signals:
    void textChanged();
    void typedLengthChanged();
    void fontChanged();
    void colorChanged();
    void endChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void layOut();
    // Sizes the item to the lines typed so far and moves `end`.
    void follow();

    QString m_text;
    int m_typedLength = 0;
    QFont m_font;
    QColor m_color = Qt::black;
    std::unique_ptr<QTextLayout> m_layout;
    QPointF m_end;
};
