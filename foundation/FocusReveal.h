#pragma once
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QQuickItem;
class QQuickWindow;

// Keeps the control with the keyboard in sight: in every scrolling view
// around it (a settings page, a guide's step), the view scrolls so the
// control is shown, together with the block around it that reads with it (an
// item whose objectName ends in "Block": a recorder with its hint) when that
// block fits. A control reached by Tab, or armed below the fold, is never
// left out of view.
class FocusReveal : public QObject
{
    Q_OBJECT
public:
    // Follows `window`'s focus for as long as the window exists.
    explicit FocusReveal(QQuickWindow *window);

private slots:
    void revealLater();

private:
    void reveal();

    QPointer<QQuickWindow> m_window;
    // Positioners place a block that just appeared a moment later, and a
    // recorder armed while hidden takes the focus before its block shows:
    // the views around the focus are looked at again when they grow.
    QList<QMetaObject::Connection> m_growth;
    QTimer m_later;
};
