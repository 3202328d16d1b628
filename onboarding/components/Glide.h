#pragma once
#include "foundation/FrameTicker.h"

#include <QEasingCurve>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A value that eases to each new `to` over `duration` milliseconds, from
// wherever it stands then: a number, or a colour mixed channel by channel.
// The first `to` is taken at once, as is any `to` while the item it is
// declared in is off screen. Declared inside an item, it moves on that item's
// window's ticker, only while it glides, at the guide's transition pace and
// always onto the designed curve: Qt Quick's own animations run at the
// display's rate, and on the software renderer each of their frames costs a
// repaint of everything under the changing area.
class Glide : public QObject, public TickFollower
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant to READ to WRITE setTo NOTIFY toChanged)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    // One of QML's Easing types.
    Q_PROPERTY(int easing READ easing WRITE setEasing NOTIFY easingChanged)

public:
    explicit Glide(QObject *parent = nullptr);

    // `from` and `to` mixed by `progress` (0 to 1): numbers, or colours by
    // their red, green, blue and alpha, as a colour animation mixes them.
    static QVariant mix(const QVariant &from, const QVariant &to, qreal progress);

    QVariant to() const { return m_to; }
    void setTo(const QVariant &to);
    QVariant value() const { return m_value; }
    int duration() const { return m_duration; }
    void setDuration(int duration);
    int easing() const { return int(m_easing.type()); }
    void setEasing(int type);
    // Whether it is on its way and being stepped.
    bool isGliding() const { return isFollowingTicks(); }

signals:
    void toChanged();
    void valueChanged();
    void durationChanged();
    void easingChanged();

private:
    qint64 tick(qint64 now) override;
    void show(const QVariant &value);

    QVariant m_from;
    QVariant m_to;
    QVariant m_value;
    qint64 m_startedAt = 0;
    int m_duration = 250;
    QEasingCurve m_easing{QEasingCurve::OutQuad};
};
