#include "platform/fake/FakeAudioInput.h"

AudioInput::Status FakeAudioInput::start(const QAudioFormat &wanted, int bufferMicroseconds, BufferHandler onBuffer,
                                         QAudioFormat *actual, QString *error)
{
    QMutexLocker locker(&m_lock);
    ++m_starts;
    m_wanted = wanted;
    m_bufferMicroseconds = bufferMicroseconds;
    if (nextStatus != Status::Started) {
        if (nextStatus == Status::Failed && error)
            *error = failureText;
        return nextStatus;
    }
    m_format = deviceFormat.isValid() ? deviceFormat : wanted;
    *actual = m_format;
    m_handler = std::move(onBuffer);
    m_lost = false;
    return Status::Started;
}

void FakeAudioInput::stop()
{
    QMutexLocker locker(&m_lock);
    if (m_handler)
        ++m_stops;
    m_handler = nullptr;
}

void FakeAudioInput::setOnLost(LostHandler onLost)
{
    QMutexLocker locker(&m_lock);
    m_onLost = std::move(onLost);
}

bool FakeAudioInput::loseSource(const QString &why)
{
    QMutexLocker locker(&m_lock);
    if (!m_handler || m_lost)
        return false;
    m_lost = true;
    if (m_onLost)
        m_onLost(why);
    return true;
}

bool FakeAudioInput::deliver(const QByteArray &bytes)
{
    // Held while the handler runs, as a real capture thread is joined by stop().
    QMutexLocker locker(&m_lock);
    if (!m_handler || m_lost)
        return false;
    m_handler(bytes.constData(), bytes.size(), m_format);
    return true;
}

int FakeAudioInput::starts() const
{
    QMutexLocker l(&m_lock);
    return m_starts;
}
int FakeAudioInput::stops() const
{
    QMutexLocker l(&m_lock);
    return m_stops;
}
bool FakeAudioInput::capturing() const
{
    QMutexLocker l(&m_lock);
    return bool(m_handler);
}
QAudioFormat FakeAudioInput::wantedFormat() const
{
    QMutexLocker l(&m_lock);
    return m_wanted;
}
int FakeAudioInput::bufferMicroseconds() const
{
    QMutexLocker l(&m_lock);
    return m_bufferMicroseconds;
}
