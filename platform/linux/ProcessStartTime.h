#pragma once
#include <QByteArray>

// When a process started (clock ticks since boot, field 22 of
// /proc/<pid>/stat): what tells a process from a later one that the system
// gives the same identifier.
namespace ProcessStartTime {

// 0 when no such process runs (a zombie does not).
qint64 of(qint32 pid);
// The same from the text of /proc/<pid>/stat; 0 when it is none.
qint64 fromStat(const QByteArray &stat);
// The process with this identifier runs and is the one that started then.
bool matches(qint32 pid, qint64 startTime);

} // namespace ProcessStartTime
