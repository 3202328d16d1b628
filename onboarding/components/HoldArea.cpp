#include "onboarding/components/HoldArea.h"

#include <QMouseEvent>
#include <QQuickWindow>

HoldArea::HoldArea(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void HoldArea::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press grabs the pointer: its release comes here even
    // when it happens outside.
    event->accept();
    begin();
}

void HoldArea::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void HoldArea::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    end();
}

void HoldArea::mouseUngrabEvent()
{
    end();
}

void HoldArea::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        end();
        watchWindow();
    } else if (change == ItemVisibleHasChanged && !value.boolValue) {
        end();
    }
}

void HoldArea::watchWindow()
{
    disconnect(m_windowVisible);
    disconnect(m_windowActive);
    m_window = window();
    if (!m_window)
        return;
    m_windowVisible = connect(m_window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            end();
    });
    // A window-manager shortcut that takes the keyboard mid-press swallows
    // the release; losing the focus is all that is seen of it.
    m_windowActive = connect(m_window, &QWindow::activeChanged, this, [this] {
        if (m_window && !m_window->isActive())
            end();
    });
}

void HoldArea::begin()
{
    if (m_pressed)
        return;
    m_pressed = true;
    emit pressedChanged();
    emit pressStarted();
}

void HoldArea::end()
{
    if (!m_pressed)
        return;
    m_pressed = false;
    emit pressedChanged();
    emit pressEnded();
}
