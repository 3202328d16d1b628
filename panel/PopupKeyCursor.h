#pragma once
#include <QPointer>
#include <QQuickItem>

// Where the keys are in a popup that never has the keyboard (the tray panel,
// its picker): X11 sends such a window no key and Qt gives none of its items
// the active focus, so the popup's stops (its FocusRings) are walked here, in
// the window's Tab order.
// The stop the keys are on draws its ring (`shownFocus`); activating it
// fires its `activated()`, as Space and Enter on a focused ring do.
class PopupKeyCursor
{
public:
    enum Direction { Forward, Backward };
    // Tab goes round from the last stop to the first; the arrows stay there.
    enum Ends { Wrap, StopAtEnd };

    void setRoot(QQuickItem *root);
    // No stop: the next move starts at either end.
    void reset();
    void move(Direction direction, Ends ends);
    void activate();
    // The stop the keys are on, or null.
    QQuickItem *stop() const;

private:
    void setStop(QQuickItem *stop);

    QPointer<QQuickItem> m_root;
    QPointer<QQuickItem> m_stop;
};
