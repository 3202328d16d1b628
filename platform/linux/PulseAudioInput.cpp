#include "platform/linux/PulseAudioInput.h"

#include "platform/Logging.h"

#include <QAudioSource>
#include <QElapsedTimer>
#include <QMediaDevices>

#include <pulse/pulseaudio.h>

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

constexpr int serverQueryTimeoutMs = 2000;

} // namespace

std::unique_ptr<AudioInput> AudioInput::createDefault()
{
    return std::make_unique<PulseAudioInput>();
}

PulseAudioInput::PulseAudioInput()
{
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
    struct Query {
        QString name;
        bool done = false;
    } query;

    pa_mainloop *loop = pa_mainloop_new();
    if (!loop)
        return {};
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "Orvinta");
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        pa_operation *operation = nullptr;
        QElapsedTimer clock;
        clock.start();
        // A server that stops answering must not hold up the recording for
        // long: give up after a short while and fall back to Qt's default.
        while (!query.done && clock.elapsed() < serverQueryTimeoutMs) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED)
                break;
            if (state == PA_CONTEXT_READY && !operation) {
                operation = pa_context_get_server_info(
                    context,
                    [](pa_context *, const pa_server_info *info, void *userdata) {
                        auto *q = static_cast<Query *>(userdata);
                        if (info && info->default_source_name)
                            q->name = QString::fromUtf8(info->default_source_name);
                        q->done = true;
                    },
                    &query);
                if (!operation)
                    break;
            }
            if (pa_mainloop_prepare(loop, 50'000) < 0 || pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
                break;
        }
        if (operation) {
            if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
                pa_operation_cancel(operation);
            pa_operation_unref(operation);
        }
        if (!query.done)
            qCWarning(lcPlatform) << "the sound server did not name its default source";
        pa_context_disconnect(context);
    }
    if (context)
        pa_context_unref(context);
    pa_mainloop_free(loop);
    return query.name;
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
