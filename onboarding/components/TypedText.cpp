/*
 * Lays the whole text out once with QTextLayout whenever text, font or width change, then paints
 * only its first typedLength units. After each layout or length change, follow resizes the item to
 * the typed lines and moves end, so both track what shows without reshaping.
 */
#include "onboarding/components/TypedText.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>

TypedText::TypedText(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    layOut();
}

TypedText::~TypedText() = default;

void TypedText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // A shorter text pulls the typed length back before layOut, so follow never measures past the
    // new text's end; its signal comes after textChanged.
    const bool shortened = m_typedLength > m_text.size();
    if (shortened)
        m_typedLength = int(m_text.size());
    layOut();
    emit textChanged();
    if (shortened)
        emit typedLengthChanged();
}

void TypedText::setTypedLength(int length)
{
    length = std::clamp(length, 0, int(m_text.size()));
    if (length == m_typedLength)
        return;
    m_typedLength = length;
    follow();
    update();
    emit typedLengthChanged();
}

void TypedText::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    layOut();
    emit fontChanged();
}

void TypedText::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void TypedText::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Only a width change alters wrapping; a height change keeps the layout.
    if (newGeometry.width() != oldGeometry.width())
        layOut();
}

void TypedText::layOut()
{
    // A line break in the text breaks the line, as in a Qt Quick Text.
    QString shown = m_text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    m_layout = std::make_unique<QTextLayout>(shown, m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    m_layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        // Each line gets the item's width, never negative, and sits directly below the one before.
        line.setLineWidth(std::max<qreal>(0, width()));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout->endLayout();
    follow();
    update();
}

void TypedText::follow()
{
    qreal width = 0;
    qreal bottom = 0;
    QPointF end;
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        // The first line is always measured, so with nothing typed, end sits at its start; later
        // lines stop once they begin at or after the typed length.
        if (i > 0 && line.textStart() >= m_typedLength)
            break;
        const int lineEnd = std::min(line.textStart() + line.textLength(), m_typedLength);
        const qreal x = line.cursorToX(lineEnd);
        // A fully typed line counts its natural width; a partly typed one counts up to the cursor.
        width = std::max(width, lineEnd >= line.textStart() + line.textLength() ? line.naturalTextWidth() : x);
        bottom = line.y() + line.height();
        end = QPointF(x, line.y() + line.ascent());
    }
    // An empty text has no lines, so one line of the font's metrics gives the height and the end's
    // baseline.
    if (m_layout->lineCount() == 0) {
        const QFontMetricsF metrics(m_font);
        bottom = metrics.height();
        end = QPointF(0, metrics.ascent());
    }
    // Width stays 0 until something is typed, while the height keeps a line.
    setImplicitSize(m_typedLength > 0 ? width : 0, bottom);
    if (end != m_end) {
        m_end = end;
        emit endChanged();
    }
}

void TypedText::paint(QPainter *painter)
{
    painter->setPen(m_color);
    const bool rightToLeft = m_text.isRightToLeft();
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        if (line.textStart() >= m_typedLength)
            break;
        if (line.textStart() + line.textLength() <= m_typedLength) {
            line.draw(painter, QPointF());
            continue;
        }
        // The line being typed: only its typed part shows.
        const qreal x = line.cursorToX(m_typedLength);
        painter->save();
        // Right-to-left text runs from the right edge, so the clip keeps the part from the cursor
        // to the item's right.
        painter->setClipRect(rightToLeft ? QRectF(x, line.y(), width() - x, line.height())
                                         : QRectF(0, line.y(), x, line.height()));
        line.draw(painter, QPointF());
        painter->restore();
    }
}
