#include "platform/linux/PulseAudioInput.h"

#include "platform/Logging.h"
#include "platform/linux/PulseDefaultSource.h"

#include <QAudioSource>
#include <QMediaDevices>

namespace {

// Collects what the audio source writes into buffers of the requested
// length for the capture handler. The source writes whatever pieces the sound
// server hands it, which can be a few milliseconds each.
class TapDevice : public QIODevice
{
public:
    TapDevice(AudioInput::BufferHandler handler, QAudioFormat format, qint64 bufferBytes)
        : m_handler(std::move(handler)), m_format(std::move(format)), m_bufferBytes(std::max<qint64>(bufferBytes, 1))
    {
        m_pending.reserve(m_bufferBytes * 2);
    }

    // Hands over what has been collected so far, so no audio is lost at a stop.
    void flushPending()
    {
        if (!m_pending.isEmpty())
            m_handler(m_pending.constData(), m_pending.size(), m_format);
        m_pending.clear();
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 bytes) override
    {
        m_pending.append(data, bytes);
        if (m_pending.size() >= m_bufferBytes)
            flushPending();
        return bytes;
    }

private:
    AudioInput::BufferHandler m_handler;
    QAudioFormat m_format;
    qint64 m_bufferBytes;
    QByteArray m_pending;
};

} // namespace

std::unique_ptr<AudioInput> AudioInput::createDefault()
{
    return std::make_unique<PulseAudioInput>();
}

PulseAudioInput::PulseAudioInput()
{
    // Connects now, so the default source is known by the time a recording starts.
    PulseDefaultSource::instance();
    m_thread.setObjectName(QStringLiteral("AudioCapture"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
}

PulseAudioInput::~PulseAudioInput()
{
    stop();
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

QString PulseAudioInput::defaultSourceName()
{
    return PulseDefaultSource::instance().name();
}

QAudioDevice PulseAudioInput::defaultInputDevice()
{
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    if (inputs.isEmpty())
        return {};
    const QByteArray name = defaultSourceName().toUtf8();
    for (const QAudioDevice &device : inputs)
        if (!name.isEmpty() && device.id() == name)
            return device;
    const QAudioDevice fallback = QMediaDevices::defaultAudioInput();
    return fallback.isNull() ? inputs.first() : fallback;
}

AudioInput::Status PulseAudioInput::start(const QAudioFormat &wanted, int bufferMicroseconds,
                                          BufferHandler onBuffer, QAudioFormat *actual, QString *error)
{
    stop();
    const QAudioDevice device = defaultInputDevice();
    if (device.isNull())
        return Status::NoDevice;
    QAudioFormat format = wanted;
    if (!device.isFormatSupported(wanted)) {
        format = device.preferredFormat();
        if (!format.isValid() || format.channelCount() < 1 || format.sampleRate() < 1)
            return Status::UnusableFormat;
    }
    qCDebug(lcPlatform) << "capturing from" << device.id() << format;

    if (!m_thread.isRunning())
        m_thread.start(QThread::HighPriority);
    Status status = Status::Failed;
    QMetaObject::invokeMethod(
        m_worker,
        [&] {
            m_source = new QAudioSource(device, format);
            m_source->setBufferSize(format.bytesForDuration(bufferMicroseconds));
            QObject::connect(m_source, &QAudioSource::stateChanged, m_source, [source = m_source](QAudio::State) {
                if (source->error() != QAudio::NoError)
                    qCWarning(lcPlatform) << "audio capture error" << source->error();
            });
            m_tap = new TapDevice(std::move(onBuffer), format, format.bytesForDuration(bufferMicroseconds));
            m_tap->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            m_source->start(m_tap);
            if (m_source->error() != QAudio::NoError || m_source->state() == QAudio::StoppedState) {
                if (error)
                    *error = QStringLiteral("audio capture did not start (QAudio::Error %1)").arg(int(m_source->error()));
                delete m_source;
                m_source = nullptr;
                delete m_tap;
                m_tap = nullptr;
                return;
            }
            status = Status::Started;
        },
        Qt::BlockingQueuedConnection);
    if (status == Status::Started)
        *actual = format;
    return status;
}

void PulseAudioInput::stop()
{
    if (!m_thread.isRunning())
        return;
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            if (m_source) {
                m_source->stop();
                delete m_source;
                m_source = nullptr;
            }
            if (m_tap)
                static_cast<TapDevice *>(m_tap)->flushPending();
            delete m_tap;
            m_tap = nullptr;
        },
        Qt::BlockingQueuedConnection);
}
