#include "platform/linux/ProcessStartTime.h"

#include <QFile>
#include <QList>
#include <QString>

namespace ProcessStartTime {

qint64 of(qint32 pid)
{
    if (pid <= 0)
        return 0;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    return fromStat(stat.readAll());
}

qint64 fromStat(const QByteArray &stat)
{
    // The command name may hold spaces and parentheses: fields count from the last ')'.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(close + 2).trimmed().split(' ');
    // fields[0] is the state (field 3), the start time is field 22.
    if (fields.size() < 20 || fields[0] == "Z" || fields[0] == "X")
        return 0;
    bool ok = false;
    const qint64 start = fields[19].toLongLong(&ok);
    return ok && start > 0 ? start : 0;
}

bool matches(qint32 pid, qint64 startTime)
{
    const qint64 now = of(pid);
    return now != 0 && now == startTime;
}

} // namespace ProcessStartTime
