#pragma once
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class TickFollower;

// A repeating beat for the badges' pulses and spinners: `progress` goes from
// 0 to 1 once every `period` milliseconds, from the moment the beat is made,
// stepped on its window's ticker while it is visible. Bound to the scale,
// opacity or rotation of still, once-drawn items, it moves them without
// repainting anything.
class Beat : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    // Through the ease-out curve (HUDStyle.easeOut) rather than evenly.
    Q_PROPERTY(bool eased READ eased WRITE setEased NOTIFY easedChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)

public:
    explicit Beat(QQuickItem *parent = nullptr);

    int period() const { return m_period; }
    void setPeriod(int period);
    bool eased() const { return m_eased; }
    void setEased(bool eased);
    qreal progress() const { return m_progress; }

    // Whether the beat is stepped by its window's ticker now.
    bool isFollowingTicks() const;

signals:
    void periodChanged();
    void easedChanged();
    void progressChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void step(qint64 now);

    TickFollower *m_follower;
    qint64 m_startedAt = -1;
    int m_period = 1000;
    bool m_eased = false;
    qreal m_progress = 0;
};
