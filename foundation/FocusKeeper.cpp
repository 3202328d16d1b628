#include "foundation/FocusKeeper.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

FocusKeeper::FocusKeeper(QQuickItem *root) : QObject(root), m_root(root), m_window(root ? root->window() : nullptr)
{
    if (!m_window)
        return;
    connect(m_window, &QQuickWindow::activeFocusItemChanged, this, [this] {
        follow(m_window->activeFocusItem());
        checkLater();
    });
    follow(m_window->activeFocusItem());
}

namespace {

// The window's content item, or a focus scope (a Loader) the keys were left
// on when Qt took them from a disabled control inside it: no control.
bool holdsNoControl(const QQuickItem *item, const QQuickWindow *window)
{
    return !item || item == window->contentItem()
           || ((item->flags() & QQuickItem::ItemIsFocusScope) && !item->activeFocusOnTab());
}

} // namespace

void FocusKeeper::follow(QQuickItem *item)
{
    m_changed = false;
    if (item != m_root && !holdsNoControl(item, m_window))
        m_lastControl = item;
    // Only a control that goes while it has the focus is left: one given
    // the focus while hidden (a recorder armed before its block shows) is
    // on its way in.
    watch(item, m_focused, [this] {
        m_changed = true;
        checkLater();
    });
}

void FocusKeeper::watch(QQuickItem *item, Watch &watch, const std::function<void()> &changed)
{
    for (const QMetaObject::Connection &connection : watch)
        disconnect(connection);
    if (item)
        watch = {connect(item, &QQuickItem::visibleChanged, this, changed),
                 connect(item, &QQuickItem::enabledChanged, this, changed)};
}

void FocusKeeper::checkLater()
{
    // A control hidden and shown again in one turn (a page rebuilt, a block
    // that appears with the recorder it holds) keeps its focus: the check
    // waits until the turn's changes are done.
    if (m_checkPending)
        return;
    m_checkPending = true;
    QMetaObject::invokeMethod(this, &FocusKeeper::check, Qt::QueuedConnection);
}

namespace {

bool usable(const QQuickItem *item)
{
    return item && item->isVisible() && item->isEnabled();
}

// `item` when it is a Tab stop, otherwise the first one inside it.
QQuickItem *tabStopIn(QQuickItem *item)
{
    if (!usable(item))
        return nullptr;
    if (item->activeFocusOnTab())
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *stop = tabStopIn(child))
            return stop;
    return nullptr;
}

// How far apart two rectangles lie: 0 when they touch or overlap.
qreal gap(const QRectF &a, const QRectF &b)
{
    const qreal dx = std::max({qreal(0), a.left() - b.right(), b.left() - a.right()});
    const qreal dy = std::max({qreal(0), a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The Tab stop inside `within`, other than `wentAway` and what it holds,
// nearest to where `wentAway` lies; the first in reading order of equals.
QQuickItem *nearestTabStop(QQuickItem *within, QQuickItem *wentAway)
{
    const QRectF from = sceneRect(wentAway);
    QQuickItem *nearest = nullptr;
    qreal best = 0;
    QList<QQuickItem *> todo{within};
    while (!todo.isEmpty()) {
        QQuickItem *item = todo.takeFirst();
        if (item == wentAway || !usable(item))
            continue;
        if (item->activeFocusOnTab()) {
            const qreal distance = gap(from, sceneRect(item));
            if (!nearest || distance < best) {
                nearest = item;
                best = distance;
            }
        }
        todo = item->childItems() + todo;
    }
    return nearest;
}

} // namespace

QQuickItem *FocusKeeper::handOnFor(QQuickItem *wentAway) const
{
    if (!wentAway)
        return nullptr;
    for (QQuickItem *around = wentAway->parentItem(); around && around != m_root; around = around->parentItem()) {
        if (QQuickItem *named = tabStopIn(around->property("focusHandOn").value<QQuickItem *>()))
            return named;
        if (around->property("focusHandsOnNearest").toBool())
            if (QQuickItem *nearest = nearestTabStop(around, wentAway))
                return nearest;
    }
    return nullptr;
}

void FocusKeeper::holdFor(QQuickItem *wentAway, QQuickItem *handOn)
{
    m_wentAway = wentAway;
    m_waitingFor = handOn;
    watch(wentAway, m_wentAwayWatch, [this] { checkLater(); });
    watch(handOn, m_handOn, [this] { checkLater(); });
}

void FocusKeeper::check()
{
    m_checkPending = false;
    // A window without the keyboard has no focus item; it finds its own
    // again when it is activated, and is checked then.
    if (!m_root || !m_window || !m_window->isActive())
        return;
    QQuickItem *item = m_window->activeFocusItem();
    if (item == m_root && (m_wentAway || m_waitingFor)) {
        // The control that went, back again, comes first: its user was on it.
        for (QQuickItem *candidate : {m_wentAway.data(), m_waitingFor.data()}) {
            if (usable(candidate)) {
                holdFor(nullptr, nullptr);
                candidate->forceActiveFocus(Qt::OtherFocusReason);
                return;
            }
        }
        return;
    }
    // The user moved on; the root no longer holds the focus for anyone.
    holdFor(nullptr, nullptr);
    const bool gone = m_changed && !usable(item);
    m_changed = false;
    if (!holdsNoControl(item, m_window) && !gone)
        return;
    QQuickItem *wentAway = gone ? item : (usable(m_lastControl) ? nullptr : m_lastControl.data());
    if (QQuickItem *next = handOnFor(wentAway)) {
        next->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    auto *handOn = m_root->property("focusHandOn").value<QQuickItem *>();
    if (usable(handOn)) {
        handOn->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    m_root->forceActiveFocus(Qt::OtherFocusReason);
    holdFor(wentAway, handOn);
}
