#include "TestSupport.h"

#include "engine/settings/AppSettings.h"
#include "onboarding/OnboardingController.h"
#include "onboarding/OnboardingWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>

// The onboarding window's life offscreen: built once, dropped on close,
// rebuilt by the next show(), raised again a moment after bringToFront().
class OnboardingWindowTest : public QObject
{
    Q_OBJECT

    static void closeShared()
    {
        QPointer<QQuickWindow> window = OnboardingWindow::shared()->window();
        if (window)
            window->close();
        QTRY_VERIFY(!window);
    }

private slots:
    void cleanup() { closeShared(); }

    void showBuildsOneWindow()
    {
        OnboardingWindow *owner = OnboardingWindow::shared();
        QCOMPARE(owner->window(), nullptr);
        QSignalSpy fronts(owner, &OnboardingWindow::orderedFront);

        owner->show();
        QPointer<QQuickWindow> first = owner->window();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->title(), QStringLiteral("Welcome to Orvinta"));
        QCOMPARE(first->size(), QSize(760, 580));
        QCOMPARE(first->minimumSize(), first->maximumSize());
        QVERIFY(!(first->flags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(first->flags() & Qt::WindowCloseButtonHint);

        // The view is the guide's: it observes the shared controller.
        auto *view = qobject_cast<QQuickView *>(first.data());
        QVERIFY(view && view->rootObject());
        QCOMPARE(view->rootObject()->property("controller").value<QObject *>(), OnboardingController::shared());

        owner->show();
        QCOMPARE(owner->window(), first.data());
        QCOMPARE(fronts.count(), 2);
    }

    void closeDropsTheWindow()
    {
        OnboardingWindow *owner = OnboardingWindow::shared();
        owner->show();
        OnboardingController::shared()->setStep(3);
        QPointer<QQuickWindow> first = owner->window();

        first->close();
        QCOMPARE(owner->window(), nullptr);
        QTRY_VERIFY(!first); // released, not kept hidden

        owner->show();
        QVERIFY(owner->window());
        QVERIFY(owner->window()->isVisible());
        QCOMPARE(OnboardingController::shared()->step(), 3);
        OnboardingController::shared()->setStep(0);
    }

    void bringToFrontWithoutWindow()
    {
        OnboardingWindow owner;
        QSignalSpy fronts(&owner, &OnboardingWindow::orderedFront);
        owner.bringToFront();
        QTest::qWait(OnboardingWindow::reactivateDelayMs + 150);
        QCOMPARE(fronts.count(), 0);
        QCOMPARE(owner.window(), nullptr);
    }

    void onlyTheLastDelayedRaise()
    {
        OnboardingWindow owner;
        owner.show();
        QSignalSpy fronts(&owner, &OnboardingWindow::orderedFront);

        owner.bringToFront();
        QTest::qWait(100);
        owner.bringToFront();
        QElapsedTimer sinceSecond;
        sinceSecond.start();
        QCOMPARE(fronts.count(), 2);

        QTRY_COMPARE_WITH_TIMEOUT(fronts.count(), 3, 2000);
        QVERIFY2(sinceSecond.elapsed() >= OnboardingWindow::reactivateDelayMs - 20,
                 qPrintable(QString::number(sinceSecond.elapsed())));
        QTest::qWait(OnboardingWindow::reactivateDelayMs + 100);
        QCOMPARE(fronts.count(), 3);
    }

    void closedBeforeTheDelayedRaise()
    {
        OnboardingWindow owner;
        owner.show();
        QSignalSpy fronts(&owner, &OnboardingWindow::orderedFront);
        owner.bringToFront();
        owner.window()->close();
        QTest::qWait(OnboardingWindow::reactivateDelayMs + 150);
        QCOMPARE(fronts.count(), 1);
        QCOMPARE(owner.window(), nullptr);
    }

    void finishingClosesTheWindow()
    {
        OnboardingWindow::shared()->show();
        QPointer<QQuickWindow> window = OnboardingWindow::shared()->window();
        OnboardingController *controller = OnboardingController::shared();
        controller->setStep(5);
        controller->next();
        QCOMPARE(OnboardingWindow::shared()->window(), nullptr);
        QTRY_VERIFY(!window);
        QVERIFY(AppSettings::shared()->hasOnboarded());
    }

    void rendersItsView()
    {
        OnboardingWindow::shared()->show();
        QQuickWindow *window = OnboardingWindow::shared()->window();
        const QImage shot = window->grabWindow();
        QCOMPARE(shot.size(), QSize(760, 580) * window->devicePixelRatio());
        // The title is drawn: the picture is not one flat colour.
        const QRgb corner = shot.pixel(0, 0);
        bool drawn = false;
        for (int y = 0; y < shot.height() && !drawn; y += 2)
            for (int x = 0; x < shot.width() && !drawn; x += 2)
                drawn = shot.pixel(x, y) != corner;
        QVERIFY(drawn);
        const QString dir = qEnvironmentVariable("ORVINTA_RENDER_DIR");
        if (!dir.isEmpty())
            QVERIFY(shot.save(QDir(dir).filePath(QStringLiteral("onboarding-window.png"))));
    }
};

ORVINTA_TEST_MAIN(OnboardingWindowTest)
#include "tst_onboardingwindow.moc"
