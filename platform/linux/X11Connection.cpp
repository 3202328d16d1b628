/*
 * Wraps one Xlib display connection per object and caches, per connection, whether XInput 2 and
 * XTest are present. Around it sit process-wide pieces: a count of connections opened, an I/O
 * error handler that runs an optional last callback and ends the process, one kept connection for
 * repeated checks, and scoped error traps. Each trap joins a shared list while it lives, and one
 * process error handler hands each X error to the innermost trap on that display, or else to the
 * handler it replaced. selectRootEvents uses such a trap to learn whether the server refused its
 * selection.
 */
#include "platform/linux/X11Connection.h"

#include "platform/Logging.h"

#include <QMutex>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include <atomic>
#include <memory>
#include <unistd.h>

namespace {
// Raised on each successful open and never lowered on close, so it counts connections ever opened,
// not those open now.
std::atomic<int> g_opened{0};

QMutex g_lastWordsLock;
std::function<void()> g_lastWords;
} // namespace

X11Connection::X11Connection() : m_display(XOpenDisplay(nullptr)), m_name(qgetenv("DISPLAY"))
{
    if (m_display)
        ++g_opened;
}

X11Connection::~X11Connection()
{
    if (m_display)
        XCloseDisplay(m_display);
}

int X11Connection::openedCount()
{
    return g_opened.load();
}

void X11Connection::endProcessOnServerLoss()
{
    // Only the first thread to lose the server goes on to exit; any later one parks here for good.
    static std::atomic_flag ending = ATOMIC_FLAG_INIT;
    if (ending.test_and_set()) {
        // Another thread is ending the process; returning would let Xlib or
        // Qt go on with a dead connection.
        for (;;)
            ::pause();
    }
    qCCritical(lcPlatform).noquote() << QStringLiteral("lost the connection to the X server %1; quitting")
                                            .arg(QString::fromLocal8Bit(qgetenv("DISPLAY")));
    {
        // What needs no X (the text not typed yet goes to a file) is kept.
        QMutexLocker locker(&g_lastWordsLock);
        if (g_lastWords)
            g_lastWords();
    }
    // No static destructors: threads still blocked on their connections
    // would run into them.
    ::_exit(1);
}

void X11Connection::setLastWords(std::function<void()> lastWords)
{
    QMutexLocker locker(&g_lastWordsLock);
    g_lastWords = std::move(lastWords);
}

void X11Connection::endProcessOnAnyServerLoss()
{
    // The handler never returns to Xlib: endProcessOnServerLoss either calls _exit or pauses
    // forever.
    XSetIOErrorHandler([](Display *) -> int { endProcessOnServerLoss(); });
}

bool X11Connection::hasXInput2(int *opcode)
{
    if (!m_display)
        return false;
    // The empty state means not asked yet; -1 stores absence, so the server is queried at most
    // once per connection.
    if (!m_xiOpcode) {
        int op = 0, event = 0, error = 0;
        // XIQueryVersion takes the version this client supports and writes back the server's, so
        // any server answering 2.x passes.
        int major = 2, minor = 2;
        const bool present = XQueryExtension(m_display, "XInputExtension", &op, &event, &error)
                             && XIQueryVersion(m_display, &major, &minor) == Success && major >= 2;
        m_xiOpcode = present ? op : -1;
    }
    if (*m_xiOpcode < 0)
        return false;
    if (opcode)
        *opcode = *m_xiOpcode;
    return true;
}

bool X11Connection::hasXTest()
{
    if (!m_display)
        return false;
    if (!m_hasXTest) {
        int event = 0, error = 0, major = 0, minor = 0;
        m_hasXTest = XTestQueryExtension(m_display, &event, &error, &major, &minor);
    }
    return *m_hasXTest;
}

bool X11Connection::withCheckConnection(const std::function<bool(X11Connection &)> &check)
{
    static QMutex lock;
    static std::unique_ptr<X11Connection> connection;
    QMutexLocker locker(&lock);
    // A changed DISPLAY drops the kept connection so checks follow the new server; a failed open
    // keeps nothing, and the next call tries again.
    if (connection && connection->name() != qgetenv("DISPLAY"))
        connection.reset();
    if (!connection) {
        auto opened = std::make_unique<X11Connection>();
        if (!*opened)
            return false;
        connection = std::move(opened);
    }
    return check(*connection);
}

