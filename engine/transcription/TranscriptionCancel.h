#pragma once
#include <QException>

#include <functional>
#include <memory>

// A switch shared by everything one transcription runs: the driver between
// chunks and the transcriber run waiting for its child. Copies share the
// switch; any thread may flip or read it.
class CancelToken
{
public:
    CancelToken();

    // Flips the switch (once; later calls do nothing) and runs every handler
    // registered at that moment, on the calling thread.
    void cancel() const;
    bool isCancelled() const;

    // Keeps `handler` registered while the answer lives; when the token is
    // already cancelled it runs at once. A handler must not touch the token
    // itself. Dropping the answer waits for a handler that is running, so a
    // handler may use what its registrant owns.
    [[nodiscard]] std::shared_ptr<void> onCancel(std::function<void()> handler) const;

    bool operator==(const CancelToken &other) const { return m_state == other.m_state; }

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// What a cancelled transcription answers instead of a text. Callers take it
// for "stopped on purpose": no failure is shown.
class TranscriptionCancelled : public QException
{
public:
    void raise() const override { throw *this; }
    TranscriptionCancelled *clone() const override { return new TranscriptionCancelled(*this); }
    const char *what() const noexcept override { return "transcription cancelled"; }
};

// Every transcription in flight, so that quitting, or the app, can stop them
// all. A running transcription keeps its token listed while the answer lives;
// the first listing hooks cancelRunningTranscriptions() to the application's
// aboutToQuit. Process-wide like that signal: quitting stops whatever runs,
// whoever started it.
[[nodiscard]] std::shared_ptr<void> listRunningTranscription(const CancelToken &token);

// Cancels every listed transcription and returns at once: each kills its
// child (within a few milliseconds, on its own thread, and waits for it),
// starts no further run and removes its temporary files; its future ends as
// cancelled.
void cancelRunningTranscriptions();
