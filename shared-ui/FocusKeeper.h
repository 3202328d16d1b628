#pragma once
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

class QQuickItem;
class QQuickWindow;

// Keeps a window's keys working when the control that had the keyboard goes:
// hidden or disabled, or a popup (a select's menu) closed without handing it
// back. Qt leaves the focus on the hidden item, or on the window's content
// item, where Escape, Ctrl+W and Enter reach none of the view's handlers.
// The focus is then handed to the item the view's root names in its
// `focusHandOn` property (an Item) when that is shown and enabled, otherwise
// to the root itself, and on to that item once it can take it (a button
// enabled when the work Retry started is done) while the root still has it.
class FocusKeeper : public QObject
{
    Q_OBJECT
public:
    // Watches `root`'s window for as long as both exist.
    explicit FocusKeeper(QQuickItem *root);

private:
    // An item's shown and enabled changes, followed until the next watch.
    using Watch = std::array<QMetaObject::Connection, 2>;

    void follow(QQuickItem *item);
    void watch(QQuickItem *item, Watch &watch, const std::function<void()> &changed);
    void waitFor(QQuickItem *handOn);
    void checkLater();
    void check();

    QPointer<QQuickItem> m_root;
    QPointer<QQuickWindow> m_window;
    Watch m_focused;
    // The focused item was hidden, shown, disabled or enabled since it took
    // the focus.
    bool m_changed = false;
    // The item the root holds the focus for, until it can take it.
    QPointer<QQuickItem> m_waitingFor;
    Watch m_handOn;
    bool m_checkPending = false;
};
