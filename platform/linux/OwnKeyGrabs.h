#pragma once
#include <QList>
#include <QMutex>

// The passive key grabs this process holds on the root window while a popup
// is open (its Escape, Tab, Space, arrows, Return, Ctrl+Q...). X tells no
// client's XTest key from the keyboard's, so such a grab would take the keys
// our own typer sends into another window: the typer's Space would activate
// the popup's row instead of reaching the text. So the typer lifts every one
// of them around each key it sends, and the user's keys meet them live again
// between two of ours. Process-wide because the grabs and the typer live on
// different threads and connections.
namespace OwnKeyGrabs {

// A connection that holds such grabs. Its calls come from the typing thread
// with lock() held; the holder takes lock() too whenever it uses its
// connection, so the two never use it at once.
class Holder
{
public:
    virtual void liftGrabs() = 0;
    virtual void restoreGrabs() = 0;
    // The keys whose press may have started an active grab of the keyboard
    // that lasts until their release: keys pressed while it holds one go to
    // it whatever is lifted.
    virtual QList<unsigned> grabbedKeycodes() const = 0;

protected:
    ~Holder() = default;
};

QMutex &lock();
// With lock() held.
void add(Holder *holder);
void remove(Holder *holder);

// While it lives, no passive grab of this process is live (lock() is held).
class Aside
{
public:
    Aside();
    ~Aside();
    Aside(const Aside &) = delete;
    Aside &operator=(const Aside &) = delete;

    // What the holders' grabs are on.
    QList<unsigned> keycodes() const;

private:
    QMutexLocker<QMutex> m_locker;
};

} // namespace OwnKeyGrabs
