// Cost of recording: CPU time of the whole process (every thread) as a share
// of one core, idle and while recording from the default microphone, and the
// growth of resident memory per minute of audio. Needs a sound server.
// Usage: bench_recorder [SECONDS]
#include "engine/audio/AudioRecorder.h"
#include "platform/linux/PulseAudioInput.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>

static qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

static void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Share of one core used by the process over `ms` of running the event loop.
static double cpuShare(int ms)
{
    const std::clock_t c0 = std::clock();
    QElapsedTimer wall;
    wall.start();
    spin(ms);
    return double(std::clock() - c0) / CLOCKS_PER_SEC / (wall.nsecsElapsed() / 1e9);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    QTemporaryDir dir;

    PulseAudioInput input;
    AudioRecorder recorder{input};
    int levels = 0;
    recorder.setOnLevel([&](float) { ++levels; });
    // The first capture of a process loads the audio plugin; keep that out.
    recorder.start();
    spin(1000);
    recorder.stop();

    const double idle = cpuShare(5000);
    const qint64 rssBefore = residentKiB();
    levels = 0;
    recorder.start();
    const double recording = cpuShare(seconds * 1000);
    const qint64 rssAfter = residentKiB();
    AudioRecorder::Recording recorded = recorder.stop();
    const double audioSeconds = recorded.seconds();
    AudioRecorder::save(std::move(recorded), QDir(dir.path()).filePath(QStringLiteral("bench.wav"))).waitForFinished();

    std::printf("recorded %d s (%.1f s of audio after trimming), %d level updates (%.1f per second)\n", seconds,
                audioSeconds, levels, levels / double(seconds));
    std::printf("CPU, share of one core: idle %.4f, recording %.4f, recording minus idle %.4f\n", idle, recording,
                recording - idle);
    std::printf(
        "resident memory: %+.0f KiB over the recording, %.0f KiB per minute (samples alone: %d KiB per minute)\n",
        double(rssAfter - rssBefore), double(rssAfter - rssBefore) * 60.0 / seconds, 32000 * 60 / 1024);
    return 0;
}
