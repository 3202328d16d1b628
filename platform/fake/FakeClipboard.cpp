/*
 * Keeps the clipboard text, the selection and logs of writes and hand-overs in memory under one
 * mutex, so tests can read them from any thread.
 */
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

Clipboard::HandOver FakeClipboard::handOver(int)
{
    QMutexLocker lock(&m_mutex);
    // Records what the clipboard held, then answers the scripted result (Kept unless set); the
    // wait time is ignored.
    m_handedOver << m_text;
    return m_answer;
}

void FakeClipboard::setHandOverAnswer(HandOver answer)
{
    QMutexLocker lock(&m_mutex);
    m_answer = answer;
}

QStringList FakeClipboard::handedOver() const
{
    QMutexLocker lock(&m_mutex);
    return m_handedOver;
}
