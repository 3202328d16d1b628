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
    QMutexLocker lock(&m_mutex);
    m_typed += piece;
}

void FakeKeyTyper::finish()
{
    record(QStringLiteral("finish"));
}

void FakeKeyTyper::restoreKeyboard()
{
    record(QStringLiteral("restore"));
}

void FakeKeyTyper::pressPasteShortcut(int holdMs)
{
    record(QStringLiteral("paste:%1/%2").arg(m_clipboard ? m_clipboard->text() : QString()).arg(holdMs));
}
