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
    // A start answers Started but stays on its way (no buffer, hasStarted()
    // false) until startNow() or failStart(), as when the sound server is slow.
    bool startsPending = false;

    Status start(const QAudioFormat &wanted, int bufferMicroseconds, BufferHandler onBuffer, QAudioFormat *actual,
                 QString *error) override;
    bool hasStarted() const override;
    void stop() override;
    void setOnLost(LostHandler onLost) override;

    // The start on its way is set up; answers whether one was on its way.
    bool startNow();
    // The start on its way never comes: the lost handler hears `why` as a
    // capture that never started. Answers whether one was on its way.
    bool failStart(const QString &why = QStringLiteral("the sound server did not answer"));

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
    bool m_started = false;
    QAudioFormat m_wanted;
    QAudioFormat m_format;
    int m_bufferMicroseconds = 0;
    int m_starts = 0;
    int m_stops = 0;
};
