#include "engine/startup/ActivationPolicy.h"

#include "platform/WindowTaskBar.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

ActivationPolicy::ActivationPolicy(WindowTaskBar &taskBar, QObject *parent) : QObject(parent), m_taskBar(taskBar)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

ActivationPolicy::~ActivationPolicy() = default;

bool ActivationPolicy::follows(const QWindow *window)
{
    if (!window || window->parent())
        return false;
    const Qt::WindowFlags flags = window->flags();
    const Qt::WindowType type = window->type();
    return (type == Qt::Window || type == Qt::Dialog) && !(flags & Qt::FramelessWindowHint)
           && !(flags & Qt::BypassWindowManagerHint);
}

void ActivationPolicy::setPolicy(Policy policy)
{
    if (m_policy == policy)
        return;
    m_policy = policy;
    // Windows already on screen change in place; the rest at their first show.
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->handle() && follows(window))
            m_taskBar.setShown(window, showsInTaskBar());
}

bool ActivationPolicy::eventFilter(QObject *watched, QEvent *event)
{
    // The native window exists but is not mapped yet: the one moment the
    // window manager reads the entry from the window itself.
    if (event->type() == QEvent::PlatformSurface
        && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated) {
        auto *window = qobject_cast<QWindow *>(watched);
        if (follows(window))
            m_taskBar.setShown(window, showsInTaskBar());
    }
    return QObject::eventFilter(watched, event);
}
