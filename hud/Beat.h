#pragma once
#include "foundation/FrameTicker.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A repeating beat for the badges' pulses and spinners: `progress` goes from
// 0 to 1 once every `period` milliseconds, from the moment the beat is made,
// stepped on its window's ticker while it is visible. It moves the scale,
// opacity or rotation of a still, once-drawn `target` along with it, without
// repainting anything: set straight from here rather than through bindings,
// which cost a noticeable share of each frame.
class Beat : public QQuickItem, public TickFollower
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    // Through the ease-out curve (HUDStyle.easeOut) rather than evenly.
    Q_PROPERTY(bool eased READ eased WRITE setEased NOTIFY easedChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
    // The item moved with the beat; each of its scale and opacity runs from
    // its `From` to its `To` value over a beat when both are set, and its
    // rotation makes one whole turn a beat when `turns` is set.
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(qreal scaleFrom READ scaleFrom WRITE setScaleFrom NOTIFY motionChanged)
    Q_PROPERTY(qreal scaleTo READ scaleTo WRITE setScaleTo NOTIFY motionChanged)
    Q_PROPERTY(qreal opacityFrom READ opacityFrom WRITE setOpacityFrom NOTIFY motionChanged)
    Q_PROPERTY(qreal opacityTo READ opacityTo WRITE setOpacityTo NOTIFY motionChanged)
    Q_PROPERTY(bool turns READ turns WRITE setTurns NOTIFY motionChanged)
    // The least progress (0 to 1) the target moves by: ticks that would move
    // it less leave it where it is and draw no frame. Each move still puts it
    // exactly on the beat's curve, so the motion keeps its shape and timing
    // in fewer, equal steps. 0: every tick moves it.
    Q_PROPERTY(qreal minimumStep READ minimumStep WRITE setMinimumStep NOTIFY motionChanged)

public:
    explicit Beat(QQuickItem *parent = nullptr);

    int period() const { return m_period; }
    void setPeriod(int period);
    bool eased() const { return m_eased; }
    void setEased(bool eased);
    qreal progress() const { return m_progress; }
    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    qreal scaleFrom() const { return m_scale.from; }
    qreal scaleTo() const { return m_scale.to; }
    qreal opacityFrom() const { return m_opacity.from; }
    qreal opacityTo() const { return m_opacity.to; }
    bool turns() const { return m_turns; }
    qreal minimumStep() const { return m_minimumStep; }
    void setMinimumStep(qreal step);
    void setScaleFrom(qreal value);
    void setScaleTo(qreal value);
    void setOpacityFrom(qreal value);
    void setOpacityTo(qreal value);
    void setTurns(bool turns);

signals:
    void periodChanged();
    void easedChanged();
    void progressChanged();
    void targetChanged();
    void motionChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    // A value that runs from `from` to `to`; unset while either is NaN.
    struct Span {
        qreal from = qQNaN();
        qreal to = qQNaN();
        bool isSet() const { return !qIsNaN(from) && !qIsNaN(to); }
        qreal at(qreal progress) const { return from + (to - from) * progress; }
    };

    // Moves the target to where the beat is at `now`; answers when it next moves.
    qint64 tick(qint64 now) override;
    qreal progressAt(qint64 into) const;
    void setSpanEnd(qreal &end, qreal value);
    // Puts the target where the beat is now.
    void moveTarget();

    QPointer<QQuickItem> m_target;
    Span m_scale;
    Span m_opacity;
    bool m_turns = false;
    qreal m_minimumStep = 0;
    qint64 m_startedAt = -1;
    int m_period = 1000;
    bool m_eased = false;
    qreal m_progress = 0;
};
