#pragma once
#include <QKeyCombination>
#include <QObject>
#include <QPoint>

#include <memory>

// What closes the app's popups (the tray panel, its language picker) while
// they are open, and the keys they are driven with. A popup never takes the
// keyboard from the application in front, so it cannot see a key or a click
// elsewhere itself: this watches the desktop for them.
//
// While watching, Escape and the popups' own keys are taken from the other
// applications (they reach no window) and reported, and every mouse button
// press anywhere is reported; presses still reach the window under the
// pointer. The keys our own typer sends into another window are never taken:
// they reach that window and drive no popup. Stopped, every key is the other
// applications' again. Signals come on the GUI thread.
class PopupDismissal : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // False when the desktop cannot be watched (no X11 display, no XInput2);
    // the popups then close only through their own controls.
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual bool isWatching() const = 0;

signals:
    void escapePressed();
    // One of the popups' own keys: Tab and Shift+Tab (as Qt::Key_Backtab
    // with Shift), Up and Down, Space, Return, Enter, Ctrl+, and Ctrl+Q.
    void keyPressed(QKeyCombination key);
    // `globalPos` is where the pointer was, in screen pixels.
    void buttonPressed(QPoint globalPos);
};
