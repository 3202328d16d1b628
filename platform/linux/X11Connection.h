#pragma once
#include <QByteArray>
#include <QList>

#include <functional>
#include <initializer_list>
#include <optional>

typedef struct _XDisplay Display;

// A connection of our own to the X server that DISPLAY names, so Qt's stays
// untouched. Like every Xlib connection it is used by one thread at a time.
// Empty when no X server answers.
class X11Connection
{
public:
    X11Connection();
    ~X11Connection();
    X11Connection(const X11Connection &) = delete;
    X11Connection &operator=(const X11Connection &) = delete;

    Display *get() const { return m_display; }
    explicit operator bool() const { return m_display != nullptr; }
    // DISPLAY as it was when the connection was opened.
    QByteArray name() const { return m_name; }

    // The server offers XInput 2.2 (raw key events); sets the extension's opcode.
    bool hasXInput2(int *opcode = nullptr);
    // The server offers XTEST (synthetic key and button events).
    bool hasXTest();

    // Selects exactly these XInput2 event types (XI_RawKeyPress, ...) on the
    // root window for every master device; none when empty. Synced, so an
    // event that happens once it returns is seen. False when refused.
    bool selectRootEvents(std::initializer_list<int> eventTypes);

    // How many connections this process has opened so far.
    static int openedCount();

    // Ends the process, with one line on the log and exit status 1, because
    // the X server is gone. Called from several threads at once, the first
    // runs the last words (below) and ends the process, and the others never
    // return.
    [[noreturn]] static void endProcessOnServerLoss();
    // What endProcessOnServerLoss() runs before the end; empty: nothing.
    static void setLastWords(std::function<void()> lastWords);
    // Every Xlib connection of the process ends it that way when its server
    // goes, instead of Xlib's exit() racing the other threads.
    static void endProcessOnAnyServerLoss();

    // Runs `check` on a connection kept for the checks the GUI thread repeats
    // (permissions), reopened when DISPLAY names another server. No server is
    // remembered: the next check tries again, so one that appears is found.
    // False when no X server answers.
    static bool withCheckConnection(const std::function<bool(X11Connection &)> &check);

private:
    Display *m_display;
    QByteArray m_name;
    // An extension a live server offers stays offered.
    std::optional<int> m_xiOpcode;
    std::optional<bool> m_hasXTest;
};

// Catches the X errors of one connection while it exists. Xlib reports errors
// to one handler for the whole process; while any trap exists that handler is
// ours, takes the errors of connections that have a trap (the innermost trap
// of that connection), logs their text, and hands every other connection's
// errors to the handler that was installed before, which is put back when the
// last trap goes. Traps of different connections may live on different
// threads at once. The registry of traps is process-wide because Xlib's error
// handler is: one handler serves every connection, so only a process-wide
// table can route an error to the trap of its own connection.
class X11ErrorTrap
{
public:
    explicit X11ErrorTrap(Display *display);
    // Waits for requests still unanswered, so their errors are caught here too.
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap &) = delete;
    X11ErrorTrap &operator=(const X11ErrorTrap &) = delete;

    // Errors arrive after the request that caused them: waits until the server
    // has handled every request sent so far. True when nothing failed since
    // the trap was made or last cleared.
    bool sync();
    // The error codes caught so far (BadAccess, ...), oldest first.
    QList<int> errors() const;
    bool caught(int errorCode) const;
    void clear();

private:
    friend struct X11ErrorTraps;
    Display *m_display;
    QList<int> m_errors; // guarded by the traps' common lock
};
