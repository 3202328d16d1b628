#pragma once
#include <QList>

#include <algorithm>

// The median of the timings of several runs.
inline double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <optional>

// The command line shared by the transcriber benchmarks:
// WHISPER_CLI MODEL WAV [RUNS]. Absent (after printing the usage) when
// arguments are missing.
struct TranscriberBenchArgs {
    QString whisperCli;
    QString model;
    QString wav;
    int runs;
};

inline std::optional<TranscriberBenchArgs> transcriberBenchArgs(const QCoreApplication &app, int defaultRuns)
{
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s WHISPER_CLI MODEL WAV [RUNS]\n", qPrintable(args.value(0)));
        return std::nullopt;
    }
    return TranscriberBenchArgs{args[1], args[2], args[3], args.size() > 4 ? args[4].toInt() : defaultRuns};
}

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// Waits `ms` in an idle event loop: the bench takes no core from what it measures.
inline void idleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Checks `done` every 20 ms from an idle event loop; false after `timeoutMs`.
inline bool idleUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        idleFor(20);
    }
    return true;
}

#include <QFile>

#include <unistd.h>

// User and system CPU seconds process `pid` has used so far (its children
// not included); -1 when it cannot be read.
inline double processCpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command name, which ends at the last ')'.
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

#include <sys/resource.h>

// CPU seconds (user and system) this process has used so far.
inline double ownCpuSeconds()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// Times any thread of this process gave up the processor to wait: each is a
// wake-up later, and wake-ups are most of what a small animation costs.
inline long ownWaits()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_nvcsw;
}
