#include "onboarding/components/TypewriterModel.h"

#include <QTextBoundaryFinder>

#include <cmath>

TypewriterModel::TypewriterModel(QObject *parent) : TypewriterModel(Scheduler(), parent) {}

TypewriterModel::TypewriterModel(Scheduler scheduler, QObject *parent)
    : QObject(parent), m_next(scheduler ? std::move(scheduler) : timerScheduler(this))
{
}

void TypewriterModel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_ends.clear();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, m_text);
    while (graphemes.toNextBoundary() > 0)
        m_ends << graphemes.position();
    emit textChanged();
    if (m_active)
        restart();
    else
        setVisibleCount(0);
}

void TypewriterModel::setSpeed(double seconds)
{
    // The pace is a constant of the caller; a nonsensical one types at once.
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    if (seconds == m_speed)
        return;
    m_speed = seconds;
    emit speedChanged();
}

void TypewriterModel::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    if (m_active)
        restart();
    else
        m_next.cancel();
}

QString TypewriterModel::typedText() const
{
    return m_visibleCount == 0 ? QString() : m_text.left(m_ends.at(m_visibleCount - 1));
}

void TypewriterModel::restart()
{
    m_next.cancel();
    setVisibleCount(0);
    if (total() > 0)
        m_next.start(qint64(std::llround(m_speed * 1000.0)), [this] { typeNext(); });
}

void TypewriterModel::typeNext()
{
    setVisibleCount(m_visibleCount + 1);
    if (m_visibleCount < total())
        m_next.start(qint64(std::llround(m_speed * 1000.0)), [this] { typeNext(); });
}

void TypewriterModel::setVisibleCount(int count)
{
    if (count == m_visibleCount)
        return;
    m_visibleCount = count;
    emit typed();
}

CaretBlink::CaretBlink(QObject *parent) : CaretBlink(Scheduler(), parent) {}

CaretBlink::CaretBlink(Scheduler scheduler, QObject *parent)
    : QObject(parent), m_flip(scheduler ? std::move(scheduler) : timerScheduler(this))
{
}

void CaretBlink::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    if (m_active) {
        setOn(true);
        m_flip.start(halfPeriodMs, [this] { flip(); });
    } else {
        m_flip.cancel();
    }
}

void CaretBlink::flip()
{
    setOn(!m_on);
    m_flip.start(halfPeriodMs, [this] { flip(); });
}

void CaretBlink::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    emit onChanged();
}
