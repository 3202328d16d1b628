#pragma once
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The press surface of the hold button: one pressStarted when the pointer
// goes down on it, one pressEnded when that press ends, wherever the pointer
// is then. A press that ends without a release (another grab took the
// pointer, the item or its window was hidden, the window lost the focus to a
// window-manager shortcut) ends all the same, so whatever the press started
// is never left running. An area destroyed mid-press reports nothing: its
// owner ends the press itself as it goes.
class HoldArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)

public:
    explicit HoldArea(QQuickItem *parent = nullptr);

    bool isPressed() const { return m_pressed; }

signals:
    void pressStarted();
    void pressEnded();
    void pressedChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void begin();
    void end();
    void watchWindow();

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowVisible;
    QMetaObject::Connection m_windowActive;
    bool m_pressed = false;
};
