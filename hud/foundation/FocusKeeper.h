#pragma once
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

// Keeps a window's keys working when the control that had the keyboard goes:
// hidden or disabled, or a popup (a select's menu) closed without handing it
// back. Qt leaves the focus on the hidden item, or on the window's content
// item, where Escape, Ctrl+W and Enter reach none of the view's handlers. The focus is then handed to the item the view's root names in its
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
    void follow(QQuickItem *item);
    void waitFor(QQuickItem *handOn);
    void checkLater();
    void check();

    QPointer<QQuickItem> m_root;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_visible, m_enabled;
    // The focused item was hidden, shown, disabled or enabled since it took
    // the focus.
    bool m_changed = false;
    // The item the root holds the focus for, until it can take it.
    QPointer<QQuickItem> m_waitingFor;
    QMetaObject::Connection m_waitVisible, m_waitEnabled;
    bool m_checkPending = false;
};
