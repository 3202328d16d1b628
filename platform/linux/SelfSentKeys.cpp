#include "platform/linux/SelfSentKeys.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>

namespace {

// An event not seen within this long never will be (the listener was not watching).
constexpr qint64 forgetAfterMs = 5000;
// X keycodes start at 8: this one stands for the Caps Lock lock.
constexpr unsigned capsLockLock = 0;

struct Sent {
    unsigned keycode;
    bool down;
    qint64 atMs;
};

struct Registry {
    QMutex lock;
    QList<Sent> sent;
    QElapsedTimer clock;
};

Registry &registry()
{
    static Registry r;
    return r;
}

void forgetOld(Registry &r, qint64 now)
{
    r.sent.removeIf([now](const Sent &s) { return now - s.atMs > forgetAfterMs; });
}

} // namespace

void SelfSentKeys::note(unsigned keycode, bool down)
{
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    if (!r.clock.isValid())
        r.clock.start();
    forgetOld(r, r.clock.elapsed());
    r.sent << Sent{keycode, down, r.clock.elapsed()};
}

bool SelfSentKeys::take(unsigned keycode, bool down)
{
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    if (!r.clock.isValid())
        return false;
    forgetOld(r, r.clock.elapsed());
    for (qsizetype i = 0; i < r.sent.size(); ++i) {
        if (r.sent[i].keycode == keycode && r.sent[i].down == down) {
            r.sent.removeAt(i);
            return true;
        }
    }
    return false;
}

void SelfSentKeys::noteCapsLock(bool locked)
{
    note(capsLockLock, locked);
}

bool SelfSentKeys::takeCapsLock(bool locked)
{
    return take(capsLockLock, locked);
}
