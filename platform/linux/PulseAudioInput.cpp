#include "platform/linux/PulseAudioInput.h"

#include "platform/Logging.h"
#include "platform/linux/PulseDefaultSource.h"

#include <QMediaDevices>
#include <QScopeGuard>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <utility>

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

} // namespace

// One capture from the start to the stop: the way to a recording stream
// (the connection, the default source, the stream), then what the stream
// writes, collected into buffers of the requested length for the capture
// handler (the server hands over pieces of a few milliseconds). Everything
// runs on PulseAudio's thread, or with its lock held, and never waits: each
// step goes on from the server's answer to the one before, and a start the
// server leaves unanswered ends at its deadline.
struct PulseAudioInput::Capture {
    pa_threaded_mainloop *loop = nullptr;
    pa_sample_spec spec{};
    pa_stream *stream = nullptr;
    AudioInput::BufferHandler handler;
    QAudioFormat format;
    qint64 bufferBytes = 1;
    QByteArray pending;

    // The question of which source is the default, while asked, and its answer.
    pa_operation *lookup = nullptr;
    QByteArray source;
    bool microphone = false;
    // Ends a start the server leaves unanswered.
    pa_time_event *deadline = nullptr;
    // The stream is set up; read on any thread.
    std::atomic_bool started = false;

    // Told once that the capture ended on its own, or never started.
    AudioInput::LostHandler lost;
    bool lostReported = false;
    // The question of where a moved stream now records from.
    pa_operation *moveQuery = nullptr;

    void reportLost(const QString &why)
    {
        if (lostReported)
            return;
        lostReported = true;
        cancelDeadline();
        flush();
        if (lost)
            lost(why, started);
    }

