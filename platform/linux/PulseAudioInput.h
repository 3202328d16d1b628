#pragma once
#include "platform/AudioInput.h"
#include "platform/linux/PulseDefaultSource.h"

#include <QAudioDevice>

#include <memory>

// Captures from the sound server's default source with PulseAudio's own
// stream (PulseAudio, or PipeWire through its PulseAudio service). Qt 6.4's
// audio input is not used: it takes the first source it lists as the default,
// and once its connection to the server is lost (the server restarted) it
// never captures again. The stream is made on PulseDefaultSource's one
// connection, which follows the server; each start records from the source
// the server calls its default at that moment.
class PulseAudioInput : public AudioInput
{
public:
    // `reconnectMs`: see PulseDefaultSource.
    explicit PulseAudioInput(int reconnectMs = PulseDefaultSource::reconnectMs);
    ~PulseAudioInput() override;

    Status start(const QAudioFormat &wanted, int bufferMicroseconds, BufferHandler onBuffer, QAudioFormat *actual,
                 QString *error) override;
    bool hasStarted() const override;
    void stop() override;
    void setOnLost(LostHandler onLost) override { m_onLost = std::move(onLost); }

    // The sound server's default source name as last heard; empty while not
    // known. Never waits for the server.
    QString defaultSourceName() const;
    // The input Qt lists under that name, else Qt's own default; null when
    // there is no input at all.
    QAudioDevice defaultInputDevice() const;

    struct Capture;

private:
    // The one input's watcher of the default source; its connection carries
    // the capture streams, so it goes after them.
    std::unique_ptr<PulseDefaultSource> m_server;
    std::unique_ptr<Capture> m_capture;
    // Handed to each capture as it starts.
    LostHandler m_onLost;
};
