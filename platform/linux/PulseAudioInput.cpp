#include "platform/linux/PulseAudioInput.h"

#include "platform/Logging.h"
#include "platform/linux/PulseDefaultSource.h"

#include <QMediaDevices>
#include <QScopeGuard>

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace {

bool sampleSpec(const QAudioFormat &format, pa_sample_spec *spec)
{
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8: spec->format = PA_SAMPLE_U8; break;
    case QAudioFormat::Int16: spec->format = PA_SAMPLE_S16LE; break;
    case QAudioFormat::Int32: spec->format = PA_SAMPLE_S32LE; break;
    case QAudioFormat::Float: spec->format = PA_SAMPLE_FLOAT32LE; break;
    default: return false;
    }
    spec->rate = uint32_t(format.sampleRate());
    spec->channels = uint8_t(format.channelCount());
    return format.sampleRate() > 0 && format.channelCount() > 0 && pa_sample_spec_valid(spec);
}

void wake(pa_threaded_mainloop *loop)
{
    pa_threaded_mainloop_signal(loop, 0);
}

} // namespace

// What the stream writes, collected into buffers of the requested length for
// the capture handler: the server hands over pieces of a few milliseconds.
// Filled on PulseAudio's thread; emptied there, and by stop() with the
// stream gone.
struct PulseAudioInput::Capture {
    pa_threaded_mainloop *loop = nullptr;
    pa_stream *stream = nullptr;
    AudioInput::BufferHandler handler;
    QAudioFormat format;
    qint64 bufferBytes = 1;
    QByteArray pending;

    // Told once that the capture ended on its own.
    AudioInput::LostHandler lost;
    bool lostReported = false;
    // The question of where a moved stream now records from.
    pa_operation *moveQuery = nullptr;

    void reportLost(const QString &why)
    {
        if (lostReported)
            return;
        lostReported = true;
        flush();
        if (lost)
            lost(why);
    }

    // Once capturing: the stream fails or ends with the connection (the
    // server stopped or restarted) or with its source (unloaded).
    static void onState(pa_stream *stream, void *self)
    {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
            static_cast<Capture *>(self)->reportLost(QStringLiteral("the capture stream ended"));
    }

    // A suspended source sends nothing until it is resumed.
    static void onSuspended(pa_stream *stream, void *self)
    {
        if (pa_stream_is_suspended(stream) == 1)
            static_cast<Capture *>(self)->reportLost(QStringLiteral("the source was suspended"));
    }

    // The server moves the stream when its source goes: onto what it falls
    // back to, which may be an output's monitor, and that records no one.
    static void onMoved(pa_stream *stream, void *self)
    {
        auto *capture = static_cast<Capture *>(self);
        if (capture->moveQuery) {
            pa_operation_cancel(capture->moveQuery);
            pa_operation_unref(capture->moveQuery);
        }
        capture->moveQuery = pa_context_get_source_info_by_index(
            pa_stream_get_context(stream), pa_stream_get_device_index(stream),
            [](pa_context *, const pa_source_info *info, int eol, void *self) {
                if (eol == 0 && info && info->monitor_of_sink != PA_INVALID_INDEX)
                    static_cast<Capture *>(self)->reportLost(QStringLiteral("the source went away"));
            },
            capture);
    }

    void flush()
    {
        if (!pending.isEmpty())
            handler(pending.constData(), pending.size(), format);
        pending.clear();
    }

    static void onRead(pa_stream *stream, size_t, void *self)
    {
        auto *capture = static_cast<Capture *>(self);
        const void *data = nullptr;
        size_t bytes = 0;
        while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
            if (data)
                capture->pending.append(static_cast<const char *>(data), qsizetype(bytes));
            else // a hole in the stream is silence
                capture->pending.append(qsizetype(bytes), '\0');
            pa_stream_drop(stream);
            if (capture->pending.size() >= capture->bufferBytes)
                capture->flush();
        }
    }
};

// Connects now, so the server is known by the time a recording starts.
PulseAudioInput::PulseAudioInput(int reconnectMs) : m_server(std::make_unique<PulseDefaultSource>(reconnectMs))
{
    logPlatformObjectMade("PulseAudioInput");
}

PulseAudioInput::~PulseAudioInput()
{
    stop();
}

QString PulseAudioInput::defaultSourceName() const
{
    return m_server->name();
}

QAudioDevice PulseAudioInput::defaultInputDevice() const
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

