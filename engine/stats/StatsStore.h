#pragma once
#include "engine/stats/DictationSession.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The figures of the last seven days (StatsStore::WeeklyStats).
struct StatsStoreWeeklyStats
{
    Q_GADGET
    Q_PROPERTY(qint64 secondsSaved MEMBER secondsSaved)
    Q_PROPERTY(qint64 count MEMBER count)
public:
    qint64 secondsSaved = 0;
    qint64 count = 0;
    friend bool operator==(const StatsStoreWeeklyStats &, const StatsStoreWeeklyStats &) = default;
};

// Keeps one record per dictation in SQLite ("orvinta.store" in the Orvinta
// data folder) and derives the time saved by dictating instead of typing at
// 40 words per minute. When the file cannot be used, the records live in
// memory until the application quits. GUI thread only.
class StatsStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(StatsStoreWeeklyStats lastWeekStats READ lastWeekStats NOTIFY lastWeekStatsChanged)
    Q_PROPERTY(qint64 lifetimeSecondsSaved READ lifetimeSecondsSaved NOTIFY lifetimeSecondsSavedChanged)

public:
    using WeeklyStats = StatsStoreWeeklyStats;

    static constexpr double wpm = 40;
    static inline const QString fileName = QStringLiteral("orvinta.store");

    // A store whose file lies in `applicationSupportDir` (created if missing).
    explicit StatsStore(const QString &applicationSupportDir, QObject *parent = nullptr);
    ~StatsStore() override;

    WeeklyStats lastWeekStats() const { return m_lastWeekStats; }
    qint64 lifetimeSecondsSaved() const { return m_lifetimeSecondsSaved; }
    // False after falling back to memory.
    bool isPersistent() const { return m_persistent; }

    // Saves the record, then refreshes both figures (also when saving failed).
    void record(const DictationSession &session);
    void refreshWeek();
    void refreshLifetime();

    // Tests move "now" to check the seven-day cut-off.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

signals:
    void lastWeekStatsChanged(const StatsStoreWeeklyStats &stats);
    void lifetimeSecondsSavedChanged(qint64 seconds);

private:
    bool openDatabase(const QString &path, QString *error);
    // The rounded seconds saved and the number of records made after
    // `cutoffMs` (milliseconds since the epoch; none = every record).
    bool sum(std::optional<qint64> cutoffMs, qint64 *seconds, qint64 *count, QString *error) const;

    QString m_connectionName;
    bool m_open = false;
    bool m_persistent = false;
    WeeklyStats m_lastWeekStats;
    qint64 m_lifetimeSecondsSaved = 0;
    std::function<QDateTime()> m_clock;
};
