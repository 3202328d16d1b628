#include "TestSupport.h"
#include "TickerStage.h"

#include "onboarding/components/BarRow.h"
#include "onboarding/components/BreathMotion.h"
#include "onboarding/components/Glide.h"
#include "onboarding/components/GuidePace.h"
#include "onboarding/components/HoldArea.h"
#include "onboarding/components/OnScreen.h"
#include "onboarding/components/TypedText.h"
#include "onboarding/components/TypewriterModel.h"
#include "onboarding/components/WaveBarsMotion.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QQuickWindow>
#include <QSignalSpy>

#include <chrono>
#include <cmath>
#include <numbers>

// The guide's moving parts on their own: the typewriter, its caret and the
// transitions on a clock the test moves, the typed text and the bars as
// drawn, the wave bars' motion, and the hold button's press surface, whose
// every press must end in exactly one release.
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
        const auto dueBy = [&](qint64 ms) { return pace == 0 ? total : int(std::clamp<qint64>(ms / pace, 0, total)); };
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

        // Its rhythm starts on the guide's next beat.
        caret->setActive(true);
        const auto nextBeat = [&stage] { return GuidePace::beatAtOrAfter(stage.now) - TickerStage::start; };
        const qint64 half = CaretBlink::halfPeriodMs;
        qint64 beat = nextBeat();
        QList<bool> seen;
        for (int i = 0; i < 8; ++i) {
            stage.advanceTo(beat + half / 4 + i * half / 2);
            seen << caret->isOn();
        }
        // Visible about half a second, hidden as long, and so on.
        QCOMPARE(seen, (QList<bool>{true, true, false, false, true, true, false, false}));

        // Stopped while hidden, it stays so; made active again it starts
        // visible, on a fresh rhythm.
        stage.advanceTo(beat + 5 * half + half / 2);
        QVERIFY(!caret->isOn());
        caret->setActive(false);
        stage.advanceBy(1000);
        QVERIFY(!caret->isOn());
        caret->setActive(true);
        QVERIFY(caret->isOn());
        beat = nextBeat();
        stage.advanceTo(beat + half - 1);
        QVERIFY(caret->isOn());
        stage.advanceTo(beat + half + FrameTicker::intervalMs);
        QVERIFY(!caret->isOn());
    }

    void guideMotionsShareTheirFrames()
    {
        // Started at odd moments, the typing, the bars and the caret still
        // wake the window together: once a beat, not a few ticks apart.
        TickerStage stage;
        stage.advanceTo(1010);
        auto *bars = new WaveBarsMotion(stage.host);
        bars->setCount(12);
        bars->setRunning(true);
        stage.advanceTo(1070);
        auto *caret = new CaretBlink(stage.host);
        caret->setActive(true);
        stage.advanceTo(1130);
        auto *typer = new TypewriterModel(stage.host);
        typer->setText(QString(200, QLatin1Char('x')));
        typer->setActive(true);
        QSignalSpy flips(caret, &CaretBlink::onChanged);
        QSignalSpy typed(typer, &TypewriterModel::typed);

        const qint64 from = GuidePace::beatAtOrAfter(stage.now + 1) - TickerStage::start;
        stage.advanceTo(from);
        const int beats = 30;
        QCOMPARE(stage.advanceTo(from + beats * GuidePace::stepMs), beats);
        QVERIFY(flips.count() >= beats * GuidePace::stepMs / CaretBlink::halfPeriodMs);
        QVERIFY(typer->visibleCount() < typer->total()); // still typing
        QVERIFY(typed.count() >= beats);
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

        // Stepped only while running, on the guide's beats.
        QSignalSpy steps(a, &WaveBarsMotion::heightsChanged);
        QCOMPARE(stage.advanceBy(1000), 0);
        QCOMPARE(steps.count(), 0);
        a->setRunning(true);
        stage.advanceTo(GuidePace::beatAtOrAfter(stage.now) - TickerStage::start);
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

    // The motions run on a monotonic clock, not the wall clock: a clock
    // stepped back (a time sync, a user setting the time) would freeze the
    // typing, the glides and the caret for as long as the step. Read where
    // no test clock is set: a shown window's ticker, and a motion in no
    // window yet, which starts on the same clock.
    void motionsRunOnAMonotonicClock()
    {
        auto steadyMs = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
        QQuickWindow window;
        window.resize(50, 50);
        window.show();
        BreathMotion unplaced;
        const qint64 before = steadyMs();
        const qint64 ticker = FrameTicker::of(&window)->now();
        const qint64 follower = unplaced.now();
        const qint64 after = steadyMs();
        QVERIFY2(ticker >= before && ticker <= after, qPrintable(QString::number(ticker)));
        QVERIFY2(follower >= before && follower <= after, qPrintable(QString::number(follower)));
    }

    void glideEasesToEachNewTarget()
    {
        TickerStage stage;
        auto *glide = new Glide(stage.host);
        glide->setDuration(300);
        glide->setEasing(QEasingCurve::InOutQuad);
        // The first value is taken at once, as a binding's first value is.
        glide->setTo(0.0);
        QCOMPARE(glide->value().toDouble(), 0.0);
        QVERIFY(!glide->isGliding());
        QVERIFY(!stage.ticker()->isRunning());

        stage.advanceTo(1010);
        glide->setTo(10.0);
        QVERIFY(glide->isGliding());
        QCOMPARE(glide->value().toDouble(), 0.0);
        const QEasingCurve curve(QEasingCurve::InOutQuad);
        const auto at = [&](qint64 ms) { return 10 * curve.valueForProgress(std::clamp(ms / 300.0, 0.0, 1.0)); };
        int wakes = 0;
        double before = 0;
        for (qint64 ms = 0; ms <= 300 + GuidePace::transitionStepMs; ms += 5) {
            wakes += stage.advanceTo(1010 + ms);
            // On the curve, at most one step behind.
            const double value = glide->value().toDouble();
            QVERIFY2(value <= at(ms) + 1e-9 && value >= at(ms - GuidePace::transitionStepMs) - 1e-9,
                     qPrintable(QStringLiteral("%1 ms: %2").arg(ms).arg(value)));
            QVERIFY(value >= before);
            before = value;
        }
        QCOMPARE(glide->value().toDouble(), 10.0);
        QVERIFY(!glide->isGliding());
        QVERIFY(!stage.ticker()->isRunning());
        // The first tick, then the transition's steps.
        QVERIFY2(wakes <= 1 + 300 / GuidePace::transitionStepMs + 1, qPrintable(QString::number(wakes)));

        // Turned back half way, it glides back from where it stands.
        glide->setTo(0.0);
        stage.advanceBy(150);
        const double turned = glide->value().toDouble();
        QVERIFY(turned > 0 && turned < 10);
        glide->setTo(10.0);
        QCOMPARE(glide->value().toDouble(), turned);
        stage.advanceBy(GuidePace::transitionStepMs);
        QVERIFY(glide->value().toDouble() > turned);
        stage.advanceBy(300 + GuidePace::transitionStepMs);
        QCOMPARE(glide->value().toDouble(), 10.0);

        // Its duration made zero on the way, it ends at its next step.
        glide->setTo(0.0);
        stage.advanceBy(GuidePace::transitionStepMs);
        glide->setDuration(0);
        stage.advanceBy(GuidePace::transitionStepMs);
        QCOMPARE(glide->value().toDouble(), 0.0);
        QVERIFY(!glide->isGliding());
        QVERIFY(!stage.ticker()->isRunning());
    }

    void glideMixes_data()
    {
        QTest::addColumn<QVariant>("from");
        QTest::addColumn<QVariant>("to");
        QTest::addColumn<qreal>("progress");
        QTest::addColumn<QVariant>("mixed");
        QTest::newRow("numbers") << QVariant(2.0) << QVariant(-6.0) << 0.25 << QVariant(0.0);
        QTest::newRow("colours, channel by channel")
            << QVariant(QColor(0, 0, 0, 255)) << QVariant(QColor(255, 102, 0, 51)) << 0.5
            << QVariant(QColor::fromRgbF(0.5f, 0.2f, 0.0f, 0.6f));
        QTest::newRow("the end") << QVariant(QColor(Qt::red)) << QVariant(QColor(Qt::blue)) << 1.0
                                 << QVariant(QColor(Qt::blue));
        QTest::newRow("nothing to mix between")
            << QVariant(QStringLiteral("a")) << QVariant(QStringLiteral("b")) << 0.5 << QVariant(QStringLiteral("b"));
    }

    void glideMixes()
    {
        QFETCH(QVariant, from);
        QFETCH(QVariant, to);
        QFETCH(qreal, progress);
        QFETCH(QVariant, mixed);
        const QVariant got = Glide::mix(from, to, progress);
        if (mixed.metaType() == QMetaType::fromType<QColor>()) {
            const QColor a = got.value<QColor>();
            const QColor b = mixed.value<QColor>();
            for (const auto &[x, y] : {std::pair{a.redF(), b.redF()},
                                       {a.greenF(), b.greenF()},
                                       {a.blueF(), b.blueF()},
                                       {a.alphaF(), b.alphaF()}})
                QVERIFY2(std::abs(x - y) < 1e-3, qPrintable(a.name(QColor::HexArgb)));
        } else if (mixed.metaType() == QMetaType::fromType<double>()) {
            QCOMPARE(got.toDouble(), mixed.toDouble());
        } else {
            QCOMPARE(got, mixed);
        }
    }

    void glideJumpsWhileOffScreen()
    {
        TickerStage stage;
        auto *glide = new Glide(stage.host);
        glide->setTo(QColor(Qt::red));
        stage.host->setVisible(false);
        glide->setTo(QColor(Qt::blue));
        QCOMPARE(glide->value().value<QColor>(), QColor(Qt::blue));
        QVERIFY(!glide->isGliding());
        QVERIFY(!stage.ticker()->isRunning());

        // Hidden mid-glide, it is not left half way.
        stage.host->setVisible(true);
        glide->setTo(QColor(Qt::red));
        stage.advanceBy(FrameTicker::intervalMs);
        QVERIFY(glide->isGliding());
        stage.host->setVisible(false);
        glide->setTo(QColor(Qt::green));
        QCOMPARE(glide->value().value<QColor>(), QColor(Qt::green));
    }

    // The typed text is laid out whole: a word being typed already sits on
    // the line it ends on, and only what is typed is drawn.
    void typedTextShowsItsTypedPartWhereItEndsUp()
    {
        TickerStage stage(QSize(300, 120));
        auto *text = new TypedText(stage.host);
        QFont font;
        font.setPixelSize(16);
        text->setFont(font);
        const QFontMetricsF metrics(font);
        text->setWidth(std::ceil(metrics.horizontalAdvance(QStringLiteral("hello wor"))));
        text->setText(QStringLiteral("hello world"));

        // Nothing typed: one empty line, the caret at its start.
        QCOMPARE(text->implicitWidth(), 0.0);
        QVERIFY(text->implicitHeight() > 0);
        const qreal lineHeight = text->implicitHeight();
        QCOMPARE(text->end().x(), 0.0);
        const qreal firstBaseline = text->end().y();

        text->setTypedLength(3);
        QCOMPARE(text->end().y(), firstBaseline);
        QVERIFY(std::abs(text->end().x() - metrics.horizontalAdvance(QStringLiteral("hel"))) < 1);
        QCOMPARE(text->implicitWidth(), text->end().x());
        QCOMPARE(text->implicitHeight(), lineHeight);

        // "hello w": the w already stands where "world" will be.
        text->setTypedLength(7);
        QVERIFY(text->end().y() > firstBaseline);
        QVERIFY(text->end().x() < metrics.horizontalAdvance(QStringLiteral("wo")));
        QVERIFY(text->implicitHeight() > lineHeight);

        // Drawn: ink left of where the typing stands, none right of it, and
        // nothing on the second line before it is reached.
        text->setTypedLength(3);
        text->setColor(Qt::black);
        const QImage shot = stage.window.grabWindow();
        const qreal scale = shot.width() / qreal(stage.window.width());
        const auto inkIn = [&](QRectF area) {
            const QRect pixels(QPointF(area.topLeft() * scale).toPoint(),
                               QPointF(area.bottomRight() * scale).toPoint());
            int ink = 0;
            for (int y = pixels.top(); y < pixels.bottom(); ++y)
                for (int x = pixels.left(); x < pixels.right(); ++x)
                    ink += qGray(shot.pixel(x, y)) < 160;
            return ink;
        };
        const qreal endX = text->end().x();
        QVERIFY(inkIn({0, 0, endX, lineHeight}) > 10);
        QCOMPARE(inkIn({endX + 1, 0, text->width() - endX - 1, lineHeight}), 0);
        QCOMPARE(inkIn({0, lineHeight, text->width(), lineHeight}), 0);

        // A shorter text shows no more than it has, and says so.
        QSignalSpy shortened(text, &TypedText::typedLengthChanged);
        text->setText(QStringLiteral("hi"));
        QCOMPARE(text->typedLength(), 2);
        QCOMPARE(shortened.count(), 1);

        // A line break starts a new line.
        text->setText(QStringLiteral("ab\ncd"));
        text->setTypedLength(4);
        QVERIFY(text->end().y() > firstBaseline);
        QVERIFY(std::abs(text->end().x() - metrics.horizontalAdvance(QLatin1Char('c'))) < 1);
    }

    void barRowDrawsEachBarAtItsHeight()
    {
        TickerStage stage(QSize(200, 100), Qt::black);
        auto *row = new BarRow(stage.host);
        row->setSize(QSizeF(120, 40));
        row->setSpacing(8);
        row->setColor(Qt::green);
        row->setHeights({1.0, 0.5, 0.25, 0.0});
        // Equal widths across the row, centred vertically.
        QCOMPARE(row->barRect(0), QRectF(0, 0, 24, 40));
        QCOMPARE(row->barRect(1), QRectF(32, 10, 24, 20));
        QCOMPARE(row->barRect(2), QRectF(64, 15, 24, 10));
        QCOMPARE(row->barRect(3), QRectF(96, 20, 24, 0));

        const QImage shot = stage.window.grabWindow();
        const qreal scale = shot.width() / qreal(stage.window.width());
        const auto green = [&](qreal x, qreal y) {
            return qGreen(shot.pixel(QPointF(x * scale, y * scale).toPoint()));
        };
        for (int i = 0; i < 3; ++i) {
            const QRectF bar = row->barRect(i);
            QVERIFY2(green(bar.center().x(), bar.center().y()) > 200, qPrintable(QString::number(i)));
            QVERIFY2(green(bar.center().x(), bar.top() - 2) < 40 || bar.top() < 2, qPrintable(QString::number(i)));
            QVERIFY2(green(bar.right() + 4, bar.center().y()) < 40, qPrintable(QString::number(i)));
        }
        QVERIFY(green(row->barRect(3).center().x(), 18) < 40);
        QSignalSpy changed(row, &BarRow::heightsChanged);
        row->setHeights({1.0, 0.5, 0.25, 0.0});
        QCOMPARE(changed.count(), 0);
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
