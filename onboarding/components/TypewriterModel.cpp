/*
 * Types a text grapheme by grapheme on the window's ticker: restart clears the count and starts
 * following, tick shows every character due by then, and the run stops once all are shown.
 * CaretBlink flips a caret on beats counted from a beat-aligned start.
 */
#include "onboarding/components/TypewriterModel.h"

#include "core/Graphemes.h"

#include <algorithm>
#include <cmath>

TypewriterModel::TypewriterModel(QObject *parent) : QObject(parent), TickFollower(this, nullptr, false) {}

void TypewriterModel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_ends = graphemeBoundaries(m_text);
    // The boundary at 0 ends no character.
    m_ends.removeFirst();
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
        run(false);
}

QString TypewriterModel::typedText() const
{
    return m_text.left(typedLength());
}

int TypewriterModel::typedLength() const
{
    // A count of n ends at m_ends[n-1]: with ends {1, 3}, two characters give length 3.
    return m_visibleCount == 0 ? 0 : int(m_ends.at(m_visibleCount - 1));
}

qint64 TypewriterModel::speedMs() const
{
    return qint64(std::llround(m_speed * 1000.0));
}

void TypewriterModel::restart()
{
    setVisibleCount(0);
    run(total() > 0);
    m_startedAt = now();
    // A zero pace shows everything now instead of waiting for the first tick.
    if (speedMs() == 0)
        tick(m_startedAt);
}

qint64 TypewriterModel::tick(qint64 now)
{
    const qint64 pace = speedMs();
    const qint64 due = pace > 0 ? (now - m_startedAt) / pace : total();
    // The lower bound keeps a shown character from being taken back. At 30 ms a character, started
    // at 1000, now 1100 makes 3 due, and the next move is beatAtOrAfter(max(1120, 1101)), which is
    // 1120.
    setVisibleCount(int(std::clamp<qint64>(due, m_visibleCount, total())));
    if (m_visibleCount >= total()) {
        run(false);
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

CaretBlink::CaretBlink(QObject *parent) : QObject(parent), TickFollower(this, nullptr, false) {}

void CaretBlink::setActive(bool active)
{
    if (!run(active))
        return;
    if (active) {
        // Starting on a beat puts the flips in the same frames as the text.
        m_startedAt = GuidePace::beatAtOrAfter(now());
        setOn(true);
    }
    emit activeChanged();
}

qint64 CaretBlink::tick(qint64 now)
{
    // Ticks before the start count as flip 0, so the caret stays on. Started at 960, now 1500 is
    // flip 1 (off), and the next flip is due at 1920.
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
