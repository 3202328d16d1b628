#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "foundation/RecorderHost.h"

// The field in which the user presses a shortcut. Armed while its host is
// recording (and again by a click, Space or Enter, after Escape disarmed it);
// an armed field takes the keyboard and hands what it captures to the host.
// While it is armed and its window has the focus, the app's live hotkeys let
// go of their keys and the field's window takes the whole keyboard, so the
// field receives every chord, even one another application holds. Its window
// losing the focus disarms it.
class HotkeyRecorder : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecorderHost *host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(bool armed READ isArmed NOTIFY armedChanged)
public:
    explicit HotkeyRecorder(QQuickItem *parent = nullptr);
    ~HotkeyRecorder() override;

    RecorderHost *host() const { return m_host; }
    void setHost(RecorderHost *host);
    bool isArmed() const { return m_armed; }

signals:
    void hostChanged();
    void armedChanged();

protected:
    void componentComplete() override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void followHost();
    void setArmed(bool armed);
    void reportLive();
    void followWindow();

    QPointer<RecorderHost> m_host;
    QMetaObject::Connection m_hostConnection;
    bool m_armed = false;
    bool m_reportedLive = false;
};
