#include "foundation/ToolTipHelper.h"

#include <QApplication>
#include <QQuickItem>
#include <QTextLayout>
#include <QToolTip>

namespace {

// How wide a tip's lines run at most.
constexpr qreal tipLineWidth = 400;

// `text` broken into lines of at most tipLineWidth in the tip's font, where
// the language allows a break (between words, or between characters in
// Chinese and Japanese). A plain text tip is one line as wide as the screen
// allows, and a rich text one is made narrow and tall by QLabel.
QString wrapped(const QString &text)
{
    QTextLayout layout(text, QToolTip::font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(tipLineWidth);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void ToolTipHelper::show(const QString &text, QQuickItem *item)
{
    if (!item || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QPointF below(item->width() / 2, item->height() + 4);
    QToolTip::showText(item->mapToGlobal(below).toPoint(), wrapped(text));
}

void ToolTipHelper::hide()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QToolTip::hideText();
}
