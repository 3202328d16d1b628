/*
 * Eases a value toward each new target on the window's ticker. setTo either starts a glide from
 * wherever the value stands or shows the target at once. tick advances the value along the eased
 * curve until progress reaches 1, then stops. show emits valueChanged only when the value really
 * moves.
 */
#include "onboarding/components/Glide.h"

#include "onboarding/components/GuidePace.h"

#include <QColor>

#include <algorithm>

Glide::Glide(QObject *parent) : QObject(parent), TickFollower(this, nullptr, false) {}

QVariant Glide::mix(const QVariant &from, const QVariant &to, qreal progress)
{
    // Full progress returns the target itself, so a finished glide lands on it exactly rather than
    // on a rounded blend.
    if (progress >= 1)
        return to;
    if (from.metaType() == QMetaType::fromType<QColor>() && to.metaType() == QMetaType::fromType<QColor>()) {
        // Both are converted to RGB so colours given in other specs mix in the same space; at
        // progress 0.5, red channels of 0 and 1 give 0.5.
        const QColor a = from.value<QColor>().toRgb();
        const QColor b = to.value<QColor>().toRgb();
        const auto channel = [progress](float x, float y) { return x + (y - x) * progress; };
        return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()),
                                channel(a.blueF(), b.blueF()), channel(a.alphaF(), b.alphaF()));
    }
    bool fromIsNumber = false;
    bool toIsNumber = false;
    const double x = from.toDouble(&fromIsNumber);
    const double y = to.toDouble(&toIsNumber);
    if (fromIsNumber && toIsNumber)
        return x + (y - x) * progress;
    // Nothing to mix between: it changes at once.
    return to;
}

void Glide::setTo(const QVariant &to)
{
    if (to == m_to && m_value.isValid())
        return;
    const bool first = !m_value.isValid();
    m_to = to;
    emit toChanged();
    run(!first && m_duration > 0);
    // Whether the ticker took the glide is read back rather than assumed; when it did not, the
    // value goes straight to the target.
    if (isGliding()) {
        m_from = m_value;
        m_startedAt = now();
    } else {
        run(false);
        show(to);
    }
}

void Glide::setDuration(int duration)
{
    duration = std::max(0, duration);
    if (duration == m_duration)
        return;
    m_duration = duration;
    emit durationChanged();
}

void Glide::setEasing(int type)
{
    if (type == easing())
        return;
    m_easing = QEasingCurve(QEasingCurve::Type(type));
    emit easingChanged();
}

qint64 Glide::tick(qint64 now)
{
    // A duration made zero meanwhile ends the glide.
    const qreal progress = m_duration > 0 ? std::clamp(qreal(now - m_startedAt) / m_duration, qreal(0), qreal(1))
                                          : qreal(1);
    show(mix(m_from, m_to, m_easing.valueForProgress(progress)));
    if (progress >= 1)
        run(false);
    // The next step falls on the transition beat: at now 1000, beatAtOrAfter(1001, 80) is 1040.
    return GuidePace::beatAtOrAfter(now + 1, GuidePace::transitionStepMs);
}

void Glide::show(const QVariant &value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
}
