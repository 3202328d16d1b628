#pragma once
#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// The microphone: the sound server's default input, captured on a thread of
// its own so a busy GUI thread never loses audio.
class AudioInput
{
public:
    // Receives each captured buffer, on the capture thread, with the format it
    // is in (the one start() answered).
    using BufferHandler = std::function<void(const char *data, qint64 bytes, const QAudioFormat &format)>;

    enum class Status {
        Started,
        NoDevice,       // the machine has no input device at all
        UnusableFormat, // the device offers no format that can be captured
        Failed,         // the sound server refused to start the capture
    };

    virtual ~AudioInput() = default;

    // Starts capturing the default input in `wanted`, or in the device's own
    // format when it refuses that one; `*actual` receives the format the
    // buffers come in. Never waits for the sound server: what is known at
    // once is answered at once (on Failed, `*error` says why); Started means
    // the capture is set up or on its way. One on its way that the server
    // does not set up within startLimitMs (none answers, the source is gone)
    // is told to the lost handler as never started. Buffers of about
    // `bufferMicroseconds` arrive until stop() returns.
    virtual Status start(const QAudioFormat &wanted, int bufferMicroseconds, BufferHandler onBuffer,
                         QAudioFormat *actual, QString *error) = 0;

    // The longest a capture may take to start.
    static constexpr int startLimitMs = 2000;

    // The capture of the last start() is set up and recording (it may have
    // ended on its own since). False once stopped.
    virtual bool hasStarted() const = 0;

    // Stops capturing; no buffer is delivered once this returns. Harmless when
    // nothing is being captured.
    virtual void stop() = 0;

    // Told, once per capture and on any thread, that the capture under way
    // ended on its own: the source went away or was suspended, or the sound
    // server stopped; with `started` false, it never started (no microphone,
    // refused, or no answer within startLimitMs). No buffer follows; stop()
    // is still to be called. `why` is for the log. Set it before start().
    using LostHandler = std::function<void(const QString &why, bool started)>;
    virtual void setOnLost(LostHandler onLost) = 0;
};