// The traps alive in the process, innermost last, and the handler they
// replaced. Everything here is guarded by `lock`; Xlib is never called with
// the lock held except to swap the process's handler.
struct X11ErrorTraps {
    static X11ErrorTraps &instance()
    {
        static X11ErrorTraps traps;
        return traps;
    }

    static int onError(Display *display, XErrorEvent *event)
    {
        X11ErrorTraps &traps = instance();
        XErrorHandler forward = nullptr;
        {
            QMutexLocker locker(&traps.lock);
            // Innermost first, so a nested trap on the same display gets the error; the lock is
            // let go before XGetErrorText calls into Xlib.
            for (auto it = traps.active.crbegin(); it != traps.active.crend(); ++it) {
                if ((*it)->m_display == display) {
                    (*it)->m_errors << int(event->error_code);
                    locker.unlock();
                    char text[160] = {};
                    XGetErrorText(display, event->error_code, text, sizeof text);
                    qCDebug(lcPlatform).nospace() << "X error on our connection: " << text << " (request "
                                                  << int(event->request_code) << '.' << int(event->minor_code) << ')';
                    return 0;
                }
            }
            // An error on a display with no trap goes to the replaced handler, or is ignored when
            // there was none.
            forward = traps.previous;
        }
        return forward ? forward(display, event) : 0;
    }

    void add(X11ErrorTrap *trap)
    {
        QMutexLocker locker(&lock);
        if (active.isEmpty()) {
            const XErrorHandler current = XSetErrorHandler(onError);
            // If onError was already installed, forwarding to it would loop, so nothing is kept as
            // previous.
            previous = current == onError ? nullptr : current;
        }
        active << trap;
    }

    void remove(X11ErrorTrap *trap)
    {
        QMutexLocker locker(&lock);
        active.removeOne(trap);
        if (!active.isEmpty())
            return;
        // Someone who replaced ours meanwhile keeps theirs.
        const XErrorHandler current = XSetErrorHandler(previous);
        if (current != onError)
            XSetErrorHandler(current);
        previous = nullptr;
    }

    QMutex lock;
    QList<X11ErrorTrap *> active;
    XErrorHandler previous = nullptr;
};

X11ErrorTrap::X11ErrorTrap(Display *display) : m_display(display)
{
    X11ErrorTraps::instance().add(this);
}

X11ErrorTrap::~X11ErrorTrap()
{
    // Syncs only when sent requests are still unprocessed, so their errors reach this trap before
    // it leaves the list.
    if (m_display && XNextRequest(m_display) - 1 > XLastKnownRequestProcessed(m_display))
        XSync(m_display, False);
    X11ErrorTraps::instance().remove(this);
}

bool X11ErrorTrap::sync()
{
    if (m_display)
        XSync(m_display, False);
    return errors().isEmpty();
}

QList<int> X11ErrorTrap::errors() const
{
    QMutexLocker locker(&X11ErrorTraps::instance().lock);
    return m_errors;
}

bool X11ErrorTrap::caught(int errorCode) const
{
    return errors().contains(errorCode);
}

void X11ErrorTrap::clear()
{
    QMutexLocker locker(&X11ErrorTraps::instance().lock);
    m_errors.clear();
}

bool X11Connection::selectRootEvents(std::initializer_list<int> eventTypes)
{
    if (!m_display)
        return false;
    // Room for every XI2 event type; the mask applies to all master devices on the root window.
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    for (const int type : eventTypes)
        XISetMask(bits, type);
    XIEventMask mask;
    mask.deviceid = XIAllMasterDevices;
    mask.mask_len = sizeof bits;
    mask.mask = bits;
    X11ErrorTrap trap(m_display);
    XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1);
    // False when the server answered the selection with any error.
    return trap.sync();
}
