#include "foundation/FocusReveal.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

// How much room is left around a revealed control.
constexpr qreal margin = 12;

// A list keeps its current entry in view itself (an open menu's entries):
// scrolled from here too, it would move under the pointer.
bool isView(const QQuickItem *item)
{
    return item->inherits("QQuickFlickable") && !item->inherits("QQuickItemView");
}

// Scrolls `view` so `shown` (an item inside it) is in sight.
void scrollTo(QQuickItem *view, const QQuickItem *shown)
{
    auto *content = view->property("contentItem").value<QQuickItem *>();
    if (!content)
        return;
    const qreal height = view->height();
    const qreal top = content->mapFromItem(shown, QPointF()).y() - margin;
    const qreal bottom = top + shown->height() + 2 * margin;
    const qreal contentY = view->property("contentY").toReal();
    const qreal maxY = std::max(qreal(0), view->property("contentHeight").toReal() - height);
    if (top < contentY)
        view->setProperty("contentY", std::max(qreal(0), top));
    else if (bottom > contentY + height)
        view->setProperty("contentY", std::min(maxY, bottom - height));
}

} // namespace

FocusReveal::FocusReveal(QQuickWindow *window) : QObject(window), m_window(window)
{
    m_later.setSingleShot(true);
    m_later.setInterval(0);
    connect(&m_later, &QTimer::timeout, this, &FocusReveal::reveal);
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusReveal::revealLater);
}

void FocusReveal::revealLater()
{
    m_later.start();
}

void FocusReveal::reveal()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_growth))
        disconnect(connection);
    m_growth.clear();
    QQuickItem *item = m_window ? m_window->activeFocusItem() : nullptr;
    if (!item || !item->isVisible())
        return;
    // Innermost first: a block that just appeared is placed now, so each
    // view scrolls once and not again a frame later under the pointer.
    const QQuickItem *block = nullptr;
    for (QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (around->metaObject()->indexOfMethod("forceLayout()") >= 0)
            QMetaObject::invokeMethod(around, "forceLayout");
        if (!block && around->objectName().endsWith(QLatin1String("Block")))
            block = around;
        if (!isView(around))
            continue;
        m_growth << connect(around, SIGNAL(contentHeightChanged()), this, SLOT(revealLater()));
        const bool blockFits = block && block->height() + 2 * margin <= around->height();
        scrollTo(around, blockFits ? block : item);
        block = nullptr;
    }
}
