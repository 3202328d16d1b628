#include "ManualClock.h"
#include "TestSupport.h"

#include "onboarding/components/BreathMotion.h"
#include "onboarding/components/HoldArea.h"
#include "onboarding/components/OnScreen.h"
#include "onboarding/components/TypewriterModel.h"
#include "onboarding/components/WaveBarsMotion.h"

#include <QQuickWindow>
#include <QSignalSpy>

#include <cmath>
#include <numbers>

// The guide's moving parts on their own: the typewriter and its caret on a
// clock the test moves, the wave bars' motion, and the hold button's press
// surface, whose every press must end in exactly one release.
class GuideComponentsTest : public QObject
{
    Q_OBJECT

    // A shown window with a hold area filling it, and counters of what the
    // area reported.
    struct HoldRig {
        QQuickWindow window;
        HoldArea *area = nullptr;
        QSignalSpy *starts = nullptr;
        QSignalSpy *ends = nullptr;

        HoldRig()
        {
            window.resize(200, 100);
            // Made first and then placed, as QML does; the window's rim is
            // outside it.
            area = new HoldArea;
            area->setParentItem(window.contentItem());
            area->setPosition(QPointF(50, 25));
            area->setSize(QSizeF(100, 50));
            starts = new QSignalSpy(area, &HoldArea::pressStarted);
            ends = new QSignalSpy(area, &HoldArea::pressEnded);
            window.show();
        }
        ~HoldRig()
        {
            delete starts;
            delete ends;
        }
    };

private slots:
    void typewriterTiming_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("speed");
        QTest::addColumn<QList<int>>("atMs");
        QTest::addColumn<QList<int>>("counts");

