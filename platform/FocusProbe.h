#pragma once
#include <QString>

#include <optional>

// What the desktop says about the application in front and its focused
// element. Every call is made on the GUI thread and returns within a short,
// bounded time: a peer that does not answer reads as "don't know".
class FocusProbe
{
public:
    // The application that owns the window in front.
    struct Application {
        // 0 when no process is known (the window names none, as Tk's do, or
        // it belongs to another machine): the window itself stands for it.
        qint32 pid = 0;
        // When the process started, so that a later process that happens to get
        // the same identifier is not taken for it.
        qint64 startTime = 0;
        quint64 window = 0;
        std::optional<QString> identifier;
        std::optional<QString> name;
        // A terminal emulator's window: it pastes on Shift+Insert, not Ctrl+V.
        bool terminal = false;
    };

    // Whether the focused element takes text.
    enum class TextInput {
        Yes,
        No,
        // The application answered, but nothing in it has the keyboard focus
        // (yet); also the answer when no window is active at all.
        NoFocusedElement,
        // The application cannot be asked (no accessibility bus, an application
        // that does not speak to it, or one that did not answer in time).
        Unknown,
    };

    virtual ~FocusProbe() = default;

    virtual std::optional<Application> frontmostApplication() = 0;
    virtual TextInput focusedElementTakesText() = 0;
    // True while the process with this identifier and start time runs.
    virtual bool isRunning(qint32 pid, qint64 startTime) = 0;
    // Asks the window manager to bring a window of that process to the front,
    // the recorded one when it still exists; with no process (pid 0), that
    // window itself. False when there is no window to activate; true does not
    // mean the window is in front yet.
    virtual bool activate(qint32 pid, qint64 startTime, quint64 preferredWindow) = 0;
    // False once `window` has been closed.
    virtual bool windowExists(quint64 window) = 0;

    // This process's identifier.
    virtual qint32 ownPid() const = 0;
};
