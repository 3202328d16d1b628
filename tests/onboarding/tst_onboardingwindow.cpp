/*
 * Drives the onboarding window offscreen through its life. The first show builds one view, later
 * shows reuse it, and a close or a finished guide releases it rather than hiding it. The next show
 * rebuilds the view with the controller's step intact. Each case builds a Guide whose members are
 * made from those declared before them. A ManualClock steps the delayed second raise after
 * bringToFront() exactly, while one case uses the real timer. Other cases check which step
 * showAtStart() and showModelDownload() open on, and that the view draws real pixels.
 */
#include "GuideParts.h"
#include "HeldRoad.h"
#include "ManualClock.h"
#include "TestSupport.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "models/ModelStore.h"
#include "onboarding/OnboardingController.h"
#include "onboarding/OnboardingWindow.h"
#include "platform/fake/FakeAudioInput.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickView>

// The onboarding window's life offscreen: built once, dropped on close,
// rebuilt by the next show(), raised again a moment after bringToFront().
class OnboardingWindowTest : public QObject
{
    Q_OBJECT

    // The guide as the app makes it, with a clock for the second raise.
    struct Guide {
        // Declared first so it is destroyed last, after the settings file and model store that
        // live inside it.
        QTemporaryDir dir;
        SettingsStore store{dir.filePath(QStringLiteral("settings.json"))};
        AppSettings settings{&store};
        FakeAudioInput input;
        ModelStore models{dir.filePath(QStringLiteral("support"))};
        TestSupport::HeldRoad road{input, settings, models};
        GuideParts parts{models};
        OnboardingController controller{parts.services(settings, road.recording)};
        ManualClock clock;
        // Declared last so it is built from the controller, settings and clock scheduler above,
        // and destroyed before any of them.
        OnboardingWindow owner{controller, settings, clock.scheduler()};

