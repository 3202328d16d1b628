#include "TestSupport.h"
#include "TickerStage.h"

#include "onboarding/components/BreathMotion.h"
#include "onboarding/components/GuidePace.h"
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
    // Characters come at their own pace but are shown at the guide's,
    // several at a time: never one before it is due, never more than a pace
    // step late, and once all are shown nothing wakes the window any more.
    void typewriterKeepsItsPaceInFewSteps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("speed");
        QTest::newRow("ten characters at 30 ms") << QStringLiteral("0123456789") << 0.03;
        // One character per grapheme: the accented e is two code points, the
        // flag four UTF-16 units.
        QTest::newRow("graphemes") << QStringLiteral("e\u0301\U0001F1E9\U0001F1EAx") << 0.1;
        QTest::newRow("slower than the pace") << QStringLiteral("abc") << 0.5;
        QTest::newRow("at once") << QStringLiteral("abc") << 0.0;
        QTest::newRow("empty text") << QString() << 0.03;
    }

    void typewriterKeepsItsPaceInFewSteps()
    {
        QFETCH(QString, text);
        QFETCH(double, speed);

        TickerStage stage;
        auto *typer = new TypewriterModel(stage.host);
        typer->setSpeed(speed);
        typer->setText(text);
        QCOMPARE(typer->visibleCount(), 0); // nothing types before it is shown
        typer->setActive(true);
        QSignalSpy shown(typer, &TypewriterModel::typed);
        const qint64 pace = qint64(speed * 1000);
        const int total = typer->total();
        const auto dueBy = [&](qint64 ms) {
            return pace == 0 ? total : int(std::clamp<qint64>(ms / pace, 0, total));
        };
        const qint64 end = total * pace + GuidePace::stepMs + FrameTicker::intervalMs;
        for (qint64 at = 0; at <= end; at += 10) {
            stage.advanceTo(at);
            QVERIFY2(typer->visibleCount() <= dueBy(at), qPrintable(QString::number(at)));
            QVERIFY2(typer->visibleCount() >= dueBy(at - GuidePace::stepMs - FrameTicker::intervalMs),
                     qPrintable(QString::number(at)));
            QCOMPARE(typer->typedText(), text.left(typer->typedText().size()));
        }
        QCOMPARE(typer->visibleCount(), total);
        QCOMPARE(typer->typedText(), text);
        QVERIFY(!typer->isTyping());
        QVERIFY(!stage.ticker()->isRunning());
        QVERIFY2(shown.count() <= total * pace / GuidePace::stepMs + 2, qPrintable(QString::number(shown.count())));
    }

    void typewriterRestarts()
    {
        TickerStage stage;
        auto *typer = new TypewriterModel(stage.host);
        typer->setSpeed(0.05);
        const QString first = QStringLiteral("Terminal sample");
        typer->setText(first);
        typer->setActive(true);
        stage.advanceTo(400);
        QVERIFY(typer->visibleCount() > 0 && typer->visibleCount() < typer->total());
        QVERIFY(first.startsWith(typer->typedText()));

        // A new text mid-run types from nothing; the old run adds nothing more.
        typer->setText(QStringLiteral("Slack"));
        QCOMPARE(typer->visibleCount(), 0);
        stage.advanceBy(49);
        QCOMPARE(typer->visibleCount(), 0);
        stage.advanceBy(GuidePace::stepMs + FrameTicker::intervalMs);
        QVERIFY(typer->visibleCount() > 0);
        QVERIFY(QStringLiteral("Slack").startsWith(typer->typedText()));

        // The same text again is no change.
        const QString typed = typer->typedText();
        typer->setText(QStringLiteral("Slack"));
        QCOMPARE(typer->typedText(), typed);

        // Off screen it stops where it is; back on screen it starts over.
        typer->setActive(false);
        stage.advanceBy(2000);
        QCOMPARE(typer->typedText(), typed);
        typer->setActive(true);
        QCOMPARE(typer->visibleCount(), 0);
        stage.advanceBy(5 * 50 + GuidePace::stepMs + FrameTicker::intervalMs);
        QCOMPARE(typer->typedText(), QStringLiteral("Slack"));
    }

    void caretBlinks()
    {
        TickerStage stage;
        auto *caret = new CaretBlink(stage.host);
        QVERIFY(caret->isOn());
        stage.advanceTo(5000);
        QVERIFY(caret->isOn()); // still while off screen

        caret->setActive(true);
        QList<bool> seen;
        stage.advanceBy(125);
        for (int i = 0; i < 8; ++i) {
            seen << caret->isOn();
            stage.advanceBy(250);
        }
        // Visible half a second, hidden half a second, and so on.
        QCOMPARE(seen, (QList<bool>{true, true, false, false, true, true, false, false}));

        // Stopped while hidden, it stays so; made active again it starts
        // visible, on a fresh rhythm.
        QVERIFY(caret->isOn());
        stage.advanceBy(500);
        QVERIFY(!caret->isOn());
        caret->setActive(false);
        stage.advanceBy(1000);
        QVERIFY(!caret->isOn());
        caret->setActive(true);
        QVERIFY(caret->isOn());
        stage.advanceBy(499);
        QVERIFY(caret->isOn());
        stage.advanceBy(FrameTicker::intervalMs + 1);
        QVERIFY(!caret->isOn());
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

        TickerStage stage;
        auto *bars = new WaveBarsMotion(stage.host);
        bars->setCount(count);
        bars->setSpeed(3.0);
        bars->setMinHeight(low);
        bars->setMaxHeight(high);
        QCOMPARE(bars->phases().size(), count);
        QCOMPARE(bars->frequencies().size(), count);
        for (int i = 0; i < count; ++i) {
            QVERIFY(bars->phases().at(i) >= 0 && bars->phases().at(i) <= 2 * std::numbers::pi);
            QVERIFY(bars->frequencies().at(i) >= 1.0 && bars->frequencies().at(i) <= 2.4);
        }
        bars->setRunning(true);
        double lowest = 1, highest = 0;
        for (qint64 at = 0; at < 60'000; at += GuidePace::stepMs) {
            stage.advanceTo(at);
            QCOMPARE(bars->heights().size(), count);
            for (qreal h : bars->heights()) {
                lowest = std::min(lowest, double(h));
                highest = std::max(highest, double(h));
            }
        }
        if (count > 0) {
            QVERIFY(lowest >= low - 1e-9 && highest <= high + 1e-9);
            // Over a minute the bars swing through nearly the whole range.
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
        TickerStage stage;
        auto *a = new WaveBarsMotion(stage.host);
        WaveBarsMotion b;
        a->setCount(12);
        b.setCount(12);
        QVERIFY(a->phases() != b.phases());

        // Stepped only while running, at the guide's pace.
        QSignalSpy steps(a, &WaveBarsMotion::heightsChanged);
        QCOMPARE(stage.advanceBy(1000), 0);
        QCOMPARE(steps.count(), 0);
        a->setRunning(true);
        steps.clear();
        QCOMPARE(stage.advanceBy(10 * GuidePace::stepMs), 10);
        QCOMPARE(steps.count(), 10);
        a->setRunning(false);
        steps.clear();
        QCOMPARE(stage.advanceBy(1000), 0);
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
    }

    // The breath moves only by a twelfth of its swing or at a turn, each
    // time onto the curve from its own start, and never far behind it: a
    // dozen frames or so each way instead of one per tick.
    void breathMovesInFewStepsOnTheCurve()
    {
        TickerStage stage;
        stage.advanceTo(777); // its own start, however late on the clock
        auto *breath = new BreathMotion(stage.host);
        breath->setHalfPeriod(2600);
        QCOMPARE(breath->value(), 0.0);
        breath->setRunning(true);
        const qint64 startedAt = stage.elapsed();
        QSignalSpy moves(breath, &BreathMotion::valueChanged);
        qreal before = breath->value();
        int wakes = 0;
        for (qint64 at = startedAt; at <= startedAt + 2 * 5200; at += 5) {
            wakes += stage.advanceTo(at);
            const qreal value = breath->value();
            QVERIFY2(std::abs(value - BreathMotion::valueAt(at - startedAt, 2600)) < 0.16,
                     qPrintable(QString::number(at - startedAt)));
            if (value != before) {
                const bool turn = value == 0.0 || value == 1.0;
                QVERIFY2(turn || std::abs(value - before) >= BreathMotion::minimumStep - 1e-9,
                         qPrintable(QString::number(at - startedAt)));
                before = value;
            }
        }
        // Two breaths, four halves of 12 steps and a turn each.
        QVERIFY2(moves.count() <= 4 * 13 + 1, qPrintable(QString::number(moves.count())));
        QVERIFY2(wakes <= 4 * 13 + 1, qPrintable(QString::number(wakes)));
        QVERIFY(moves.count() >= 4 * 8);

        breath->setRunning(false);
        QVERIFY(!stage.ticker()->isRunning());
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
