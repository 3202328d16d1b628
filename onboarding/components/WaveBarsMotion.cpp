/*
 * Keeps a random phase and frequency per bar, drawn anew whenever the count changes, and turns the
 * clock into heights. step evaluates every bar's sine at one angle and replaces the heights list.
 * It runs on each beat while running and at once when any parameter changes.
 */
#include "onboarding/components/WaveBarsMotion.h"

#include "onboarding/components/GuidePace.h"

#include <QRandomGenerator>

#include <cmath>
#include <numbers>

WaveBarsMotion::WaveBarsMotion(QObject *parent) : QObject(parent), TickFollower(this, nullptr, false) {}

double WaveBarsMotion::heightAt(double angle, double frequency, double phase, double low, double high)
{
    // The sine is shifted to 0..1, then scaled: with low 0.2 and high 1, a sine of 0 gives 0.6 and
    // -1 gives 0.2.
    return low + (high - low) * (std::sin(angle * frequency + phase) + 1.0) / 2.0;
}

double WaveBarsMotion::referenceSeconds(qint64 msSinceEpoch)
{
    constexpr qint64 referenceEpochSeconds = 978307200;
    return double(msSinceEpoch) / 1000.0 - double(referenceEpochSeconds);
}

void WaveBarsMotion::setCount(int count)
{
    count = std::max(0, count);
    if (count == this->count())
        return;
    // Both ranges include their upper bound, as uniform draws over closed ranges.
    QRandomGenerator *random = QRandomGenerator::global();
    m_phases.clear();
    m_frequencies.clear();
    for (int i = 0; i < count; ++i) {
        m_phases << random->bounded(std::nextafter(2.0 * std::numbers::pi, 7.0));
        // Each frequency falls between minFrequency and maxFrequency, 1 to 2.4.
        m_frequencies << minFrequency + random->bounded(std::nextafter(maxFrequency - minFrequency, 2.0));
    }
    emit countChanged();
    stepNow();
}

void WaveBarsMotion::setSpeed(double speed)
{
    if (speed == m_speed)
        return;
    m_speed = speed;
    stepNow();
}

void WaveBarsMotion::setMinHeight(double value)
{
    if (value == m_minHeight)
        return;
    m_minHeight = value;
    stepNow();
}

void WaveBarsMotion::setMaxHeight(double value)
{
    if (value == m_maxHeight)
        return;
    m_maxHeight = value;
    stepNow();
}

void WaveBarsMotion::setRunning(bool running)
{
    if (!run(running))
        return;
    if (running)
        stepNow();
    emit runningChanged();
}

void WaveBarsMotion::stepNow()
{
    step(now());
}

qint64 WaveBarsMotion::tick(qint64 now)
{
    step(now);
    // The next step is on the following beat: at 1000, beatAtOrAfter(1001) is 1120.
    return GuidePace::beatAtOrAfter(now + 1);
}

void WaveBarsMotion::step(qint64 nowMs)
{
    const double angle = referenceSeconds(nowMs) * m_speed;
    QList<qreal> heights;
    heights.reserve(m_phases.size());
    for (qsizetype i = 0; i < m_phases.size(); ++i)
        heights << heightAt(angle, m_frequencies.at(i), m_phases.at(i), m_minHeight, m_maxHeight);
    // The whole list is replaced and heightsChanged is sent on every step, even when no height
    // moved.
    m_heights = std::move(heights);
    emit heightsChanged();
}
