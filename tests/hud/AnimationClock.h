#pragma once
#include <QAbstractAnimation>
#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>

// Runs every animation of the process (the HUD's fades, the views' Behaviors)
// on a clock that only moves when told to, in place of
// the wall clock, so a test or the render tool can stop a fade halfway or
// step past it exactly. Each step is a frame: the Qt Quick windows on screen
// lay out and draw then, as they would on the display's refresh. Timers
// (QTimer, QML Timer, the HUD's FrameTicker that steps its motion) still
// run on wall time. Installed for the lifetime of
// the object.
class AnimationClock : public QAnimationDriver
{
public:
    static constexpr int frameMs = 16;

    AnimationClock() { install(); }
    ~AnimationClock() override { uninstall(); }

    // Moves the clock on by `ms`, one frame at a time; after each, the work
    // the frame queued (animations starting, loaders) runs and the windows
    // draw the frame.
    void advanceBy(int ms)
    {
        // A started animation reaches the driver through two queued calls;
        // let both run, so the first frame already moves it.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        for (int left = ms; left > 0; left -= frameMs) {
            m_elapsed += std::min(left, frameMs);
            QAnimationDriver::advance();
            QCoreApplication::processEvents();
            drawFrame();
        }
    }

    qint64 elapsed() const override { return m_elapsed; }

protected:
    // The animation system counts from the moment its driver starts.
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    static void drawFrame()
    {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (qobject_cast<QQuickWindow *>(window) && window->isVisible()) {
                QEvent frame(QEvent::UpdateRequest);
                QCoreApplication::sendEvent(window, &frame);
            }
        }
    }

    qint64 m_elapsed = 0;
};
