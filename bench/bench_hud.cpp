// CPU the floating HUD costs while it animates, per state, as a share of one
// core: it runs beside the transcriber, whose threads want every core.
// Usage (needs an X display): bench_hud [SECONDS per state] [STATE]
// (one state alone, for a profiler)
#include "BenchSupport.h"

#include "hud/DictationHUDController.h"
#include "foundation/QmlFoundation.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    // The renderer the app itself chooses.
    QmlFoundation::preferSoftwareRenderer();
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
    DictationState still;
    DictationHUDController controller(still);
    DictationHUDController *hud = &controller;
    const QList<QPair<const char *, DictationHUDState>> states = {
        {"hidden", DictationHUDState::hidden()},
        {"listening", DictationHUDState::listening(QDateTime::currentDateTime())},
        {"transcribing", DictationHUDState::transcribing()},
        {"translating", DictationHUDState::translating(QStringLiteral("German"))},
        {"permission", DictationHUDState::permissionRequired(DictationHUDState::PermissionKind::Microphone)},
    };
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    for (const auto &[name, state] : states) {
        if (!only.isEmpty() && only != name)
            continue;
        if (state.kind() == DictationHUDState::Kind::Hidden)
            hud->hide();
        else
            hud->show(state);
        auto idle = [](int ms) {
            QEventLoop loop;
            QTimer::singleShot(ms, &loop, &QEventLoop::quit);
            loop.exec();
        };
        idle(500);
        // Feed the level as the recorder does, about 11 times a second.
        QTimer levels;
        if (state.kind() == DictationHUDState::Kind::Listening) {
            QObject::connect(&levels, &QTimer::timeout, hud, [hud] { hud->setLevel(0.5f); });
            levels.start(90);
        }
        int frames = 0;
        QMetaObject::Connection counter;
        if (QQuickView *panel = hud->panel())
            counter = QObject::connect(panel, &QQuickWindow::afterRendering, [&frames] { ++frames; });
        const double before = ownCpuSeconds();
        const long waitsBefore = ownWaits();
        QElapsedTimer wall;
        wall.start();
        idle(seconds * 1000);
        levels.stop();
        QObject::disconnect(counter);
        const double elapsed = wall.elapsed() / 1000.0;
        std::printf("%-13s %.4f of one core, %3.0f frames/s, %4.0f waits/s\n", name,
                    (ownCpuSeconds() - before) / elapsed, frames / elapsed, (ownWaits() - waitsBefore) / elapsed);
        std::fflush(stdout);
    }
    return 0;
}
