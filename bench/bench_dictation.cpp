// Latency of a whole dictation, from the release of the hotkey to the text in
// the window in front, against bare whisper-cli on the same recording with the
// same argument vector. The engine runs on the real desktop (hotkey taps,
// microphone, typing); speech is played into the virtual microphone while the
// right Super key is held through XTest. Needs the headless desktop
// (scripts/bench.sh dictation starts one).
//
// The transcriber is a wrapper that runs the real whisper-cli with the
// engine's arguments, then keeps a copy of the recording and its arguments and
// writes a known transcript, so the road delivers text at the real
// transcriber's cost even with a model that hears nothing.
//
// Usage: bench_dictation WHISPER_CLI MODEL [PAIRS]
#include "BenchSupport.h"

#include "DictationRoad.h"
#include "TestSupport.h"
#include "TextTarget.h"

#include "engine/startup/MenuBarController.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

const QString transcript = QStringLiteral("Good morning.");

// Checks `done` every 5 ms from an idle event loop: a busy wait would take a
// core from the transcriber it is timing.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll, limit;
    bool ok = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            ok = true;
            loop.quit();
        }
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(5);
    limit.setSingleShot(true);
    limit.start(timeoutMs);
    loop.exec();
    return ok;
}

QString shellQuoted(const QString &s)
{
    QString out = s;
    out.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// The wrapper: real whisper-cli, then the copy of the recording ("recorded.wav"),
// its arguments ("args", NUL-separated) and the known transcript.
bool writeWrapper(const QString &path, const QString &whisperCli, const QString &keep)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "keep=%1\n"
                                          "start=$(date +%s.%N)\n"
                                          "%2 \"$@\"\n"
                                          "rc=$?\n"
                                          "echo \"$start $(date +%s.%N)\" > \"$keep/times\"\n"
                                          "printf '%s\\0' \"$@\" > \"$keep/args\"\n"
                                          "wav=; base=\n"
                                          "while [ $# -gt 0 ]; do\n"
                                          "  case \"$1\" in -f) wav=\"$2\"; shift ;; -of) base=\"$2\"; shift ;; esac\n"
                                          "  shift\n"
                                          "done\n"
                                          "cp \"$wav\" \"$keep/recorded.wav\"\n"
                                          "printf '%s' %3 > \"$base.txt\"\n"
                                          "exit $rc\n")
                               .arg(shellQuoted(keep), shellQuoted(whisperCli), shellQuoted(transcript));
    f.write(script.toUtf8());
    f.close();
    return f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

QStringList readArgs(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    for (const QByteArray &a : f.readAll().split('\0'))
        out << QString::fromUtf8(a);
    out.removeLast(); // after the last NUL
    return out;
}

struct RoadTiming {
    double total = -1;            // release to the transcript in the target
    double beforeTranscriber = 0; // release to the transcriber's start
    double transcriber = 0;       // the real whisper-cli inside the wrapper
};

// One dictation into a fresh target window.
RoadTiming roadOnce(TestSupport::DictationRoad &road, const QString &speech, const QString &keep)
{
    RoadTiming out;
    TestSupport::TextTarget target(QStringLiteral("Bench"));
    if (!target.start())
        return out;
    // ~3 s held while the ~2.5 s of speech plays.
    if (!road.holdWhileSpeaking(speech, 3000))
        return out;
    QElapsedTimer t;
    t.start();
    const double releasedAt = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    if (!waitFor([&] { return target.text() == transcript; }, 300000))
        return out;
    out.total = double(t.nsecsElapsed()) / 1e9;
    waitFor([&] { return road.isAtRest(); }, 10000);
    QFile times(QDir(keep).filePath(QStringLiteral("times")));
    if (times.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> v = times.readAll().trimmed().split(' ');
        if (v.size() == 2) {
            out.beforeTranscriber = v[0].toDouble() - releasedAt;
            out.transcriber = v[1].toDouble() - v[0].toDouble();
        }
    }
    return out;
}

