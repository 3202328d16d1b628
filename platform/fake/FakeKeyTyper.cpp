#include "platform/fake/FakeKeyTyper.h"

#include "platform/Clipboard.h"

QStringList FakeKeyTyper::events() const
{
    QMutexLocker lock(&m_mutex);
    return m_events;
}

QString FakeKeyTyper::typed() const
{
    QMutexLocker lock(&m_mutex);
    return m_typed;
}

void FakeKeyTyper::clear()
{
    QMutexLocker lock(&m_mutex);
    m_events.clear();
    m_typed.clear();
}

void FakeKeyTyper::record(const QString &event)
{
    QMutexLocker lock(&m_mutex);
    m_events << event;
}

bool FakeKeyTyper::waitForModifiersReleased(int)
{
    record(QStringLiteral("modifiers"));
    return true;
}

void FakeKeyTyper::prepare(const QString &text)
{
    record(QStringLiteral("prepare:") + text);
}

void FakeKeyTyper::type(const QString &piece, int holdMs)
{
    record(QStringLiteral("type:%1/%2").arg(piece).arg(holdMs));
    std::function<void(const QString &)> hook;
    {
        QMutexLocker lock(&m_mutex);
        m_typed += piece;
        hook = m_onTyped;
    }
    if (hook)
        hook(piece);
}

void FakeKeyTyper::finish()
{
    record(QStringLiteral("finish"));
}

void FakeKeyTyper::restoreKeyboard()
{
    record(QStringLiteral("restore"));
}

void FakeKeyTyper::pressPasteShortcut(int holdMs, PasteKeys keys)
{
    record(QStringLiteral("%1:%2/%3")
               .arg(keys == PasteKeys::ShiftInsert ? QStringLiteral("shift-insert") : QStringLiteral("paste"))
               .arg(m_clipboard ? m_clipboard->text() : QString())
               .arg(holdMs));
}

quint64 FakeKeyTyper::activeWindow()
{
    QMutexLocker lock(&m_mutex);
    return m_activeWindow;
}

bool FakeKeyTyper::windowExists(quint64 window)
{
    QMutexLocker lock(&m_mutex);
    return window && !m_closed.contains(window);
}

bool FakeKeyTyper::isTerminal(quint64 window)
{
    QMutexLocker lock(&m_mutex);
    return m_terminals.contains(window);
}

int FakeKeyTyper::keymapChangesFor(const QString &)
{
    QMutexLocker lock(&m_mutex);
    return m_keymapChanges;
}

void FakeKeyTyper::setActiveWindow(quint64 window)
{
    QMutexLocker lock(&m_mutex);
    m_activeWindow = window;
}

void FakeKeyTyper::setClosed(quint64 window)
{
    QMutexLocker lock(&m_mutex);
    m_closed.insert(window);
}

void FakeKeyTyper::setTerminal(quint64 window)
{
    QMutexLocker lock(&m_mutex);
    m_terminals.insert(window);
}

void FakeKeyTyper::setKeymapChanges(int changes)
{
    QMutexLocker lock(&m_mutex);
    m_keymapChanges = changes;
}

void FakeKeyTyper::onTyped(std::function<void(const QString &)> hook)
{
    QMutexLocker lock(&m_mutex);
    m_onTyped = std::move(hook);
}
