/*
 * Keeps all fake capture state under one mutex, so a test may drive it from any thread. start()
 * records the request and either answers the scripted nextStatus or installs the handler.
 * startNow(), failStart(), loseSource() and deliver() act only while a handler is installed and
 * not lost, and stop() clears the handler.
 */
#include "platform/fake/FakeAudioInput.h"

AudioInput::Status FakeAudioInput::start(const QAudioFormat &wanted, int bufferMicroseconds, BufferHandler onBuffer,
                                         QAudioFormat *actual, QString *error)
{
    QMutexLocker locker(&m_lock);
    ++m_starts;
    m_wanted = wanted;
    m_bufferMicroseconds = bufferMicroseconds;
    // A refused start keeps the previous handler and format, but is still counted.
    if (nextStatus != Status::Started) {
        if (nextStatus == Status::Failed && error)
            *error = failureText;
        return nextStatus;
    }
    m_format = deviceFormat.isValid() ? deviceFormat : wanted;
    *actual = m_format;
    m_handler = std::move(onBuffer);
    m_lost = false;
    // With startsPending the capture is set up but not started, so deliver() refuses until
    // startNow().
    m_started = !startsPending;
    return Status::Started;
}

bool FakeAudioInput::hasStarted() const
{
    QMutexLocker locker(&m_lock);
    return m_handler && m_started;
}

bool FakeAudioInput::startNow()
{
    QMutexLocker locker(&m_lock);
    if (!m_handler || m_lost || m_started)
        return false;
    m_started = true;
    return true;
}

bool FakeAudioInput::failStart(const QString &why)
{
    QMutexLocker locker(&m_lock);
    if (!m_handler || m_lost || m_started)
        return false;
    m_lost = true;
    // Called with the lock held; a handler that calls back into this object would deadlock on the
    // non-recursive mutex.
    if (m_onLost)
        m_onLost(why, false);
    return true;
}

void FakeAudioInput::stop()
{
    QMutexLocker locker(&m_lock);
    // Counts only a stop that ended a capture, so a repeated stop() adds nothing.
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
        m_onLost(why, m_started);
    return true;
}

bool FakeAudioInput::deliver(const QByteArray &bytes)
{
    // Held while the handler runs, as a real capture thread is joined by stop().
    QMutexLocker locker(&m_lock);
    if (!m_handler || m_lost || !m_started)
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
