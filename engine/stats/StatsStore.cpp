/*
 * Keeps dictation records in SQLite, on disk or in memory when the file fails, under a connection
 * name unique to each store. record() queues a record, and a zero-delay single-shot timer later
 * writes the queue in order. A busy or locked database stops the loop with the record still first
 * in the queue and re-arms the timer after m_retryMs. Both figures are computed in SQL by sum, and
 * the refresh functions emit only when a value changes. The destructor makes one last save attempt
 * and removes the connection.
 */
#include "engine/stats/StatsStore.h"

#include "platform/Logging.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace {

// 7 days × 86,400 s × 1,000 ms.
constexpr qint64 weekMs = 604800LL * 1000;
const QString inMemory = QStringLiteral(":memory:");

QString describe(const QSqlError &error)
{
    return error.text().isEmpty() ? QStringLiteral("unknown error") : error.text();
}

// SQLITE_BUSY and SQLITE_LOCKED, with or without their extended codes: another
// connection holds the file, and the same statement will work later.
bool isBusy(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // Native codes arrive as text; a non-numeric code counts as not busy. The low byte strips
    // extended codes: 261 & 0xff = 5.
    return ok && ((code & 0xff) == 5 || (code & 0xff) == 6);
}

} // namespace

StatsStore::StatsStore(const QString &applicationSupportDir, QObject *parent, Timing timing)
    : QObject(parent)
    , m_connectionName(QStringLiteral("orvinta-stats-%1").arg(quintptr(this), 0, 16))
    , m_clock(std::move(timing.clock))
    , m_retryMs(timing.retryMs)
{
    m_saveTimer.setSingleShot(true);
    connect(&m_saveTimer, &QTimer::timeout, this, &StatsStore::savePending);
    // An existing folder is fine; one that cannot be made shows up as a store
    // that cannot be opened.
    QDir().mkpath(applicationSupportDir);

    QString diskError;
    // The in-memory fallback below reuses this same connection name.
    if (openDatabase(QDir(applicationSupportDir).filePath(fileName), &diskError)) {
        // The store is persistent only when the file itself opened.
        m_open = m_persistent = true;
    } else {
        qCWarning(lcEngine).noquote()
            << QStringLiteral("StatsStore: on-disk container failed (%1), falling back to in-memory.").arg(diskError);
        QString memoryError;
        if (openDatabase(inMemory, &memoryError)) {
            m_open = true;
        } else {
            // Statistics are not worth losing dictation over: the app runs on
            // with the figures at zero.
            qCCritical(lcEngine).noquote()
                << QStringLiteral("StatsStore: in-memory container also failed (%1). Statistics are off.")
                       .arg(memoryError);
        }
    }
    // Refreshing also runs when nothing opened; sum then fails, logs a warning, and the figures
    // stay at zero.
    refreshWeek();
    refreshLifetime();
}

StatsStore::~StatsStore()
{
    // A last try for what is still queued; a database still busy loses it.
    if (!m_pending.isEmpty())
        savePending();
    {
        // The handle lives in its own scope, so no copy is alive when removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool StatsStore::openDatabase(const QString &path, QString *error)
{
    bool ok = false;
    {
        // On the fallback, the connection left by the failed disk attempt is reused.
        QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                              ? QSqlDatabase::database(m_connectionName, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        if (!db.isValid()) {
            *error = QStringLiteral("SQLite driver unavailable");
            return false;
        }
        // Closing first lets the new database name take effect at the next open.
        db.close();
        db.setDatabaseName(path);
        if (path != inMemory)
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            *error = describe(db.lastError());
        } else {
            // SQLite opens lazily: only the first statement shows whether the
            // file is a database at all.
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS dictation_session ("
                                           " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                           " timestamp_ms INTEGER NOT NULL,"
                                           " audio_duration REAL NOT NULL,"
                                           " word_count INTEGER NOT NULL,"
                                           " character_count INTEGER NOT NULL,"
                                           " language_code TEXT NOT NULL,"
                                           " translate_enabled INTEGER NOT NULL,"
                                           " polish_enabled INTEGER NOT NULL,"
                                           " polish_backend TEXT NOT NULL)"))
                 && query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS dictation_session_time"
                                              " ON dictation_session (timestamp_ms)"));
            // user_version is written only when it is 0; any other value is left as it is.
            if (ok && query.exec(QStringLiteral("PRAGMA user_version")) && query.next() && query.value(0).toInt() == 0)
                ok = query.exec(QStringLiteral("PRAGMA user_version = 1"));
            // From here on a busy file is never waited for on the GUI thread:
            // the save is queued for later instead.
            if (ok && path != inMemory)
                ok = query.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
            if (!ok) {
                *error = describe(query.lastError());
                // Closing on failure leaves the connection closed for the fallback attempt.
                db.close();
            }
        }
    }
    return ok;
}

void StatsStore::record(const DictationSession &session)
{
    DictationSession queued = session;
    // A record without a valid time gets the store's clock, which by default reads UTC.
    if (!queued.timestamp.isValid())
        queued.timestamp = m_clock();
    m_pending.append(queued);
    // While a retry is waiting for a busy file, the new record waits with it.
    if (!m_saveTimer.isActive())
        m_saveTimer.start(0);
}

