#pragma once
#include "engine/stats/DictationSession.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

// The figures of the last seven days (StatsStore::WeeklyStats).
struct StatsStoreWeeklyStats {
    Q_GADGET
    Q_PROPERTY(qint64 secondsSaved MEMBER secondsSaved)
    Q_PROPERTY(qint64 count MEMBER count)
public:
    qint64 secondsSaved = 0;
    qint64 count = 0;
    friend bool operator==(const StatsStoreWeeklyStats &, const StatsStoreWeeklyStats &) = default;
};

// The time as StatsStore sees it, and how long it leaves a busy database
// alone (StatsStore::Timing).
struct StatsStoreTiming {
    // "Now" for the records' time and the seven-day cut-off.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTimeUtc(); };
    // How long a busy database is left alone before the next try.
    int retryMs = 5000;
};

// Keeps one record per dictation in SQLite ("orvinta.store" in the Orvinta
// data folder) and derives the time saved by dictating instead of typing at
// 40 words per minute. When the file cannot be used, the records live in
// memory until the application quits. GUI thread only.
//
// Saving never holds up the dictation that made the record: record() only
// queues it, and the save runs from the event loop once the text is on its
// way. A database that another process holds busy or locked is not waited
// for: the record stays queued and the save is tried again later.
class StatsStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(StatsStoreWeeklyStats lastWeekStats READ lastWeekStats NOTIFY lastWeekStatsChanged)
    Q_PROPERTY(qint64 lifetimeSecondsSaved READ lifetimeSecondsSaved NOTIFY lifetimeSecondsSavedChanged)

public:
    using WeeklyStats = StatsStoreWeeklyStats;
    using Timing = StatsStoreTiming;

    static constexpr double wpm = 40;
    static inline const QString fileName = QStringLiteral("orvinta.store");

    // A store whose file lies in `applicationSupportDir` (created if missing).
    explicit StatsStore(const QString &applicationSupportDir, QObject *parent = nullptr, Timing timing = Timing());
    ~StatsStore() override;

    WeeklyStats lastWeekStats() const { return m_lastWeekStats; }
    qint64 lifetimeSecondsSaved() const { return m_lifetimeSecondsSaved; }
    // False after falling back to memory.
    bool isPersistent() const { return m_persistent; }

    // Queues the record; soon after, saves it and refreshes both figures
    // (also when saving failed).
    void record(const DictationSession &session);
    // Records queued and not yet saved.
    qsizetype pendingRecords() const { return m_pending.size(); }
    void refreshWeek();
    void refreshLifetime();

signals:
    void lastWeekStatsChanged(const StatsStoreWeeklyStats &stats);
    void lifetimeSecondsSavedChanged(qint64 seconds);

private:
    bool openDatabase(const QString &path, QString *error);
    void savePending();
    enum class Saved { Yes, Busy, Failed };
    Saved save(const DictationSession &session, QString *error);
    // The rounded seconds saved and the number of records made after
    // `cutoffMs` (milliseconds since the epoch; none = every record).
    bool sum(std::optional<qint64> cutoffMs, qint64 *seconds, qint64 *count, QString *error) const;

    QString m_connectionName;
    bool m_open = false;
    bool m_persistent = false;
    WeeklyStats m_lastWeekStats;
    qint64 m_lifetimeSecondsSaved = 0;
    std::function<QDateTime()> m_clock;
    QList<DictationSession> m_pending;
    QTimer m_saveTimer;
    int m_retryMs;
    bool m_busy = false;
};
