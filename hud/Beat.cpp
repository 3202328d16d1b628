/*
 * Steps a repeating 0-to-1 progress on the window's ticker and writes it straight into the
 * target's scale, opacity and rotation. Setters store a value, re-place the target when it changes
 * the motion, and emit a change. tick finds where in the period the beat is, moves the target
 * unless the step is under minimumStep, and answers when to wake next. The start time is taken
 * once, from the first ticker the item reaches through itemChange.
 */
#include "hud/Beat.h"

#include "hud/HUDFormulas.h"

Beat::Beat(QQuickItem *parent) : QQuickItem(parent), TickFollower(this, this, true) {}

void Beat::setPeriod(int period)
{
    if (m_period == period)
        return;
    m_period = period;
    emit periodChanged();
}

void Beat::setEased(bool eased)
{
    if (m_eased == eased)
        return;
    m_eased = eased;
    emit easedChanged();
}

void Beat::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    m_target = target;
    moveTarget();
    emit targetChanged();
}

void Beat::setSpanEnd(qreal &end, qreal value)
{
    // Two NaNs count as equal here, since NaN never compares equal and each write to an unset end
    // would otherwise move the target and emit.
    if (end == value || (qIsNaN(end) && qIsNaN(value)))
        return;
    end = value;
    moveTarget();
    emit motionChanged();
}

void Beat::setScaleFrom(qreal value)
{
    setSpanEnd(m_scale.from, value);
}
void Beat::setScaleTo(qreal value)
{
    setSpanEnd(m_scale.to, value);
}
void Beat::setOpacityFrom(qreal value)
{
    setSpanEnd(m_opacity.from, value);
}
void Beat::setOpacityTo(qreal value)
{
    setSpanEnd(m_opacity.to, value);
}

void Beat::setTurns(bool turns)
{
    if (m_turns == turns)
        return;
    m_turns = turns;
    moveTarget();
    emit motionChanged();
}

void Beat::setMinimumStep(qreal step)
{
    if (m_minimumStep == step)
        return;
    m_minimumStep = step;
    emit motionChanged();
}

void Beat::moveTarget()
{
    if (!m_target)
        return;
    if (m_scale.isSet())
        m_target->setScale(m_scale.at(m_progress));
    if (m_opacity.isSet())
        m_target->setOpacity(m_opacity.at(m_progress));
    // One whole turn per beat: progress 0.25 gives 90 degrees.
    if (m_turns)
        m_target->setRotation(m_progress * 360);
}

void Beat::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    followItemChange(change);
    // The beat starts with its first window, on that window's clock.
    if (m_startedAt < 0 && ticker())
        m_startedAt = ticker()->now();
}

qreal Beat::progressAt(qint64 into) const
{
    const double linear = double(into) / m_period;
    return m_eased ? HUDFormulas::easeOut(linear) : linear;
}

qint64 Beat::tick(qint64 now)
{
    if (m_period <= 0 || m_startedAt < 0)
        return FrameTicker::nextTick;
    // The remainder keeps the sign of now - m_startedAt, so a clock behind the start gives e.g.
    // -200 % 1000 = -200, folded to 800.
    qint64 into = (now - m_startedAt) % m_period;
    if (into < 0)
        into += m_period;
    const qreal progress = progressAt(into);
    // A new beat (the progress falls back) always moves.
    const bool tooSmall = m_minimumStep > 0 && progress > m_progress && progress - m_progress < m_minimumStep;
    if (progress != m_progress && !tooSmall) {
        m_progress = progress;
        moveTarget();
        emit progressChanged();
    }
    if (m_minimumStep <= 0)
        return FrameTicker::nextTick;
    // The first moment the progress is a whole step on, found with the very
    // test above so the wake-up always moves; or the next beat.
    const qint64 next = FrameTicker::firstMoment(into + 1, m_period, [this](qint64 at) {
        // Reaching m_period ends the search at the next beat's start, where the progress falls
        // back and always moves.
        return at >= m_period || progressAt(at) - m_progress >= m_minimumStep;
    });
    // now - into is when this beat began; e.g. into 300, next 450 wakes 150 ms from now.
    return now - into + next;
}
