#include "platform/linux/PulseDefaultSource.h"

#include "platform/Logging.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <utility>

PulseDefaultSource::PulseDefaultSource(int retryMs) : m_firstRetryMs(retryMs), m_retryMs(retryMs)
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop) {
        qCWarning(lcPlatform) << "cannot start a PulseAudio main loop: the default microphone is Qt's";
        return;
    }
    pa_threaded_mainloop_set_name(m_loop, "OrvintaPulse"); // a thread name holds 15 characters
    pa_threaded_mainloop_lock(m_loop);
    connectToServer();
    pa_threaded_mainloop_unlock(m_loop);
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        qCWarning(lcPlatform) << "cannot start a PulseAudio main loop: the default microphone is Qt's";
        pa_threaded_mainloop_lock(m_loop);
        dropContext();
        pa_threaded_mainloop_unlock(m_loop);
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

PulseDefaultSource::~PulseDefaultSource()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    if (m_retry) {
        pa_threaded_mainloop_get_api(m_loop)->time_free(m_retry);
        m_retry = nullptr;
    }
    dropContext();
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

QString PulseDefaultSource::name() const
{
    QMutexLocker locker(&m_lock);
    return m_name;
}

bool PulseDefaultSource::knownWithoutMicrophone() const
{
    QMutexLocker locker(&m_lock);
    return m_microphone == 0;
}

pa_context *PulseDefaultSource::readyContext(ReadyHandler whenReady)
{
    m_waiter = nullptr;
    if (!m_context) {
        if (m_retry) {
            pa_threaded_mainloop_get_api(m_loop)->time_free(m_retry);
            m_retry = nullptr;
        }
        connectToServer();
    }
    if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
        return m_context;
    // A connection on its way (the first capture right after start-up, or a
    // server that came back) is told about when it answers; a server that
    // stopped answering never does, and the caller's own limit ends the wait.
    if (m_context)
        m_waiter = std::move(whenReady);
    return nullptr;
}

void PulseDefaultSource::tellWaiter(pa_context *context)
{
    if (ReadyHandler waiter = std::exchange(m_waiter, nullptr))
        waiter(context);
}

void PulseDefaultSource::setName(const QString &name)
{
    QMutexLocker locker(&m_lock);
    if (name != m_name)
        qCDebug(lcPlatform) << "the sound server's default source:"
                            << (name.isEmpty() ? QStringLiteral("unknown") : name);
    m_name = name;
}

void PulseDefaultSource::setMicrophone(int known)
{
    QMutexLocker locker(&m_lock);
    m_microphone = known;
}

void PulseDefaultSource::connectToServer()
{
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), clientName);
    if (!m_context) {
        scheduleReconnect();
        return;
    }
    pa_context_set_state_callback(m_context, &PulseDefaultSource::onStateChanged, this);
    pa_context_set_subscribe_callback(
        m_context,
        [](pa_context *, pa_subscription_event_type_t type, uint32_t, void *self) {
            // The default source is part of the server's own state; whether
            // it is a microphone changes with the sources.
            const int facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
            if (facility == PA_SUBSCRIPTION_EVENT_SERVER || facility == PA_SUBSCRIPTION_EVENT_SOURCE)
                static_cast<PulseDefaultSource *>(self)->askForDefault();
        },
        this);
    // A connection refused at once may already have been dropped by the
    // state callback.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 && m_context) {
        dropContext();
        scheduleReconnect();
    }
}

void PulseDefaultSource::dropContext()
{
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

void PulseDefaultSource::onStateChanged(pa_context *context, void *self)
{
    auto *watcher = static_cast<PulseDefaultSource *>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        watcher->m_retryMs = watcher->m_firstRetryMs;
        if (pa_operation *subscribed = pa_context_subscribe(
                context, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_SOURCE), nullptr,
                nullptr))
            pa_operation_unref(subscribed);
        watcher->askForDefault();
        watcher->tellWaiter(context);
        return;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // The server went away (or never was there): until a new connection
        // answers, nobody knows its default.
        watcher->setName({});
        watcher->setMicrophone(-1);
        watcher->dropContext();
        watcher->scheduleReconnect();
        // A capture starting on this connection stops waiting for it.
        watcher->tellWaiter(nullptr);
        return;
    default: return;
    }
}

void PulseDefaultSource::askForDefault()
{
    if (!m_context)
        return;
    pa_operation *operation = pa_context_get_server_info(
        m_context,
        [](pa_context *context, const pa_server_info *info, void *self) {
            auto *watcher = static_cast<PulseDefaultSource *>(self);
            const QByteArray name = info && info->default_source_name ? QByteArray(info->default_source_name)
                                                                      : QByteArray();
            watcher->setName(QString::fromUtf8(name));
            if (name.isEmpty()) {
                watcher->setMicrophone(0);
                return;
            }
            // An output's monitor is what the server falls back to when the
            // last microphone goes: it records no one.
            pa_operation *source = pa_context_get_source_info_by_name(
                context, name.constData(),
                [](pa_context *, const pa_source_info *info, int eol, void *self) {
                    auto *watcher = static_cast<PulseDefaultSource *>(self);
                    if (eol == 0 && info)
                        watcher->setMicrophone(info->monitor_of_sink == PA_INVALID_INDEX ? 1 : 0);
                    else if (eol < 0)
                        watcher->setMicrophone(0);
                },
                watcher);
            if (source)
                pa_operation_unref(source);
        },
        this);
    if (operation)
        pa_operation_unref(operation);
}

void PulseDefaultSource::scheduleReconnect()
{
    if (m_retry)
        return;
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_loop);
    timeval when{};
    pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(m_retryMs) * PA_USEC_PER_MSEC);
    // A machine without a sound server is asked less and less often.
    m_retryMs = std::min(m_retryMs * 2, maxReconnectMs);
    m_retry = api->time_new(
        api, &when,
        [](pa_mainloop_api *a, pa_time_event *event, const timeval *, void *self) {
            auto *watcher = static_cast<PulseDefaultSource *>(self);
            a->time_free(event);
            watcher->m_retry = nullptr;
            watcher->connectToServer();
        },
        this);
}
