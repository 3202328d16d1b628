#include "onboarding/components/TypewriterModel.h"

#include "hud/foundation/FrameTicker.h"
#include "onboarding/components/GuidePace.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

TypewriterModel::TypewriterModel(QObject *parent)
    : QObject(parent), m_follower(new TickFollower(this, nullptr, [this](qint64 now) { return step(now); }))
{
    m_follower->setWanted(false);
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
        m_follower->setWanted(false);
}

QString TypewriterModel::typedText() const
{
    return m_text.left(typedLength());
}

int TypewriterModel::typedLength() const
{
    return m_visibleCount == 0 ? 0 : int(m_ends.at(m_visibleCount - 1));
}

bool TypewriterModel::isTyping() const
{
    return m_follower->isWanted();
}

qint64 TypewriterModel::speedMs() const
{
    return qint64(std::llround(m_speed * 1000.0));
}

void TypewriterModel::restart()
{
    setVisibleCount(0);
    m_follower->setWanted(total() > 0);
    m_startedAt = m_follower->now();
    if (speedMs() == 0)
        step(m_startedAt);
}

qint64 TypewriterModel::step(qint64 now)
{
    const qint64 pace = speedMs();
    const qint64 due = pace > 0 ? (now - m_startedAt) / pace : total();
    setVisibleCount(int(std::clamp<qint64>(due, m_visibleCount, total())));
    if (m_visibleCount >= total()) {
        m_follower->setWanted(false);
        return FrameTicker::nextTick;
    }
    return GuidePace::beatAtOrAfter(std::max(m_startedAt + (m_visibleCount + 1) * pace, now + 1));
}

void TypewriterModel::setVisibleCount(int count)
{
    if (count == m_visibleCount)
        return;
    m_visibleCount = count;
    emit typed();
}

CaretBlink::CaretBlink(QObject *parent)
    : QObject(parent), m_follower(new TickFollower(this, nullptr, [this](qint64 now) { return step(now); }))
{
    m_follower->setWanted(false);
}

bool CaretBlink::isActive() const
{
    return m_follower->isWanted();
}

void CaretBlink::setActive(bool active)
{
    if (active == isActive())
        return;
    m_follower->setWanted(active);
    if (active) {
        m_startedAt = GuidePace::beatAtOrAfter(m_follower->now());
        setOn(true);
    }
    emit activeChanged();
}

qint64 CaretBlink::step(qint64 now)
{
    const qint64 flips = std::max<qint64>(0, now - m_startedAt) / halfPeriodMs;
    setOn(flips % 2 == 0);
    return m_startedAt + (flips + 1) * halfPeriodMs;
}

void CaretBlink::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    emit onChanged();
}
