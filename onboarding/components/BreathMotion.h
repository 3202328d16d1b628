#pragma once
#include "foundation/FrameTicker.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A slow swell and ebb for a glow: `value` rises from 0 to 1 over
// `halfPeriod` milliseconds, eased in and out, and falls back over as long
// again, for as long as it runs, from 0 each time it starts. Declared inside
// an item, it steps on that item's window's ticker, and only when the value
// has moved by `minimumStep` or has turned: a motion this slow moves a soft
// glow by about a pixel a step, and every step costs the window a repaint.
class BreathMotion : public QObject, public TickFollower
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int halfPeriod READ halfPeriod WRITE setHalfPeriod NOTIFY halfPeriodChanged)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged)

public:
    static constexpr qreal minimumStep = 1.0 / 12;

    explicit BreathMotion(QObject *parent = nullptr);

    // The value `elapsedMs` after the start of a breath of `halfPeriod` each way.
    static qreal valueAt(qint64 elapsedMs, int halfPeriod);

    int halfPeriod() const { return m_halfPeriod; }
    void setHalfPeriod(int halfPeriod);
    void setRunning(bool running);
    qreal value() const { return m_value; }

signals:
    void halfPeriodChanged();
    void runningChanged();
    void valueChanged();

private:
    // Moves to the value at `now`; answers when it is next a step on.
    qint64 tick(qint64 now) override;
    qint64 nextMoveAfter(qint64 elapsed) const;

    qint64 m_startedAt = 0;
    qint64 m_nextMoveAt = 0;
    int m_halfPeriod = 1000;
    qreal m_value = 0;
};