// Seconds of bare whisper-cli with the engine's arguments on its recording.
double bareOnce(const QString &whisperCli, QStringList args, const QString &wav, const QString &outBase)
{
    const qsizetype f = args.indexOf(QStringLiteral("-f")), of = args.indexOf(QStringLiteral("-of"));
    if (f < 0 || of < 0)
        return -1;
    args[f + 1] = wav;
    args[of + 1] = outBase;
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(whisperCli, args);
    if (!p.waitForFinished(300000) || p.exitCode() != 0)
        return -1;
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s WHISPER_CLI MODEL [PAIRS]\n", qPrintable(args.value(0)));
        return 2;
    }
    const QString whisperCli = args[1], model = args[2];
    const int pairs = args.size() > 3 ? args[3].toInt() : 5;

    QTemporaryDir dir;
    const QString keep = dir.path();
    const QString wrapper = QDir(keep).filePath(QStringLiteral("whisper-wrapper"));
    const QString speech = QDir(keep).filePath(QStringLiteral("speech.wav"));
    if (!writeWrapper(wrapper, whisperCli, keep)
        || !TestSupport::makeSpeechWav(QStringLiteral("Good morning, this is a short dictation."), speech)) {
        std::fprintf(stderr, "cannot prepare the wrapper or the speech\n");
        return 1;
    }

    TestSupport::DictationRoad road(wrapper, model);
    if (!road.start()) {
        std::fprintf(stderr, "the hotkey cannot be watched\n");
        return 1;
    }
    // One dictation that warms up the sound server, the page cache and the
    // typer's keymap; not counted.
    if (roadOnce(road, speech, keep).total < 0) {
        std::fprintf(stderr, "the warm-up dictation failed\n");
        return 1;
    }

    std::printf("pair   road s   bare s (mean of before and after)   ratio   (road: before transcriber s, transcriber "
                "s, after s)\n");
    QList<double> roads, bares, ratios, befores, transcribers;
    // Each road run sits between two bare runs (the one before on the
    // previous recording, which differs only in its noise) so that a machine
    // whose load drifts weighs on both sides alike.
    const QString recorded = QDir(keep).filePath(QStringLiteral("recorded.wav"));
    const QString previous = QDir(keep).filePath(QStringLiteral("previous.wav"));
    const QString argsFile = QDir(keep).filePath(QStringLiteral("args"));
    const QString bareBase = QDir(keep).filePath(QStringLiteral("bare"));
    for (int i = 0; i < pairs; ++i) {
        QFile::remove(previous);
        if (!QFile::rename(recorded, previous)) {
            std::fprintf(stderr, "no recording kept\n");
            return 1;
        }
        const double before = bareOnce(whisperCli, readArgs(argsFile), previous, bareBase);
        const RoadTiming timing = roadOnce(road, speech, keep);
        const double r = timing.total;
        const double after = r < 0 ? -1 : bareOnce(whisperCli, readArgs(argsFile), recorded, bareBase);
        if (r < 0 || before < 0 || after < 0) {
            std::fprintf(stderr, "pair %d failed (road %.3f, bare %.3f and %.3f)\n", i + 1, r, before, after);
            return 1;
        }
        const double b = (before + after) / 2;
        roads << r;
        bares << b;
        ratios << r / b;
        befores << timing.beforeTranscriber;
        transcribers << timing.transcriber;
        std::printf("%4d %8.3f %8.3f %7.3f   (%.3f, %.3f, %.3f)\n", i + 1, r, b, r / b, timing.beforeTranscriber,
                    timing.transcriber, r - timing.beforeTranscriber - timing.transcriber);
        std::fflush(stdout);
    }
    std::printf("recording: %.2f s of audio, transcript typed: %lld characters\n",
                double(QFileInfo(QDir(keep).filePath(QStringLiteral("recorded.wav"))).size() - 44) / 32000.0,
                qlonglong(transcript.size()));
    std::printf("median before the transcriber %.3f s, median transcriber inside the road %.3f s\n", median(befores),
                median(transcribers));
    std::printf("median road %.3f s, median bare %.3f s, median ratio %.3f (goal <= 1.03)\n", median(roads),
                median(bares), median(ratios));
    return 0;
}
