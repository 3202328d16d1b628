#include "engine/transcription/TranscriptionCancel.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>

#include <atomic>
#include <list>

struct CancelToken::State {
    std::atomic_bool cancelled = false;
    // Held while handlers run, so that a registration cannot end under a
    // handler that is using what the registrant owns.
    QMutex lock;
    std::list<std::function<void()>> handlers;
};

CancelToken::CancelToken() : m_state(std::make_shared<State>()) {}

void CancelToken::cancel() const
{
    QMutexLocker locker(&m_state->lock);
    if (m_state->cancelled.exchange(true))
        return;
    for (const std::function<void()> &handler : m_state->handlers)
        handler();
}

bool CancelToken::isCancelled() const
{
    return m_state->cancelled.load();
}

std::shared_ptr<void> CancelToken::onCancel(std::function<void()> handler) const
{
    QMutexLocker locker(&m_state->lock);
    if (m_state->cancelled.load()) {
        handler();
        return {};
    }
    const auto it = m_state->handlers.insert(m_state->handlers.end(), std::move(handler));
    // The registration keeps the state alive, so the token may go first.
    return std::shared_ptr<void>(nullptr, [state = m_state, it](void *) {
        QMutexLocker locker(&state->lock);
        state->handlers.erase(it);
    });
}

namespace {

struct Running {
    QMutex lock;
    std::list<CancelToken> tokens;
    QPointer<QCoreApplication> hookedTo;
};

Running &running()
{
    static Running r;
    return r;
}

} // namespace

std::shared_ptr<void> listRunningTranscription(const CancelToken &token)
{
    Running &r = running();
    QMutexLocker locker(&r.lock);
    QCoreApplication *app = QCoreApplication::instance();
    if (app && r.hookedTo != app) {
        // Quitting would otherwise wait for a child that may decode for minutes.
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, &cancelRunningTranscriptions);
        r.hookedTo = app;
    }
    const auto it = r.tokens.insert(r.tokens.end(), token);
    return std::shared_ptr<void>(nullptr, [it](void *) {
        Running &r = running();
        QMutexLocker locker(&r.lock);
        r.tokens.erase(it);
    });
}

void cancelRunningTranscriptions()
{
    std::list<CancelToken> tokens;
    {
        Running &r = running();
        QMutexLocker locker(&r.lock);
        tokens = r.tokens;
    }
    // Outside the list's lock: a handler may end a listing.
    for (const CancelToken &token : tokens)
        token.cancel();
}
