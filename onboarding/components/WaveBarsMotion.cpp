#include "onboarding/components/WaveBarsMotion.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <cmath>
#include <numbers>

WaveBarsMotion::WaveBarsMotion(QObject *parent) : QObject(parent), m_clock(&WaveBarsMotion::referenceSeconds)
{
    m_ticker.setInterval(tickMs);
    connect(&m_ticker, &QTimer::timeout, this, &WaveBarsMotion::step);
}

double WaveBarsMotion::heightAt(double angle, double frequency, double phase, double low, double high)
{
    return low + (high - low) * (std::sin(angle * frequency + phase) + 1.0) / 2.0;
}

double WaveBarsMotion::referenceSeconds()
{
    constexpr qint64 referenceEpochSeconds = 978307200;
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - double(referenceEpochSeconds);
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
        m_frequencies << minFrequency + random->bounded(std::nextafter(maxFrequency - minFrequency, 2.0));
    }
    emit countChanged();
    step();
}

void WaveBarsMotion::setSpeed(double speed)
{
    if (speed == m_speed)
        return;
    m_speed = speed;
    step();
}

void WaveBarsMotion::setMinHeight(double value)
{
    if (value == m_minHeight)
        return;
    m_minHeight = value;
    step();
}

void WaveBarsMotion::setMaxHeight(double value)
{
    if (value == m_maxHeight)
        return;
    m_maxHeight = value;
    step();
}

void WaveBarsMotion::setRunning(bool running)
{
    if (running == isRunning())
        return;
    if (running) {
        step();
        m_ticker.start();
    } else {
        m_ticker.stop();
    }
    emit runningChanged();
}

void WaveBarsMotion::setClock(std::function<double()> clock)
{
    m_clock = std::move(clock);
    step();
}

void WaveBarsMotion::step()
{
    const double angle = m_clock() * m_speed;
    QList<qreal> heights;
    heights.reserve(m_phases.size());
    for (qsizetype i = 0; i < m_phases.size(); ++i)
        heights << heightAt(angle, m_frequencies.at(i), m_phases.at(i), m_minHeight, m_maxHeight);
    m_heights = std::move(heights);
    emit heightsChanged();
}
