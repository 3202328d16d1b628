/*
 * Shows a tooltip centred 4 pixels below a QML item, or hides it. Both do nothing unless the app
 * is a QApplication, because QToolTip is a widgets class.
 */
#include "hud/foundation/ToolTipHelper.h"

#include <QApplication>
#include <QQuickItem>
#include <QToolTip>

void ToolTipHelper::show(const QString &text, QQuickItem *item)
{
    if (!item || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QPointF below(item->width() / 2, item->height() + 4);
    QToolTip::showText(item->mapToGlobal(below).toPoint(), text);
}

void ToolTipHelper::hide()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QToolTip::hideText();
}
