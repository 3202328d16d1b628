#pragma once
#include "foundation/FrameTicker.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The motion of a row of wave bars: each bar rises and falls on a sine of its
// own, from the clock alone (no audio). Every new row draws new phases and
// frequencies, so two rows never move in step. The heights are fractions of
// the row's height. Declared inside an item, it steps on that item's
// window's ticker while `running`, at the guide's pace.
class WaveBarsMotion : public QObject, public TickFollower
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY heightsChanged)
    Q_PROPERTY(double minHeight READ minHeight WRITE setMinHeight NOTIFY heightsChanged)
    Q_PROPERTY(double maxHeight READ maxHeight WRITE setMaxHeight NOTIFY heightsChanged)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(QList<qreal> heights READ heights NOTIFY heightsChanged)

public:
    static constexpr double minFrequency = 1.0;
    static constexpr double maxFrequency = 2.4;

    explicit WaveBarsMotion(QObject *parent = nullptr);

    // One bar's height at `angle` (time × speed), as a fraction between
    // `low` and `high`.
    static double heightAt(double angle, double frequency, double phase, double low, double high);
    // Seconds since 1 January 2001 UTC, the bars' time base.
    static double referenceSeconds(qint64 msSinceEpoch);

    int count() const { return int(m_phases.size()); }
    void setCount(int count);
    double speed() const { return m_speed; }
    void setSpeed(double speed);
    double minHeight() const { return m_minHeight; }
    void setMinHeight(double value);
    double maxHeight() const { return m_maxHeight; }
    void setMaxHeight(double value);
    void setRunning(bool running);
    QList<qreal> heights() const { return m_heights; }

    const QList<double> &phases() const { return m_phases; }
    const QList<double> &frequencies() const { return m_frequencies; }

signals:
    void countChanged();
    void runningChanged();
    void heightsChanged();

private:
    // Moves the bars to where they are `nowMs` on the ticker's clock.
    void step(qint64 nowMs);
    void stepNow();
    qint64 tick(qint64 now) override;

    QList<double> m_phases;
    QList<double> m_frequencies;
    QList<qreal> m_heights;
    double m_speed = 1.0;
    double m_minHeight = 0.0;
    double m_maxHeight = 1.0;
};
