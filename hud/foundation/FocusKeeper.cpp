#include "hud/foundation/FocusKeeper.h"

#include <QQuickItem>
#include <QQuickWindow>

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

void FocusKeeper::follow(QQuickItem *item)
{
    disconnect(m_visible);
    disconnect(m_enabled);
    disconnect(m_destroyed);
    if (!item)
        return;
    m_visible = connect(item, &QQuickItem::visibleChanged, this, &FocusKeeper::checkLater);
    m_enabled = connect(item, &QQuickItem::enabledChanged, this, &FocusKeeper::checkLater);
    m_destroyed = connect(item, &QObject::destroyed, this, &FocusKeeper::checkLater);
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

void FocusKeeper::check()
{
    m_checkPending = false;
    // A window without the keyboard has no focus item; it finds its own
    // again when it is activated, and is checked then.
    if (!m_root || !m_window || !m_window->isActive())
        return;
    QQuickItem *item = m_window->activeFocusItem();
    const bool lost = !item || item == m_window->contentItem() || !item->isVisible() || !item->isEnabled();
    if (!lost)
        return;
    auto *handOn = m_root->property("focusHandOn").value<QQuickItem *>();
    if (!handOn || !handOn->isVisible() || !handOn->isEnabled())
        handOn = m_root;
    handOn->forceActiveFocus(Qt::OtherFocusReason);
}
