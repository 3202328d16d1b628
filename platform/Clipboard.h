#pragma once
#include <QString>

// The desktop clipboard. The application stays its owner after a write, so
// the text remains available to paste after the delivery.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    // Replaces the whole clipboard with a plain text. Callable from any thread
    // except that it must not be called from a thread the GUI thread waits on.
    virtual void setText(const QString &text) = 0;
    virtual QString text() = 0;
    // Replaces the primary selection (what middle click and Shift+Insert paste
    // in terminals) the same way.
    virtual void setSelectionText(const QString &text) = 0;

    // How the clipboard's text fared at a hand-over. On X11 a clipboard dies
    // with its owner unless the desktop's clipboard manager copies it first.
    enum class HandOver {
        Kept,      // the clipboard manager took a copy
        NoManager, // no clipboard manager runs: the text goes with the application
        NotTaken,  // the manager refused, or did not answer in time
    };
    // As the application quits, from the GUI thread, after the last write:
    // asks the clipboard manager to keep the clipboard's text once the
    // application is gone, and waits at most `maxWaitMs` for its answer. A
    // manager that does not answer in time is not asked again at the exit.
    virtual HandOver handOver(int maxWaitMs) = 0;
};