void StatsStore::savePending()
{
    bool changed = false;
    while (!m_pending.isEmpty()) {
        QString error;
        // Only the first record is ever tried, which keeps the queue in order; on Busy it stays
        // queued.
        const Saved saved = save(m_pending.first(), &error);
        if (saved == Saved::Busy) {
            // One line per busy spell, not one per try.
            if (!m_busy)
                qCWarning(lcEngine).noquote()
                    << QStringLiteral("StatsStore: store busy (%1), saving again in %2 ms").arg(error).arg(m_retryMs);
            m_busy = true;
            m_saveTimer.start(m_retryMs);
            break;
        }
        // A save that fails for a reason other than busy is logged and dropped, not retried.
        m_busy = false;
        if (saved == Saved::Failed)
            qCWarning(lcEngine).noquote() << QStringLiteral("StatsStore: save failed: %1").arg(error);
        m_pending.removeFirst();
        changed = true;
    }
    // A busy file would only fail the fetches too; they follow the next save.
    if (changed) {
        // A dropped record also sets changed, so the figures are refreshed after failed saves as
        // well.
        refreshWeek();
        refreshLifetime();
    }
}

StatsStore::Saved StatsStore::save(const DictationSession &session, QString *error)
{
    if (!m_open) {
        *error = QStringLiteral("store unavailable");
        // When the store is not open, every record fails and is dropped instead of staying queued.
        return Saved::Failed;
    }
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(QStringLiteral(
        "INSERT INTO dictation_session (timestamp_ms, audio_duration, word_count, character_count,"
        " language_code, translate_enabled, polish_enabled, polish_backend)"
        " VALUES (:timestamp, :duration, :words, :characters, :language, :translate, :polish, :backend)"));
    query.bindValue(QStringLiteral(":timestamp"), session.timestamp.toMSecsSinceEpoch());
    // Durations that are NaN or infinite are stored as 0.
    query.bindValue(QStringLiteral(":duration"), std::isfinite(session.audioDuration) ? session.audioDuration : 0.0);
    query.bindValue(QStringLiteral(":words"), session.wordCount);
    query.bindValue(QStringLiteral(":characters"), session.characterCount);
    query.bindValue(QStringLiteral(":language"),
                    session.languageCode.isNull() ? QStringLiteral("") : session.languageCode);
    query.bindValue(QStringLiteral(":translate"), session.translateEnabled ? 1 : 0);
    query.bindValue(QStringLiteral(":polish"), session.polishEnabled ? 1 : 0);
    query.bindValue(QStringLiteral(":backend"),
                    session.polishBackend.isNull() ? QStringLiteral("") : session.polishBackend);
    if (query.exec())
        return Saved::Yes;
    *error = describe(query.lastError());
    // Busy is kept apart from other failures so that savePending waits and retries instead of
    // dropping the record.
    return isBusy(query.lastError()) ? Saved::Busy : Saved::Failed;
}

bool StatsStore::sum(std::optional<qint64> cutoffMs, qint64 *seconds, qint64 *count, QString *error) const
{
    if (!m_open) {
        *error = QStringLiteral("store unavailable");
        return false;
    }
    // Typing the words at `wpm` minus the time spent speaking them, never
    // below zero for one record.
    QString sql = QStringLiteral("SELECT COUNT(*), TOTAL(MAX(0.0, word_count / :wpm * 60.0 - audio_duration))"
                                 " FROM dictation_session");
    if (cutoffMs)
        sql += QStringLiteral(" WHERE timestamp_ms > :cutoff");
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(sql);
    query.bindValue(QStringLiteral(":wpm"), wpm);
    if (cutoffMs)
        query.bindValue(QStringLiteral(":cutoff"), *cutoffMs);
    if (!query.exec() || !query.next()) {
        *error = describe(query.lastError());
        return false;
    }
    *count = query.value(0).toLongLong();
    // Halves round away from zero.
    *seconds = std::llround(query.value(1).toDouble());
    return true;
}

void StatsStore::refreshWeek()
{
    // The window is the clock's now minus seven days, in milliseconds.
    const qint64 cutoff = m_clock().toMSecsSinceEpoch() - weekMs;
    qint64 seconds = 0, count = 0;
    QString error;
    if (!sum(cutoff, &seconds, &count, &error)) {
        qCWarning(lcEngine).noquote() << QStringLiteral("StatsStore: fetch failed: %1").arg(error);
        return;
    }
    const WeeklyStats next{seconds, count};
    // When the fetch fails or nothing changed, the previous figures stay and no signal is emitted.
    if (next == m_lastWeekStats)
        return;
    m_lastWeekStats = next;
    emit lastWeekStatsChanged(next);
}

void StatsStore::refreshLifetime()
{
    qint64 seconds = 0, count = 0;
    QString error;
    if (!sum(std::nullopt, &seconds, &count, &error)) {
        qCWarning(lcEngine).noquote() << QStringLiteral("StatsStore: lifetime fetch failed: %1").arg(error);
        return;
    }
    // Only the seconds are kept; the lifetime count from sum is discarded.
    if (seconds == m_lifetimeSecondsSaved)
        return;
    m_lifetimeSecondsSaved = seconds;
    emit lifetimeSecondsSavedChanged(seconds);
}
