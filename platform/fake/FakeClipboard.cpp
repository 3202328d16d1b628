#include "platform/fake/FakeClipboard.h"

void FakeClipboard::setText(const QString &text)
{
    QMutexLocker lock(&m_mutex);
    m_text = text;
    m_writes << text;
}

QString FakeClipboard::text()
{
    QMutexLocker lock(&m_mutex);
    return m_text;
}

QStringList FakeClipboard::writes() const
{
    QMutexLocker lock(&m_mutex);
    return m_writes;
}

void FakeClipboard::setSelectionText(const QString &text)
{
    QMutexLocker lock(&m_mutex);
    m_selection = text;
}

QString FakeClipboard::selectionText() const
{
    QMutexLocker lock(&m_mutex);
    return m_selection;
}
