// The model download against curl and sha256sum, from a loopback server in
// another process (python3 -m http.server), on a file of random bytes:
//   bench_download [MEGABYTES=500] [RUNS=3]
// Per run: curl -o of the file, then ModelDownloader over the same address
// (body streamed to "downloads", then hashed and installed); sha256sum of the
// file against the downloader's hash. Prints medians, ratios and the growth
// of this process's peak resident memory while the downloader ran.
#include "BenchSupport.h"

#include "models/ModelDownloader.h"
#include "models/ModelInstall.h"
#include "models/ModelStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>

namespace {

// VmRSS or VmHWM of this process, in kB.
qint64 statusKb(const char *field)
{
    // Reads the whole status file and matches the field by prefix. The value is taken after the
    // colon and the character that follows it, trimmed, up to the first space, which drops the
    // unit: "VmHWM:\t   61240 kB" gives 61240.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toLongLong();
    }
    // A missing field gives -1, the same as an unreadable file.
    return -1;
}

quint16 freePort()
{
    // The system picks a free loopback port for the probe. The probe is destroyed on return, which
    // releases the port for the HTTP server to bind. If listening fails, the port is 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

double runSeconds(const QString &program, const QStringList &args)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    // The child's errors reach this process's stderr while its output is discarded, so a failing
    // tool's message stays visible.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, args);
    // Waits without a time limit. Any nonzero exit aborts the whole bench, so every time returned
    // is from a run that succeeded.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A missing argument falls back to 500 MB and 3 runs. A non-numeric one becomes 0 through
    // toInt.
    const int megabytes = args.value(1, QStringLiteral("500")).toInt();
    const int runs = args.value(2, QStringLiteral("3")).toInt();

    QTemporaryDir work;
    const QString served = work.filePath(QStringLiteral("served"));
    QDir().mkpath(served);
    const QString big = QDir(served).filePath(QStringLiteral("model.bin"));
    // head counts in MiB, so the MB/s printed at the end is really MiB per second.
    runSeconds(QStringLiteral("sh"),
               {QStringLiteral("-c"), QStringLiteral("head -c %1M /dev/urandom > '%2'").arg(megabytes).arg(big)});
    // A tiny encoder archive so the downloader finishes both pieces.
    QDir(served).mkpath(QStringLiteral("enc/") + ModelStore::encoderFolderName);
    QProcess zip;
    zip.setWorkingDirectory(QDir(served).filePath(QStringLiteral("enc")));
    zip.start(QStringLiteral("/usr/bin/zip"),
              {QStringLiteral("-qr"), QStringLiteral("../enc.zip"), ModelStore::encoderFolderName});
    // The archive holds the encoder folder under its own name, since zip runs from inside "enc"
    // and writes "served/enc.zip".
    zip.waitForFinished();

    // Both digests are computed once, before any run. Every run's hash check and downloader
    // compare against them.
    const QString digest = ModelInstall::sha256Hex(big);
    const QString zipDigest = ModelInstall::sha256Hex(QDir(served).filePath(QStringLiteral("enc.zip")));

    const quint16 port = freePort();
    QProcess server;
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start(QStringLiteral("python3"),
                 {QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(port), QStringLiteral("--bind"),
                  QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), served});
    server.waitForStarted();
    // waitForStarted only reports that python3 launched, so the server gets 800 ms to bind before
    // the first request.
    QThread::msleep(800);
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(port);

    QList<double> curlTimes, ourTimes, shaTimes, ourHashTimes;
    qint64 rssGrowthKb = 0;
    for (int run = 0; run < runs; ++run) {
        const QString out = work.filePath(QStringLiteral("curl.out"));
        curlTimes << runSeconds(QStringLiteral("curl"),
                                {QStringLiteral("-s"), QStringLiteral("-o"), out, base + QStringLiteral("model.bin")});
        QFile::remove(out);
        shaTimes << runSeconds(QStringLiteral("sha256sum"), {big});
        QElapsedTimer hashTimer;
        hashTimer.start();
        // Times ModelInstall's hash on the same file sha256sum just read, and aborts if it ever
        // disagrees with the digest taken at start.
        if (ModelInstall::sha256Hex(big) != digest)
            qFatal("hash differs");
        ourHashTimes << hashTimer.nsecsElapsed() / 1e9;

        // A new temporary root per run gives each download an empty store to install into.
        QTemporaryDir root;
        ModelStore store(root.filePath(QStringLiteral("Orvinta")));
        ModelDownloader::Options options;
        options.sources = ModelSources{{QUrl(base + QStringLiteral("model.bin")), digest, QFileInfo(big).size()},
                                       {QUrl(base + QStringLiteral("enc.zip")), zipDigest,
                                        QFileInfo(QDir(served).filePath(QStringLiteral("enc.zip"))).size()}};
        ModelDownloader downloader(store, options);
        const qint64 rssBefore = statusKb("VmRSS:");
        const qint64 hwmBefore = statusKb("VmHWM:");
        QElapsedTimer timer;
        double bodySeconds = 0;
        // bodySeconds is set at the first switch to Verifying once the main file's full size is
        // written. It covers only the body, without hashing or install. Done or Failed ends
        // app.exec().
        QObject::connect(&downloader, &ModelDownloader::phaseChanged, [&] {
            if (downloader.phase() == ModelDownloader::Phase::Verifying && bodySeconds == 0
                && downloader.bytesWritten() >= options.sources->main.size)
                bodySeconds = timer.nsecsElapsed() / 1e9;
            if (downloader.phase() == ModelDownloader::Phase::Done
                || downloader.phase() == ModelDownloader::Phase::Failed)
                app.quit();
        });
        timer.start();
        downloader.start();
        app.exec();
        if (downloader.phase() != ModelDownloader::Phase::Done)
            qFatal("download failed: %s", qPrintable(downloader.failureMessage()));
        ourTimes << bodySeconds;
        const qint64 hwmAfter = statusKb("VmHWM:");
        // The inner expression is min(rssBefore, hwmBefore), so the max always yields rssBefore.
        // Growth is hwmAfter minus the RSS before the run: 90000 − 40000 = 50000 kB. The largest
        // over all runs is kept.
        rssGrowthKb =
            std::max(rssGrowthKb, hwmAfter - std::max(rssBefore, hwmBefore > rssBefore ? rssBefore : hwmBefore));
        std::printf("run %d: curl %.3f s, downloader body %.3f s, sha256sum %.3f s, our hash %.3f s, peak RSS %lld kB "
                    "(before %lld kB)\n",
                    run + 1, curlTimes.last(), ourTimes.last(), shaTimes.last(), ourHashTimes.last(), hwmAfter,
                    rssBefore);
        std::fflush(stdout);
    }
    server.terminate();
    server.waitForFinished();

    const double curl = median(curlTimes), ours = median(ourTimes);
    const double sha = median(shaTimes), hash = median(ourHashTimes);
    // With 500 MB, curl at 2.0 s and the downloader at 2.5 s, this prints 250 and 200 MB/s and a
    // ratio of 0.800. Below 1 means the downloader is slower.
    std::printf("%d MB: median curl %.3f s (%.0f MB/s), median downloader %.3f s (%.0f MB/s), throughput ratio %.3f\n",
                megabytes, curl, megabytes / curl, ours, megabytes / ours, curl / ours);
    // Here the ratio is ours over sha256sum, so below 1 means ModelInstall's hash is faster.
    std::printf("SHA-256: median sha256sum %.3f s, median ours %.3f s, ratio %.3f\n", sha, hash, hash / sha);
    std::printf("peak resident memory growth while downloading: %.1f MB\n", rssGrowthKb / 1024.0);
    return 0;
}
