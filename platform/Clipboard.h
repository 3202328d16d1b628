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
};
