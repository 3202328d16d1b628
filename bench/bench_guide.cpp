// CPU the first-run guide costs while it stands open and idle on each step,
// as a share of one core, with the renderer the app chooses. The process's
// own CPU time is measured, not the wall clock's share, so a busy machine
// slows the bench but barely moves the figure.
// Usage (needs an X display): bench_guide [SECONDS per step] [STEP]
// (one step alone, for a profiler). With ORVINTA_MODEL_URL (and _SHA256,
// _SIZE) naming a model, its download runs throughout, as a first run's
// does behind every step (scripts/bench.sh guide-download serves one slowly).
#include "BenchSupport.h"
#include "GuideRig.h"

#include "foundation/QmlFoundation.h"
#include "onboarding/steps/EverywhereStepModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <optional>

int main(int argc, char **argv)
{
    QmlFoundation::preferSoftwareRenderer();
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int only = argc > 2 ? std::atoi(argv[2]) : -1;
    const char *names[] = {"welcome", "everywhere", "permissions", "download", "hotkey", "demo"};
    std::optional<ModelDownloader::Options> download;
    if (qEnvironmentVariableIsSet("ORVINTA_MODEL_URL")) {
        download.emplace();
        download->sources = ModelSources::fromEnvironment();
    }
    GuideRig rig(download);
    rig.window->show();
    for (int step = 0; step < 6; ++step) {
        if (only >= 0 && only != step)
            continue;
        rig.controller->setStep(step);
        // The rig's guide runs on a clock of its own: the everywhere step's
        // samples change as often as in the app.
        QTimer cycle;
        QObject::connect(&cycle, &QTimer::timeout, [&rig] { rig.clock.advanceBy(EverywhereStepModel::cycleMs); });
        cycle.start(EverywhereStepModel::cycleMs);
        // The step's entrance transitions settle first.
        idleFor(1500);
        int frames = 0;
        const QMetaObject::Connection counter =
            QObject::connect(rig.window->window(), &QQuickWindow::afterRendering, [&frames] { ++frames; });
        const double before = ownCpuSeconds();
        const long waitsBefore = ownWaits();
        QElapsedTimer wall;
        wall.start();
        idleFor(seconds * 1000);
        QObject::disconnect(counter);
        const double elapsed = wall.elapsed() / 1000.0;
        std::printf("%-12s %.4f of one core (%.2f s CPU in %.1f s), %3.0f frames/s, %4.0f waits/s\n", names[step],
                    (ownCpuSeconds() - before) / elapsed, ownCpuSeconds() - before, elapsed, frames / elapsed,
                    (ownWaits() - waitsBefore) / elapsed);
        std::fflush(stdout);
    }
    return 0;
}
