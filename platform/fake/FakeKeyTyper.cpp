/*
 * Recording key typer: every call appends an event string under one mutex, so the typing thread
 * can write while the test thread reads copies through events() and typed(). The setters stand in
 * for the window manager: active window, keyboard focus, closed and terminal windows. prepare()
 * stores the target that type() then checks against the keyboard focus, which lets a test make
 * pieces miss.
 */
#include "platform/fake/FakeKeyTyper.h"

#include "platform/Clipboard.h"

QStringList FakeKeyTyper::events() const
{
    QMutexLocker lock(&m_mutex);
    // A copy taken under the lock, so the caller may read it while typing goes on.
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

void FakeKeyTyper::prepare(const QString &text, quint64 target)
{
    {
        QMutexLocker lock(&m_mutex);
        m_target = target;
    }
    record(QStringLiteral("prepare:") + text);
}

qsizetype FakeKeyTyper::type(const QString &piece, int holdMs)
{
    // The hook is copied under the lock and run after the lock is released, so it may call
    // setKeyboardFocus() or other locking setters without blocking on the non-recursive mutex.
    std::function<void(const QString &)> hook;
    {
        QMutexLocker lock(&m_mutex);
        // A zero target skips the check; otherwise a piece typed while the focus is elsewhere is
        // recorded as missed, nothing is added to typed(), and 0 characters are reported.
        if (m_target && m_keyboardFocus != m_target) {
            m_events << QStringLiteral("missed:") + piece;
            return 0;
        }
        m_events << QStringLiteral("type:%1/%2").arg(piece).arg(holdMs);
        m_typed += piece;
        hook = m_onTyped;
    }
    if (hook)
        hook(piece);
    // The count is in UTF-16 units, e.g. 5 for "hello".
    return piece.size();
}

void FakeKeyTyper::finish()
{
    record(QStringLiteral("finish"));
}

void FakeKeyTyper::restoreKeyboard()
{
    record(QStringLiteral("restore"));
}

bool FakeKeyTyper::pressPasteShortcut(int holdMs, PasteKeys keys, quint64 target)
{
    {
        QMutexLocker lock(&m_mutex);
        // Here the target comes from the call, not from prepare(); zero again skips the check.
        if (target && m_keyboardFocus != target) {
            m_events << QStringLiteral("missed:paste");
            return false;
        }
    }
    // The clipboard is read outside the mutex; with no clipboard and holdMs 40 the event is
    // "paste:/40".
    record(QStringLiteral("%1:%2/%3")
               .arg(keys == PasteKeys::ShiftInsert ? QStringLiteral("shift-insert") : QStringLiteral("paste"))
               .arg(m_clipboard ? m_clipboard->text() : QString())
               .arg(holdMs));
    return true;
}

quint64 FakeKeyTyper::activeWindow()
{
    QMutexLocker lock(&m_mutex);
    return m_activeWindow;
}

bool FakeKeyTyper::windowExists(quint64 window)
{
    QMutexLocker lock(&m_mutex);
    // Window 0 never exists; any other window exists until setClosed() names it.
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
    // The text is ignored: every text gets the count last set by setKeymapChanges().
    return m_keymapChanges;
}

void FakeKeyTyper::setActiveWindow(quint64 window)
{
    QMutexLocker lock(&m_mutex);
    m_activeWindow = window;
    // Keyboard focus follows activation; setKeyboardFocus() moves only the focus.
    m_keyboardFocus = window;
}

void FakeKeyTyper::setKeyboardFocus(quint64 window)
{
    QMutexLocker lock(&m_mutex);
    m_keyboardFocus = window;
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