        QTest::newRow("ten characters at 30 ms")
            << QStringLiteral("0123456789") << 0.03 << QList<int>{0, 29, 30, 59, 60, 299, 300, 1000}
            << QList<int>{0, 0, 1, 1, 2, 9, 10, 10};
        // One character per grapheme: the accented e is two code points, the
        // flag four UTF-16 units.
        QTest::newRow("graphemes") << QStringLiteral("e\u0301\U0001F1E9\U0001F1EAx") << 0.1
                                   << QList<int>{100, 200, 300, 400} << QList<int>{1, 2, 3, 3};
        QTest::newRow("empty text") << QString() << 0.03 << QList<int>{0, 1000} << QList<int>{0, 0};
    }

    void typewriterTiming()
    {
        QFETCH(QString, text);
        QFETCH(double, speed);
        QFETCH(QList<int>, atMs);
        QFETCH(QList<int>, counts);

        ManualClock clock;
        TypewriterModel typer(clock.scheduler());
        typer.setSpeed(speed);
        typer.setText(text);
        QCOMPARE(typer.visibleCount(), 0); // nothing types before it is shown
        typer.setActive(true);
        for (int i = 0; i < atMs.size(); ++i) {
            clock.advanceTo(atMs.at(i));
            QCOMPARE(typer.visibleCount(), counts.at(i));
        }
        QCOMPARE(typer.visibleCount(), typer.total());
        QCOMPARE(typer.typedText(), text);
        QVERIFY(!typer.isTyping());
        QCOMPARE(clock.pending(), 0);
    }

    void typewriterRestarts()
    {
        ManualClock clock;
        TypewriterModel typer(clock.scheduler());
        typer.setSpeed(0.05);
        typer.setText(QStringLiteral("Terminal sample"));
        typer.setActive(true);
        clock.advanceTo(200);
        QCOMPARE(typer.typedText(), QStringLiteral("Term"));

        // A new text mid-run types from nothing; the old run adds nothing more.
        typer.setText(QStringLiteral("Slack"));
        QCOMPARE(typer.visibleCount(), 0);
        clock.advanceTo(249);
        QCOMPARE(typer.visibleCount(), 0);
        clock.advanceTo(250);
        QCOMPARE(typer.typedText(), QStringLiteral("S"));

        // The same text again is no change.
        typer.setText(QStringLiteral("Slack"));
        QCOMPARE(typer.typedText(), QStringLiteral("S"));

        // Off screen it stops where it is; back on screen it starts over.
        typer.setActive(false);
        clock.advanceTo(2000);
        QCOMPARE(typer.typedText(), QStringLiteral("S"));
        typer.setActive(true);
        QCOMPARE(typer.visibleCount(), 0);
        clock.advanceBy(250);
        QCOMPARE(typer.typedText(), QStringLiteral("Slack"));
    }

    void caretBlinks()
    {
        ManualClock clock;
        CaretBlink caret(clock.scheduler());
        QVERIFY(caret.isOn());
        clock.advanceTo(5000);
        QVERIFY(caret.isOn()); // still while off screen

        caret.setActive(true);
        QList<bool> seen;
        for (int ms = 0; ms < 2000; ms += 250) {
            clock.advanceBy(250);
            seen << caret.isOn();
        }
        // Visible half a second, hidden half a second, and so on.
        QCOMPARE(seen, (QList<bool>{true, false, false, true, true, false, false, true}));

        // Stopped while hidden, it stays so; made active again it starts
        // visible, on a fresh rhythm.
        clock.advanceBy(500);
        QVERIFY(!caret.isOn());
        caret.setActive(false);
        clock.advanceBy(1000);
        QVERIFY(!caret.isOn());
        caret.setActive(true);
        QVERIFY(caret.isOn());
        clock.advanceBy(499);
        QVERIFY(caret.isOn());
        clock.advanceBy(1);
        QVERIFY(!caret.isOn());
    }

    void waveBarsStayInTheirRange_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("hold button") << 10 << 0.3 << 1.0;
        QTest::newRow("mock window pill") << 12 << 0.2 << 0.9;
        QTest::newRow("standing still") << 5 << 0.5 << 0.5;
        QTest::newRow("no bars") << 0 << 0.2 << 0.9;
    }

    void waveBarsStayInTheirRange()
    {
        QFETCH(int, count);
        QFETCH(double, low);
        QFETCH(double, high);

        WaveBarsMotion bars;
        double now = 0;
        bars.setClock([&now] { return now; });
        bars.setCount(count);
        bars.setSpeed(3.0);
        bars.setMinHeight(low);
        bars.setMaxHeight(high);
        QCOMPARE(bars.phases().size(), count);
        QCOMPARE(bars.frequencies().size(), count);
        for (int i = 0; i < count; ++i) {
            QVERIFY(bars.phases().at(i) >= 0 && bars.phases().at(i) <= 2 * std::numbers::pi);
            QVERIFY(bars.frequencies().at(i) >= 1.0 && bars.frequencies().at(i) <= 2.4);
        }
        double lowest = 1, highest = 0;
        for (now = 0; now < 20; now += 0.01) {
            bars.step();
            QCOMPARE(bars.heights().size(), count);
            for (qreal h : bars.heights()) {
                lowest = std::min(lowest, double(h));
                highest = std::max(highest, double(h));
            }
        }
        if (count > 0) {
            QVERIFY(lowest >= low - 1e-9 && highest <= high + 1e-9);
            // Over 20 s the bars swing through nearly the whole range.
            QVERIFY(lowest < low + 0.01 + (high - low) * 0.01);
            QVERIFY(highest > high - 0.01 - (high - low) * 0.01);
        }
    }

    void waveBarsMoveOnTheirOwnWave()
    {
        // Angular frequency speed × freq: a quarter turn later the sine is the cosine.
        QCOMPARE(WaveBarsMotion::heightAt(0, 2.0, 0, 0.2, 0.9), 0.55);
        QCOMPARE(WaveBarsMotion::heightAt(std::numbers::pi / 4, 2.0, 0, 0.2, 0.9), 0.9);

        // Two rows made at the same moment do not move in step.
        WaveBarsMotion a, b;
        a.setCount(12);
        b.setCount(12);
        QVERIFY(a.phases() != b.phases());

        // Stepped only while running.
        QSignalSpy steps(&a, &WaveBarsMotion::heightsChanged);
        // Three ticks' time shows that no step comes; nothing else would.
        QTest::qWait(3 * WaveBarsMotion::tickMs);
        QCOMPARE(steps.count(), 0);
        a.setRunning(true);
        QTRY_VERIFY(steps.count() >= 3);
        a.setRunning(false);
        steps.clear();
        QTest::qWait(3 * WaveBarsMotion::tickMs);
        QCOMPARE(steps.count(), 0);
    }

    void breathSwellsAndEbbsEased_data()
    {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<double>("value");
        QTest::newRow("start") << qint64(0) << 0.0;
        QTest::newRow("a quarter up, eased in") << qint64(650) << 0.125;
        QTest::newRow("half way up") << qint64(1300) << 0.5;
        QTest::newRow("three quarters up, eased out") << qint64(1950) << 0.875;
        QTest::newRow("full") << qint64(2600) << 1.0;
        QTest::newRow("half way down") << qint64(3900) << 0.5;
        QTest::newRow("back to the start") << qint64(5200) << 0.0;
        QTest::newRow("the next breath") << qint64(5200 + 650) << 0.125;
    }
    void breathSwellsAndEbbsEased()
    {
        QFETCH(qint64, elapsedMs);
        QFETCH(double, value);
        QCOMPARE(BreathMotion::valueAt(elapsedMs, 2600), value);

        // Stepped from its own start, however late on the clock that is.
        BreathMotion breath;
        breath.setHalfPeriod(2600);
        qint64 now = 1'000'000;
        breath.setClock([&now] { return now; });
        breath.setRunning(true);
        QCOMPARE(breath.value(), 0.0);
        now += elapsedMs;
        breath.step();
        QCOMPARE(breath.value(), value);
    }

    void holdAreaReportsOnePressAndOneRelease()
    {
        HoldRig rig;
        QTest::mousePress(&rig.window, Qt::LeftButton, {}, QPoint(100, 50));
        QCOMPARE(rig.starts->count(), 1);
        QVERIFY(rig.area->isPressed());
        // Dragging out and about starts nothing new.
        for (const QPoint p : {QPoint(140, 60), QPoint(195, 95), QPoint(5, 10)})
            QTest::mouseMove(&rig.window, p);
        QTest::mouseRelease(&rig.window, Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(rig.starts->count(), 1);
        QCOMPARE(rig.ends->count(), 1);
        QVERIFY(!rig.area->isPressed());

        // The next press is a new one.
        QTest::mousePress(&rig.window, Qt::LeftButton, {}, QPoint(60, 30));
        QTest::mouseRelease(&rig.window, Qt::LeftButton, {}, QPoint(60, 30));
        QCOMPARE(rig.starts->count(), 2);
        QCOMPARE(rig.ends->count(), 2);
    }

    void holdAreaEndsACutShortPress_data()
    {
        QTest::addColumn<QString>("cut");
        QTest::newRow("the window loses the pointer") << "grab";
        QTest::newRow("the area is hidden") << "hide item";
        QTest::newRow("the window is hidden") << "hide window";
    }

    void holdAreaEndsACutShortPress()
    {
        QFETCH(QString, cut);
        HoldRig rig;
        QTest::mousePress(&rig.window, Qt::LeftButton, {}, QPoint(100, 50));
        QCOMPARE(rig.starts->count(), 1);
        if (cut == QLatin1String("grab")) {
            rig.area->ungrabMouse();
        } else if (cut == QLatin1String("hide item")) {
            rig.area->setVisible(false);
        } else {
            rig.window.hide();
        }
        QCOMPARE(rig.ends->count(), 1);
        QVERIFY(!rig.area->isPressed());
        // The release that may still come is not a second one.
        QTest::mouseRelease(&rig.window, Qt::LeftButton, {}, QPoint(100, 50));
        QCOMPARE(rig.ends->count(), 1);
        QCOMPARE(rig.starts->count(), 1);
    }

    void onScreenFollowsItemAndWindow()
    {
        QQuickWindow window;
        auto *parent = new QQuickItem(window.contentItem());
        auto *watcher = new OnScreen;
        watcher->setParentItem(parent);
        QVERIFY(!watcher->isShown());
        window.show();
        QVERIFY(watcher->isShown());
        parent->setVisible(false);
        QVERIFY(!watcher->isShown());
        parent->setVisible(true);
        QVERIFY(watcher->isShown());
        window.hide();
        QVERIFY(!watcher->isShown());
    }
};

ORVINTA_TEST_MAIN(GuideComponentsTest)
#include "tst_guidecomponents.moc"
