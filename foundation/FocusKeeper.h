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
// item, where Escape, Ctrl+W and Enter reach none of the view's handlers, and
// the next Tab starts again at the window's first control.
//
// The keys go to the nearest control that can take them, looked for from the
// control that went outwards through the items around it:
// - an item that names a control in its `focusHandOn` property (an Item)
//   hands on to that control (or to the first Tab stop inside it) when it is
//   shown and enabled: a recorder's block to the row that opened it;
// - an item whose `focusHandsOnNearest` property is true (a settings page)
//   hands on to its Tab stop nearest to where the control was.
// Failing these, the root's own `focusHandOn`, otherwise the root itself,
// which then holds the keys for the control that went (Retry, back when a
// retry failed again) or for the root's hand-on (a button enabled when the
// work Retry started is done), whichever can take them first.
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
    void holdFor(QQuickItem *wentAway, QQuickItem *handOn);
    QQuickItem *handOnFor(QQuickItem *wentAway) const;
    void checkLater();
    void check();

    QPointer<QQuickItem> m_root;
    QPointer<QQuickWindow> m_window;
    Watch m_focused;
    // The focused item was hidden, shown, disabled or enabled since it took
    // the focus.
    bool m_changed = false;
    // The last control that had the keys: when it goes, Qt may already have
    // moved them to the window's content item.
    QPointer<QQuickItem> m_lastControl;
    // The items the root holds the focus for, until one of them can take it.
    QPointer<QQuickItem> m_wentAway;
    QPointer<QQuickItem> m_waitingFor;
    Watch m_wentAwayWatch;
    Watch m_handOn;
    bool m_checkPending = false;
};
