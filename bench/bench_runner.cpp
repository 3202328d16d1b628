// Compares WhisperRunner::transcribe with bare whisper-cli given the same
// arguments on the same WAV, alternating, and prints medians and their ratio.
// Usage: bench_runner WHISPER_CLI MODEL WAV [RUNS]
#include "bench/BenchSupport.h"
#include "engine/transcription/WhisperRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::optional<TranscriberBenchArgs> args = transcriberBenchArgs(app, 5);
    if (!args)
        return 2;
    const QString wav = args->wav;
    const int runs = args->runs;
    WhisperRunner runner(args->whisperCli, args->model);
    const QStringList bareArgs = runner.arguments(wav, WhisperMode::Transcribe, QStringLiteral("en"), std::nullopt,
                                                  WhisperRunner::estimatedDurationSeconds(wav));
    const QString bareOut = wav.left(wav.size() - 4) + QStringLiteral(".txt");

    QList<double> viaRunner, bare;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        runner.transcribe(wav, WhisperMode::Transcribe, QStringLiteral("en"));
        viaRunner << t.nsecsElapsed() / 1e9;

        t.restart();
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(args->whisperCli, bareArgs);
        p.waitForFinished(-1);
        bare << t.nsecsElapsed() / 1e9;
        QFile::remove(bareOut);
        std::printf("run %d: runner %.3f s, bare %.3f s\n", i + 1, viaRunner.last(), bare.last());
        std::fflush(stdout);
    }
    // Pairwise ratios cancel most of the drift of a shared machine.
    QList<double> ratios;
    for (int i = 0; i < runs; ++i)
        ratios << viaRunner[i] / bare[i];
    const double r = median(viaRunner), b = median(bare);
    std::printf("median runner %.3f s, median bare %.3f s, ratio of medians %.4f, median pairwise ratio %.4f\n", r, b,
                r / b, median(ratios));
    return 0;
}
