// The tray panel: how long from a click on the tray icon to the panel's first
// frame (median of RUNS clicks), and the CPU the app spends while the panel
// stays open and idle, as a share of one core.
// Usage (needs the headless desktop with its tray host): bench_panel [RUNS] [SECONDS]
#include "PanelRig.h"

#include "foundation/QmlFoundation.h"

#include "platform/PopupDismissal.h"
#include "platform/linux/testing/X11Testing.h"
#include "platform/linux/LinuxPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickView>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop until `done` or `ms` ran out; false on time-out.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Lets the event loop run for `ms` without spinning.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    // The renderer the app itself chooses.
    QmlFoundation::preferSoftwareRenderer();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;

    PanelRig rig;
    const std::unique_ptr<DesktopCompositor> compositor = LinuxPlatform::makeDesktopCompositor();
    MenuPanelController tray({rig.sources(), LinuxPlatform::makePopupDismissal(), *compositor});
    if (!waitFor([&] { return tray.trayIcon()->geometry().x() > 0; }, 10000)) {
        std::fprintf(stderr, "no tray host embedded the icon\n");
        return 1;
    }
    const QPoint icon = tray.trayIcon()->geometry().center();

    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        bool framed = false;
        QMetaObject::Connection frame;
        QElapsedTimer clock;
        auto armed = [&] {
            frame = QObject::connect(tray.panelWindow(), &QQuickWindow::frameSwapped, [&] {
                if (!framed)
                    times << clock.nsecsElapsed() / 1e6;
                framed = true;
            });
        };
        if (tray.panelWindow())
            armed();
        clock.start();
        X11Testing::click(icon);
        if (!tray.panelWindow() && waitFor([&] { return tray.panelWindow() != nullptr; }, 2000))
            armed();
        if (!waitFor([&] { return framed; }, 5000)) {
            std::fprintf(stderr, "the panel drew no frame\n");
            return 1;
        }
        QObject::disconnect(frame);
        X11Testing::tap(QStringLiteral("Escape"));
        waitFor([&] { return !tray.panelWindow()->isVisible(); }, 2000);
        // Apart, so the tray sees single clicks.
        idle(600);
    }
    std::sort(times.begin(), times.end());
    std::printf("click to first frame: median %.1f ms, min %.1f, max %.1f (%d runs; the first opening %s)\n",
                times[times.size() / 2], times.first(), times.last(), int(times.size()), "builds the views");

    X11Testing::click(icon);
    waitFor([&] { return tray.isPanelOpen(); }, 2000);
    idle(500);
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    idle(seconds * 1000);
    std::printf("open and idle: %.4f of one core over %d s\n", (cpuSeconds() - before) / (wall.elapsed() / 1000.0),
                seconds);
    return 0;
}
