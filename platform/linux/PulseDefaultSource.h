#pragma once
#include <QMutex>
#include <QString>

#include <functional>

struct pa_context;
struct pa_threaded_mainloop;
struct pa_time_event;

// The sound server's default source, known ahead of time: one connection for
// the life of the audio input that owns it, on PulseAudio's own thread, that asks for the
// default when it connects and again whenever the server says it or its
// sources changed. A recording only reads what is known, so the hotkey never
// waits on the server.
// A lost connection is made again after a short while.
class PulseDefaultSource
{
public:
    // Connects at once; without a server, tries again `retryMs` later, then
    // ever less often.
    explicit PulseDefaultSource(int retryMs = reconnectMs);
    ~PulseDefaultSource();
    PulseDefaultSource(const PulseDefaultSource &) = delete;
    PulseDefaultSource &operator=(const PulseDefaultSource &) = delete;

    // The default source's name as last heard; empty while not known (no
    // server, or no answer yet).
    QString name() const;

    // Whether the default source, as last heard, is known to be no
    // microphone (there is none, or it is an output's monitor); false while
    // that is not known.
    bool knownWithoutMicrophone() const;

    // PulseAudio's main loop (null when it could not start) and, with the
    // loop's lock held, the connection once it is ready (null without one): a
    // capture makes its stream on this one connection, which follows the
    // server across restarts. Never waits: without a ready connection, one is
    // tried at once rather than at the next planned try (a server that came
    // back since is used by the recording that asks), and `whenReady` is
    // called on PulseAudio's thread, with the connection once it is ready or
    // with null when it fails; with no connection on its way (refused at
    // once), it is not called. One caller waits at a time; forgetWaiter()
    // takes it back.
    using ReadyHandler = std::function<void(pa_context *)>;
    pa_threaded_mainloop *loop() const { return m_loop; }
    pa_context *readyContext(ReadyHandler whenReady);
    bool isConnecting() const { return m_context != nullptr; }
    void forgetWaiter() { m_waiter = nullptr; }

    // Without a connection, the time before the next try, doubled after
    // each failed one up to the most.
    static constexpr int reconnectMs = 1000;
    static constexpr int maxReconnectMs = 30000;
    // The client name the server lists for this connection.
    static constexpr const char *clientName = "Orvinta";

private:
    // These run on PulseAudio's thread, or with its lock held.
    void connectToServer();
    void scheduleReconnect();
    void dropContext();
    void askForDefault();
    void setName(const QString &name);
    void setMicrophone(int known);
    void tellWaiter(pa_context *context);
    static void onStateChanged(pa_context *context, void *self);

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_time_event *m_retry = nullptr;
    const int m_firstRetryMs;
    int m_retryMs;

    ReadyHandler m_waiter;

    mutable QMutex m_lock; // guards m_name and m_microphone, read on any thread
    QString m_name;
    // 1: the default source is a microphone, 0: it is none, -1: not known.
    int m_microphone = -1;
};
