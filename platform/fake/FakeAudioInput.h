#pragma once
#include "platform/AudioInput.h"

#include <QMutex>

// A scriptable microphone for tests: answers the status it is told to, counts
// starts and stops, and hands the test's buffers to the capture handler from
// whichever thread the test calls deliver() on.
class FakeAudioInput : public AudioInput
{
public:
    Status nextStatus = Status::Started;
    QAudioFormat deviceFormat; // what start() captures in; invalid = the wanted format
    QString failureText = QStringLiteral("fake capture failure");

    Status start(const QAudioFormat &wanted, int bufferMicroseconds, BufferHandler onBuffer, QAudioFormat *actual,
                 QString *error) override;
    void stop() override;
    void setOnLost(LostHandler onLost) override;

    // Calls the handler with `bytes` when capturing; answers whether it did.
    bool deliver(const QByteArray &bytes);
    // The source goes away mid-capture: the lost handler hears `why`, and no
    // buffer is delivered until the next start. Answers whether it was capturing.
    bool loseSource(const QString &why = QStringLiteral("the source went away"));

    int starts() const;
    int stops() const;
    bool capturing() const;
    QAudioFormat wantedFormat() const;
    int bufferMicroseconds() const;

private:
    mutable QMutex m_lock;
    BufferHandler m_handler;
    LostHandler m_onLost;
    bool m_lost = false;
    QAudioFormat m_wanted;
    QAudioFormat m_format;
    int m_bufferMicroseconds = 0;
    int m_starts = 0;
    int m_stops = 0;
};
