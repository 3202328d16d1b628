// Chunked transcription against the bare transcriber: one run is the whole
// transcribeChunked call (split, every chunk, merge, clean-up), the other the
// sum of bare whisper-cli runs on the same chunk files with the same
// arguments. Alternates the two and prints medians and their ratio.
// Usage: bench_chunked WHISPER_CLI MODEL WAV [RUNS]
#include "bench/BenchSupport.h"
#include "engine/audio/AudioChunker.h"
#include "engine/transcription/ChunkedTranscriber.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFutureWatcher>
#include <QEventLoop>
#include <QProcess>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::optional<TranscriberBenchArgs> args = transcriberBenchArgs(app, 3);
    if (!args)
        return 2;
    const QString wav = args->wav;
    const int runs = args->runs;
    const WhisperRunner runner(args->whisperCli, args->model);
    const QString language = QStringLiteral("en");

    QList<double> chunked, bare;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        QFuture<QString> future =
            transcribeChunked(runner, wav, WhisperMode::Transcribe, language, ChunkingPolicy::dictation());
        QFutureWatcher<QString> watcher;
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcher<QString>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        if (!future.isFinished())
            loop.exec();
        future.waitForFinished();
        chunked << t.nsecsElapsed() / 1e9;

        // The same chunk files, each given to whisper-cli directly. The
        // benchmark model decodes to empty text, so every chunk runs with the
        // default prompt in both variants.
        const std::optional<QList<AudioChunker::Chunk>> chunks = AudioChunker::split(wav, 25, 2, 28);
        double sum = 0;
        for (const AudioChunker::Chunk &chunk : chunks.value_or(QList<AudioChunker::Chunk>{{wav, 0, 0}})) {
            const QStringList bareArgs = runner.arguments(chunk.url, WhisperMode::Transcribe, language, std::nullopt,
                                                          WhisperRunner::estimatedDurationSeconds(chunk.url));
            QProcess p;
            p.setStandardOutputFile(QProcess::nullDevice());
            p.setStandardErrorFile(QProcess::nullDevice());
            t.restart();
            p.start(args->whisperCli, bareArgs);
            p.waitForFinished(-1);
            sum += t.nsecsElapsed() / 1e9;
            QFile::remove(chunk.url.left(chunk.url.size() - 4) + QStringLiteral(".txt"));
        }
        if (chunks)
            AudioChunker::cleanup(*chunks);
        bare << sum;
        std::printf("run %d: chunked %.3f s, sum of bare runs %.3f s\n", i + 1, chunked.last(), bare.last());
        std::fflush(stdout);
    }
    const double c = median(chunked), b = median(bare);
    std::printf("median chunked %.3f s, median bare sum %.3f s, ratio chunked/bare %.4f\n", c, b, c / b);

    // The driver's own work on the GUI thread, apart from the transcriber:
    // reading the recording, writing the chunks and removing them again.
    QList<double> splits;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer t;
        t.start();
        const std::optional<QList<AudioChunker::Chunk>> chunks = AudioChunker::split(wav, 25, 2, 28);
        AudioChunker::cleanup(chunks.value_or(QList<AudioChunker::Chunk>{}));
        splits << t.nsecsElapsed() / 1e9;
    }
    std::printf("median split and clean-up %.4f s\n", median(splits));
    return 0;
}