AudioInput::Status PulseAudioInput::start(const QAudioFormat &wanted, int bufferMicroseconds, BufferHandler onBuffer,
                                          QAudioFormat *actual, QString *error)
{
    stop();
    pa_sample_spec spec{};
    if (!sampleSpec(wanted, &spec))
        return Status::UnusableFormat;
    PulseDefaultSource &server = *m_server;
    pa_threaded_mainloop *loop = server.loop();
    if (!loop)
        return Status::NoDevice;

    pa_threaded_mainloop_lock(loop);
    auto unlock = qScopeGuard([loop] { pa_threaded_mainloop_unlock(loop); });
    pa_context *context = server.readyContext();
    if (!context) {
        if (error)
            *error = QStringLiteral("no connection to the sound server");
        return Status::NoDevice;
    }

    // The source the server calls its default now. A monitor of an output is
    // no microphone: it is what the server falls back to when the last
    // microphone goes, and it would record silence.
    struct Lookup {
        pa_threaded_mainloop *loop = nullptr;
        bool done = false;
        bool microphone = false;
        QByteArray name;
    } lookup;
    lookup.loop = loop;
    pa_operation *query = pa_context_get_source_info_by_name(
        context, "@DEFAULT_SOURCE@",
        [](pa_context *, const pa_source_info *info, int eol, void *self) {
            auto *l = static_cast<Lookup *>(self);
            if (eol == 0 && info) {
                l->name = info->name;
                l->microphone = info->monitor_of_sink == PA_INVALID_INDEX;
                return;
            }
            l->done = true;
            wake(l->loop);
        },
        &lookup);
    while (query && !lookup.done && pa_operation_get_state(query) == PA_OPERATION_RUNNING)
        pa_threaded_mainloop_wait(loop);
    if (query)
        pa_operation_unref(query);
    if (!lookup.microphone || lookup.name.isEmpty()) {
        if (error)
            *error = QStringLiteral("the sound server has no microphone as its default source");
        return Status::NoDevice;
    }

    auto capture = std::make_unique<Capture>();
    capture->loop = loop;
    capture->handler = std::move(onBuffer);
    capture->format = wanted;
    capture->bufferBytes = std::max<qint64>(wanted.bytesForDuration(bufferMicroseconds), 1);
    capture->pending.reserve(capture->bufferBytes * 2);
    capture->stream = pa_stream_new(context, "Dictation", &spec, nullptr);
    if (!capture->stream) {
        if (error)
            *error = QString::fromUtf8(pa_strerror(pa_context_errno(context)));
        return Status::Failed;
    }
    pa_stream_set_state_callback(
        capture->stream, [](pa_stream *, void *l) { wake(static_cast<pa_threaded_mainloop *>(l)); }, loop);
    pa_stream_set_read_callback(capture->stream, &Capture::onRead, capture.get());
    pa_buffer_attr attributes;
    attributes.maxlength = uint32_t(-1);
    attributes.tlength = uint32_t(-1);
    attributes.prebuf = uint32_t(-1);
    attributes.minreq = uint32_t(-1);
    attributes.fragsize = uint32_t(capture->bufferBytes);
    pa_stream_state_t state = PA_STREAM_FAILED;
    if (pa_stream_connect_record(capture->stream, lookup.name.constData(), &attributes, PA_STREAM_ADJUST_LATENCY)
        == 0) {
        while ((state = pa_stream_get_state(capture->stream)) == PA_STREAM_CREATING || state == PA_STREAM_UNCONNECTED)
            pa_threaded_mainloop_wait(loop);
    }
    if (state != PA_STREAM_READY) {
        if (error)
            *error = QStringLiteral("audio capture did not start: %1")
                         .arg(QString::fromUtf8(pa_strerror(pa_context_errno(context))));
        pa_stream_set_state_callback(capture->stream, nullptr, nullptr);
        pa_stream_set_read_callback(capture->stream, nullptr, nullptr);
        pa_stream_disconnect(capture->stream);
        pa_stream_unref(capture->stream);
        return Status::Failed;
    }
    capture->lost = m_onLost;
    pa_stream_set_state_callback(capture->stream, &Capture::onState, capture.get());
    pa_stream_set_suspended_callback(capture->stream, &Capture::onSuspended, capture.get());
    pa_stream_set_moved_callback(capture->stream, &Capture::onMoved, capture.get());
    qCDebug(lcPlatform) << "capturing from" << lookup.name << wanted;
    m_capture = std::move(capture);
    *actual = wanted;
    return Status::Started;
}

void PulseAudioInput::stop()
{
    if (!m_capture)
        return;
    pa_threaded_mainloop *loop = m_capture->loop;
    pa_threaded_mainloop_lock(loop);
    pa_stream_set_state_callback(m_capture->stream, nullptr, nullptr);
    pa_stream_set_read_callback(m_capture->stream, nullptr, nullptr);
    pa_stream_set_suspended_callback(m_capture->stream, nullptr, nullptr);
    pa_stream_set_moved_callback(m_capture->stream, nullptr, nullptr);
    if (m_capture->moveQuery) {
        pa_operation_cancel(m_capture->moveQuery);
        pa_operation_unref(m_capture->moveQuery);
    }
    pa_stream_disconnect(m_capture->stream);
    pa_stream_unref(m_capture->stream);
    pa_threaded_mainloop_unlock(loop);
    // No callback runs any more: what was collected goes out now, so no
    // audio is lost at a stop.
    m_capture->flush();
    m_capture.reset();
}