        ~Guide()
        {
            // A QPointer guards against a window an earlier close or a finished guide already
            // released. The body runs before any member is destroyed.
            QPointer<QQuickWindow> window = owner.window();
            if (window)
                window->close();
        }
    };

private slots:
    void showBuildsOneWindow()
    {
        Guide guide;
        OnboardingWindow *owner = &guide.owner;
        QCOMPARE(owner->window(), nullptr);
        // The spy is attached before the first show, so both shows below are counted: a show emits
        // orderedFront even when it reuses the window.
        QSignalSpy fronts(owner, &OnboardingWindow::orderedFront);

        owner->show();
        QPointer<QQuickWindow> first = owner->window();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->title(), QStringLiteral("Welcome to Orvinta"));
        QCOMPARE(first->size(), QSize(760, 580));
        // Equal minimum and maximum sizes fix the window at 760 by 580.
        QCOMPARE(first->minimumSize(), first->maximumSize());
        QVERIFY(!(first->flags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(first->flags() & Qt::WindowCloseButtonHint);

        // The view is the guide's: it observes the controller and settings it was given.
        auto *view = qobject_cast<QQuickView *>(first.data());
        QVERIFY(view && view->rootObject());
        QCOMPARE(view->rootObject()->property("controller").value<QObject *>(), &guide.controller);
        QCOMPARE(view->rootObject()->property("settings").value<QObject *>(), &guide.settings);

        owner->show();
        // The second show returns the same window object and still emits, giving a count of 2.
        QCOMPARE(owner->window(), first.data());
        QCOMPARE(fronts.count(), 2);
    }

    void closeDropsTheWindow()
    {
        Guide guide;
        OnboardingWindow *owner = &guide.owner;
        owner->show();
        // Setting step 3 before the close shows that the controller, not the window, keeps
        // progress across a rebuild.
        guide.controller.setStep(3);
        QPointer<QQuickWindow> first = owner->window();

        first->close();
        QCOMPARE(owner->window(), nullptr);
        // QTRY polls the event loop, since the release may land after close() returns.
        QTRY_VERIFY(!first); // released, not kept hidden

        owner->show();
        QVERIFY(owner->window());
        QVERIFY(owner->window()->isVisible());
        QCOMPARE(guide.controller.step(), 3);
    }

    void bringToFrontWithoutWindow()
    {
        Guide guide;
        QSignalSpy fronts(&guide.owner, &OnboardingWindow::orderedFront);
        guide.owner.bringToFront();
        // Running 150 ms past the delay would fire any pending raise; with no window, none was
        // scheduled and no window is created.
        guide.clock.advanceBy(OnboardingWindow::reactivateDelayMs + 150);
        QCOMPARE(fronts.count(), 0);
        QCOMPARE(guide.owner.window(), nullptr);
    }

    void onlyTheLastDelayedRaise()
    {
        Guide guide;
        guide.owner.show();
        QSignalSpy fronts(&guide.owner, &OnboardingWindow::orderedFront);

        // This emits at once and schedules a raise reactivateDelayMs later.
        guide.owner.bringToFront();
        guide.clock.advanceBy(100);
        // Emits again 100 ms on and replaces the earlier pending raise, so the raise is now due
        // reactivateDelayMs after this call.
        guide.owner.bringToFront();
        QCOMPARE(fronts.count(), 2);

        // One millisecond short of the second deadline nothing fires. The first deadline has
        // already passed without adding an emission.
        guide.clock.advanceBy(OnboardingWindow::reactivateDelayMs - 1);
        QCOMPARE(fronts.count(), 2);
        guide.clock.advanceBy(1);
        QCOMPARE(fronts.count(), 3);
        // Nothing remains pending after the single delayed raise.
        guide.clock.advanceBy(OnboardingWindow::reactivateDelayMs + 100);
        QCOMPARE(fronts.count(), 3);
    }

    void closedBeforeTheDelayedRaise()
    {
        Guide guide;
        guide.owner.show();
        QSignalSpy fronts(&guide.owner, &OnboardingWindow::orderedFront);
        guide.owner.bringToFront();
        // Closing while a raise is pending leaves only the immediate emission. The timed raise
        // neither emits nor rebuilds a window.
        guide.owner.window()->close();
        guide.clock.advanceBy(OnboardingWindow::reactivateDelayMs + 150);
        QCOMPARE(fronts.count(), 1);
        QCOMPARE(guide.owner.window(), nullptr);
    }

    // The real timer, which the app uses, raises once more after the delay.
    void realTimerRaisesAgain()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("settings.json")));
        AppSettings settings(&store);
        FakeAudioInput input;
        ModelStore models(dir.filePath(QStringLiteral("support")));
        TestSupport::HeldRoad road(input, settings, models);
        GuideParts parts(models);
        OnboardingController controller(parts.services(settings, road.recording));
        // No scheduler is passed here, unlike in Guide.
        OnboardingWindow owner(controller, settings);
        owner.show();
        QSignalSpy fronts(&owner, &OnboardingWindow::orderedFront);
        owner.bringToFront();
        QCOMPARE(fronts.count(), 1);
        // Spins the event loop until the timed raise brings the count to 2.
        QTRY_COMPARE(fronts.count(), 2);
        // Closed by hand, since these locals have no Guide destructor to do it.
        owner.window()->close();
    }

    void finishingClosesTheWindow()
    {
        Guide guide;
        guide.owner.show();
        QPointer<QQuickWindow> window = guide.owner.window();
        guide.controller.setStep(5);
        // From step 5, next() finishes the guide. The window is dropped at once and released
        // later, and the onboarded flag is set in settings.
        guide.controller.next();
        QCOMPARE(guide.owner.window(), nullptr);
        QTRY_VERIFY(!window);
        QVERIFY(guide.settings.hasOnboarded());
    }

    // At start a user who has finished the guide sees it only for the
    // model, on its download step; anyone else where the guide stands. A
    // press that finds the model missing shows its download to either.
    void whereTheGuideOpens_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("onboarded");
        QTest::addColumn<int>("step");
        // Only a first-run start keeps the step 2 the test sets; every other row moves to
        // downloadStep.
        QTest::newRow("start, first run") << "start" << false << 2;
        QTest::newRow("start, guide finished") << "start" << true << int(OnboardingController::downloadStep);
        QTest::newRow("model missing, first run") << "press" << false << int(OnboardingController::downloadStep);
        QTest::newRow("model missing, guide finished") << "press" << true << int(OnboardingController::downloadStep);
    }
    void whereTheGuideOpens()
    {
        QFETCH(QString, how);
        QFETCH(bool, onboarded);
        QFETCH(int, step);
        Guide guide;
        guide.settings.setHasOnboarded(onboarded);
        // Starting from step 2 shows whether each entry point keeps the step or moves it.
        guide.controller.setStep(2);
        QSignalSpy fronts(&guide.owner, &OnboardingWindow::orderedFront);
        if (how == QLatin1String("start"))
            guide.owner.showAtStart();
        else
            guide.owner.showModelDownload(0);
        QCOMPARE(guide.controller.step(), step);
        QVERIFY(guide.owner.window());
        QVERIFY(guide.owner.window()->isVisible());
        QCOMPARE(fronts.count(), 1);
        // Neither entry point changes the onboarded flag.
        QCOMPARE(guide.settings.hasOnboarded(), onboarded);
    }

    void rendersItsView()
    {
        Guide guide;
        guide.owner.show();
        QQuickWindow *window = guide.owner.window();
        const QImage shot = window->grabWindow();
        // The grab is in device pixels, so the logical size is scaled by the pixel ratio: at ratio
        // 2 it is 1520 by 1160.
        QCOMPARE(shot.size(), QSize(760, 580) * window->devicePixelRatio());
        // The title is drawn: the picture is not one flat colour.
        const QRgb corner = shot.pixel(0, 0);
        bool drawn = false;
        // Sampling every second pixel each way is enough to find drawing, and the loops stop at
        // the first pixel that differs from the top-left corner.
        for (int y = 0; y < shot.height() && !drawn; y += 2)
            for (int x = 0; x < shot.width() && !drawn; x += 2)
                drawn = shot.pixel(x, y) != corner;
        QVERIFY(drawn);
        // The shot is saved only when this variable names a directory; otherwise nothing is
        // written.
        const QString dir = qEnvironmentVariable("ORVINTA_RENDER_DIR");
        if (!dir.isEmpty())
            QVERIFY(shot.save(QDir(dir).filePath(QStringLiteral("onboarding-window.png"))));
    }
};

// The moc include after this line supplies the meta-object code for the Q_OBJECT class defined in
// this .cpp.
ORVINTA_TEST_MAIN(OnboardingWindowTest)
#include "tst_onboardingwindow.moc"
