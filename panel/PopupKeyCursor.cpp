#include "panel/PopupKeyCursor.h"

#include <QMetaObject>

namespace {

bool usable(const QQuickItem *item)
{
    return item && item->isVisible() && item->isEnabled() && item->activeFocusOnTab();
}

// Whether `there` comes after `here` in reading order.
bool after(const QQuickItem *here, const QQuickItem *there)
{
    const QPointF a = here->mapToScene(QPointF());
    const QPointF b = there->mapToScene(QPointF());
    return b.y() > a.y() || (qFuzzyCompare(b.y(), a.y()) && b.x() > a.x());
}

} // namespace

void PopupKeyCursor::setRoot(QQuickItem *root)
{
    reset();
    m_root = root;
}

void PopupKeyCursor::reset()
{
    setStop(nullptr);
}

QQuickItem *PopupKeyCursor::stop() const
{
    return usable(m_stop) ? m_stop.data() : nullptr;
}

void PopupKeyCursor::move(Direction direction, Ends ends)
{
    if (!m_root)
        return;
    const bool forward = direction == Forward;
    QQuickItem *from = stop();
    QQuickItem *next = (from ? from : m_root.data())->nextItemInFocusChain(forward);
    if (!usable(next))
        return;
    if (from && ends == StopAtEnd && after(from, next) != forward)
        return;
    setStop(next);
}

void PopupKeyCursor::activate()
{
    // activated() is declared in FocusRing.qml, not in C++: a signal of a QML
    // document has no member function to point at, so it is emitted by name,
    // as QML's own callers of it would be.
    if (QQuickItem *target = stop())
        QMetaObject::invokeMethod(target, "activated");
}

void PopupKeyCursor::setStop(QQuickItem *stop)
{
    if (m_stop == stop)
        return;
    if (m_stop)
        m_stop->setProperty("shownFocus", false);
    m_stop = stop;
    if (m_stop)
        m_stop->setProperty("shownFocus", true);
}