    void armDeadline()
    {
        pa_mainloop_api *api = pa_threaded_mainloop_get_api(loop);
        timeval when{};
        pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(AudioInput::startLimitMs) * PA_USEC_PER_MSEC);
        deadline = api->time_new(
            api, &when,
            [](pa_mainloop_api *a, pa_time_event *event, const timeval *, void *self) {
                auto *capture = static_cast<Capture *>(self);
                a->time_free(event);
                capture->deadline = nullptr;
                capture->reportLost(QStringLiteral("the sound server did not start the capture within %1 ms")
                                        .arg(AudioInput::startLimitMs));
            },
            this);
    }

    void cancelDeadline()
    {
        if (deadline)
            pa_threaded_mainloop_get_api(loop)->time_free(deadline);
        deadline = nullptr;
    }

    // The connection answered (null: it failed).
    void onConnection(pa_context *context)
    {
        if (!context) {
            reportLost(QStringLiteral("no connection to the sound server"));
            return;
        }
        lookUpDefault(context);
    }

    // The source the server calls its default now. A monitor of an output is
    // no microphone: it is what the server falls back to when the last
    // microphone goes, and it would record silence.
    void lookUpDefault(pa_context *context)
    {
        lookup = pa_context_get_source_info_by_name(
            context, "@DEFAULT_SOURCE@",
            [](pa_context *context, const pa_source_info *info, int eol, void *self) {
                auto *capture = static_cast<Capture *>(self);
                if (eol == 0 && info) {
                    capture->source = info->name;
                    capture->microphone = info->monitor_of_sink == PA_INVALID_INDEX;
                    return;
                }
                pa_operation_unref(std::exchange(capture->lookup, nullptr));
                if (!capture->microphone || capture->source.isEmpty())
                    capture->reportLost(QStringLiteral("the sound server has no microphone as its default source"));
                else
                    capture->connectStream(context);
            },
            this);
        if (!lookup)
            reportLost(QString::fromUtf8(pa_strerror(pa_context_errno(context))));
    }

    void connectStream(pa_context *context)
    {
        stream = pa_stream_new(context, "Dictation", &spec, nullptr);
        if (!stream) {
            reportLost(QString::fromUtf8(pa_strerror(pa_context_errno(context))));
            return;
        }
        pa_stream_set_state_callback(stream, &Capture::onState, this);
        pa_stream_set_read_callback(stream, &Capture::onRead, this);
        pa_buffer_attr attributes;
        attributes.maxlength = uint32_t(-1);
        attributes.tlength = uint32_t(-1);
        attributes.prebuf = uint32_t(-1);
        attributes.minreq = uint32_t(-1);
        attributes.fragsize = uint32_t(bufferBytes);
        if (pa_stream_connect_record(stream, source.constData(), &attributes, PA_STREAM_ADJUST_LATENCY) != 0)
            reportLost(QStringLiteral("audio capture did not start: %1")
                           .arg(QString::fromUtf8(pa_strerror(pa_context_errno(context)))));
        else
            qCDebug(lcPlatform) << "capturing from" << source << format;
    }

    // The stream is set up, or fails or ends with the connection (the server
    // stopped or restarted) or with its source (unloaded).
    static void onState(pa_stream *stream, void *self)
    {
        auto *capture = static_cast<Capture *>(self);
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            if (capture->started.exchange(true))
                return;
            capture->cancelDeadline();
            pa_stream_set_suspended_callback(stream, &Capture::onSuspended, capture);
            pa_stream_set_moved_callback(stream, &Capture::onMoved, capture);
            return;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            capture->reportLost(
                capture->started
                    ? QStringLiteral("the capture stream ended")
                    : QStringLiteral("audio capture did not start: %1")
                          .arg(QString::fromUtf8(pa_strerror(pa_context_errno(pa_stream_get_context(stream))))));
            return;
        default: return;
        }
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

    // With the loop's lock held: no callback of this capture runs after this.
    void detach(PulseDefaultSource &server)
    {
        server.forgetWaiter();
        cancelDeadline();
        if (lookup) {
            pa_operation_cancel(lookup);
            pa_operation_unref(std::exchange(lookup, nullptr));
        }
        if (moveQuery) {
            pa_operation_cancel(moveQuery);
            pa_operation_unref(std::exchange(moveQuery, nullptr));
        }
        if (stream) {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_set_read_callback(stream, nullptr, nullptr);
            pa_stream_set_suspended_callback(stream, nullptr, nullptr);
            pa_stream_set_moved_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(std::exchange(stream, nullptr));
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

    // The lock is only ever held for moments: PulseAudio's thread lets go of
    // it while it waits for the server.
    pa_threaded_mainloop_lock(loop);
    auto unlock = qScopeGuard([loop] { pa_threaded_mainloop_unlock(loop); });
    if (server.knownWithoutMicrophone()) {
        if (error)
            *error = QStringLiteral("the sound server has no microphone as its default source");
        return Status::NoDevice;
    }
    auto capture = std::make_unique<Capture>();
    capture->loop = loop;
    capture->spec = spec;
    capture->handler = std::move(onBuffer);
    capture->format = wanted;
    capture->bufferBytes = std::max<qint64>(wanted.bytesForDuration(bufferMicroseconds), 1);
    capture->pending.reserve(capture->bufferBytes * 2);
    capture->lost = m_onLost;
    Capture *const starting = capture.get();
    pa_context *context = server.readyContext([starting](pa_context *ready) { starting->onConnection(ready); });
    if (!context && !server.isConnecting()) {
        if (error)
            *error = QStringLiteral("no connection to the sound server");
        return Status::NoDevice;
    }
    capture->armDeadline();
    if (context)
        capture->lookUpDefault(context);
    m_capture = std::move(capture);
    *actual = wanted;
    return Status::Started;
}

bool PulseAudioInput::hasStarted() const
{
    return m_capture && m_capture->started;
}

void PulseAudioInput::stop()
{
    if (!m_capture)
        return;
    pa_threaded_mainloop *loop = m_capture->loop;
    pa_threaded_mainloop_lock(loop);
    m_capture->detach(*m_server);
    pa_threaded_mainloop_unlock(loop);
    // No callback runs any more: what was collected goes out now, so no
    // audio is lost at a stop.
    m_capture->flush();
    m_capture.reset();
}
