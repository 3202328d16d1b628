#pragma once
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Whether the item is really on screen: visible itself and inside a window
// that is shown. The guide's endless motions (pulses, typing, bars) run only
// while it is true, so a hidden guide costs nothing.
class OnScreen : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)

public:
    explicit OnScreen(QQuickItem *parent = nullptr);

    bool isShown() const { return m_shown; }

signals:
    void shownChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void refresh();

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowVisible;
    bool m_shown = false;
};
