#include "shared-ui/FocusKeeper.h"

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
    m_changed = false;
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

} // namespace

void FocusKeeper::waitFor(QQuickItem *handOn)
{
    m_waitingFor = handOn;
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
    if (item == m_root && m_waitingFor) {
        if (usable(m_waitingFor)) {
            QQuickItem *handOn = m_waitingFor;
            waitFor(nullptr);
            handOn->forceActiveFocus(Qt::OtherFocusReason);
        }
        return;
    }
    // The user moved on; the root no longer holds the focus for anyone.
    waitFor(nullptr);
    const bool gone = m_changed && !usable(item);
    m_changed = false;
    if (item && item != m_window->contentItem() && !gone)
        return;
    auto *handOn = m_root->property("focusHandOn").value<QQuickItem *>();
    if (usable(handOn)) {
        handOn->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    m_root->forceActiveFocus(Qt::OtherFocusReason);
    waitFor(handOn);
}
