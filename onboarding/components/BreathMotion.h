#pragma once
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>

// A slow swell and ebb for a glow: `value` rises from 0 to 1 over
// `halfPeriod` milliseconds, eased in and out, and falls back over as long
// again, for as long as it runs, from 0 each time it starts. It is stepped
// only `tickMs` apart: a motion this slow moves a soft glow by about a pixel
// a step at its fastest, and every step costs the window a repaint.
class BreathMotion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int halfPeriod READ halfPeriod WRITE setHalfPeriod NOTIFY halfPeriodChanged)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged)

public:
    static constexpr int tickMs = 125;

    explicit BreathMotion(QObject *parent = nullptr);

    // The value `elapsedMs` after the start of a breath of `halfPeriod` each way.
    static qreal valueAt(qint64 elapsedMs, int halfPeriod);

    int halfPeriod() const { return m_halfPeriod; }
    void setHalfPeriod(int halfPeriod);
    bool isRunning() const { return m_ticker.isActive(); }
    void setRunning(bool running);
    qreal value() const { return m_value; }

    // Tests: the clock the motion reads (milliseconds), and a step now.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    void step();

signals:
    void halfPeriodChanged();
    void runningChanged();
    void valueChanged();

private:
    QTimer m_ticker;
    std::function<qint64()> m_clock;
    qint64 m_startedAt = 0;
    int m_halfPeriod = 1000;
    qreal m_value = 0;
};
