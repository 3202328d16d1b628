/*
 * Tracks whether the item is visible inside a shown window, rechecking on scene and visibility
 * changes and on its window's visibleChanged, and signals only on a change.
 */
#include "onboarding/components/OnScreen.h"

#include <QQuickWindow>

OnScreen::OnScreen(QQuickItem *parent) : QQuickItem(parent) {}

void OnScreen::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        // The old window's signal is dropped first, so only the current window drives refresh.
        disconnect(m_windowVisible);
        m_window = value.window;
        if (m_window)
            m_windowVisible = connect(m_window, &QWindow::visibleChanged, this, &OnScreen::refresh);
    }
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        refresh();
}

void OnScreen::refresh()
{
    const bool shown = isVisible() && m_window && m_window->isVisible();
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}
