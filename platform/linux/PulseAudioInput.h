#pragma once
#include "platform/AudioInput.h"

#include <QAudioDevice>
#include <QThread>

class QAudioSource;
class QIODevice;

// Captures with Qt Multimedia (PulseAudio, or PipeWire through its PulseAudio
// service). Qt 6.4 takes the first source it lists as the default input, not
// the one the user chose in the sound settings, so the device is the one
// named by the sound server's default source, which PulseDefaultSource keeps
// track of ahead of time.
class PulseAudioInput : public AudioInput
{
public:
    PulseAudioInput();
    ~PulseAudioInput() override;

    Status start(const QAudioFormat &wanted, int bufferMicroseconds, BufferHandler onBuffer,
                 QAudioFormat *actual, QString *error) override;
    void stop() override;

    // The sound server's default source name as last heard; empty while not
    // known. Never waits for the server.
    static QString defaultSourceName();
    // The input Qt lists under that name, else Qt's own default; null when
    // there is no input at all.
    static QAudioDevice defaultInputDevice();

private:
    QThread m_thread;
    QObject *m_worker = nullptr;      // lives on m_thread
    QAudioSource *m_source = nullptr; // created, used and deleted on m_thread
    QIODevice *m_tap = nullptr;       // likewise
};
