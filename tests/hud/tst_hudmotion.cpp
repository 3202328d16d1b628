#include "AnimationClock.h"
#include "QuickItems.h"
#include "TestSupport.h"
#include "TickerStage.h"

#include "hud/Beat.h"
#include "hud/DictationHUDController.h"
#include "foundation/FrameTicker.h"
#include "hud/HUDFormulas.h"
#include "hud/WaveformBarsItem.h"

#include "foundation/QmlFoundation.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QQuickView>
#include <QQuickWindow>

#include <memory>

using State = DictationHUDState;
Q_DECLARE_METATYPE(DictationHUDState)

namespace {

// (milliseconds, level): the level the bars are given at that moment.
using LevelChanges = QList<QPair<int, double>>;

// A black strip of a window whose ticker's clock moves only when the test
// says so.
struct Stage : TickerStage {
    Stage() : TickerStage(QSize(200, 40), Qt::black) {}
    double ripple() const { return (now - 978307200000) / 1000.0; }
};

// One of the HUD's badges ("PulsingWarnBadge") on a stage of its own, with
// the beat that moves it; `beat` is null, with the reason in `error`, when
// it cannot be made.
struct StagedBadge {
    Stage stage;
    QQmlEngine engine;
    std::unique_ptr<QObject> made;
    Beat *beat = nullptr;
    QString error;

    explicit StagedBadge(const QString &badge)
    {
        QmlFoundation::configureEngine(engine);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import Orvinta.Hud\n%1 {}").arg(badge).toUtf8(), QUrl());
        made.reset(component.create());
        if (!made) {
            error = component.errorString();
            return;
        }
        qobject_cast<QQuickItem *>(made.get())->setParentItem(stage.window.contentItem());
        beat = made->findChild<Beat *>();
        if (!beat || !beat->target())
            error = QStringLiteral("no beat with a target");
    }
};

std::unique_ptr<WaveformBarsItem> makeBars(Stage &stage)
{
    auto bars = std::make_unique<WaveformBarsItem>();
    bars->setHeight(22);
    bars->setWidth(bars->implicitWidth());
    bars->setTopColor(QColor(0, 255, 0, 242));
    bars->setBottomColor(QColor(0, 255, 0, 140));
    bars->setParentItem(stage.window.contentItem());
    return bars;
}

QList<QQuickItem *> itemsOf(DictationHUDController &hud, const char *className)
{
    QList<QQuickItem *> items;
    QuickItems::collectVisible(hud.panel()->rootObject(), className, items);
    return items;
}

} // namespace

class HUDMotionTest : public QObject
{
    Q_OBJECT
    // The HUD shown directly, state by state: the dictation it follows
    // never moves.
    DictationState m_still;

private slots:
    void init() { QuickItems::failOnQmlWarnings(); }

    // The bars follow a new level over 80 ms along the ease-out curve, from
    // wherever they were when it came; each bar's height is the designed
    // ripple of the level shown.
    void barsFollowTheLevel_data()
    {
        QTest::addColumn<LevelChanges>("levels");
        QTest::addColumn<int>("at");
        QTest::addColumn<double>("shown");
        const double half = HUDFormulas::easeOut(0.5);
        QTest::newRow("before the first tick") << LevelChanges{{0, 1.0}} << -1 << 0.0;
        QTest::newRow("halfway") << LevelChanges{{0, 1.0}} << 40 << half;
        QTest::newRow("there after 80 ms") << LevelChanges{{0, 0.6}} << 80 << 0.6;
        QTest::newRow("stays there") << LevelChanges{{0, 0.6}} << 5000 << 0.6;
        QTest::newRow("a new level starts from the bars") << LevelChanges{{0, 1.0}, {40, 0.0}} << 120 << 0.0;
        QTest::newRow("halfway back from halfway") << LevelChanges{{0, 1.0}, {40, 0.0}} << 80 << half * (1 - half);
    }
    void barsFollowTheLevel()
    {
        QFETCH(LevelChanges, levels);
        QFETCH(int, at);
        QFETCH(double, shown);
        Stage stage;
        auto bars = makeBars(stage);
        for (const auto &[ms, level] : levels) {
            stage.tickAt(ms);
            bars->setLevel(level);
        }
        if (at >= 0)
            stage.tickAt(at);
        QVERIFY2(std::abs(bars->shownLevel() - shown) < 1e-9, qPrintable(QString::number(bars->shownLevel())));
        if (at < 0)
            return;
        QCOMPARE(bars->implicitWidth(), 28 * 2.5 + 27 * 2.5);
        for (int i = 0; i < 28; ++i) {
            const QRectF bar = bars->barRect(i);
            QCOMPARE(bar.height(), HUDFormulas::barHeight(i, stage.ripple(), shown, true));
            QCOMPARE(bar.x(), i * 5.0);
            QCOMPARE(bar.width(), 2.5);
            QVERIFY2(std::abs(bar.center().y() - 11) <= 0.5, qPrintable(QString::number(bar.center().y())));
        }
    }

    // What is drawn is what the bars say: each bar's column is lit over its
    // height, brighter at the top, and dark beside it; bars at rest are 4
    // points high.
    void barsDrawWhereTheyAre()
    {
        for (const bool animating : {true, false}) {
            Stage stage;
            auto bars = makeBars(stage);
            bars->setAnimating(animating);
            bars->setLevel(0.7);
            stage.tickAt(200);
            const QImage shot = stage.window.grabWindow();
            QVERIFY(!shot.isNull());
            const qreal scale = shot.width() / qreal(stage.window.width());
            const auto green = [&](qreal x, qreal y) {
                return qGreen(shot.pixel(QPointF(x * scale, y * scale).toPoint()));
            };
            bool sawTall = false;
            for (int i = 0; i < bars->barCount(); ++i) {
                const QRectF bar = bars->barRect(i);
                const QString where = QStringLiteral("bar %1 of height %2").arg(i).arg(bar.height());
                QVERIFY2(animating || bar.height() == 4, qPrintable(where));
                QCOMPARE(green(bar.right() + 1.2, 11), 0);
                if (bar.height() < 4)
                    continue;
                // Well inside the bar, top and bottom; and well outside it.
                QVERIFY2(green(bar.center().x(), bar.top() + 1.5) > 60, qPrintable(where));
                QVERIFY2(green(bar.center().x(), bar.bottom() - 1.5) > 60, qPrintable(where));
                QVERIFY2(green(bar.center().x(), bar.top() - 1.5) == 0, qPrintable(where));
                QVERIFY2(green(bar.center().x(), bar.bottom() + 1.5) == 0, qPrintable(where));
                if (bar.height() > 12) {
                    sawTall = true;
                    QVERIFY2(green(bar.center().x(), bar.top() + 2) > green(bar.center().x(), bar.bottom() - 2) + 40,
                             qPrintable(where));
                }
            }
            QCOMPARE(sawTall, animating);
        }
    }

    // A beat goes from 0 to 1 once a period from when it is made, eased or
    // evenly.
    void beatsRepeat_data()
    {
        QTest::addColumn<bool>("eased");
        QTest::addColumn<int>("at");
        QTest::addColumn<double>("progress");
        QTest::newRow("even, a quarter in") << false << 225 << 0.25;
        QTest::newRow("even, second turn") << false << 900 + 450 << 0.5;
        QTest::newRow("eased, halfway") << true << 450 << HUDFormulas::easeOut(0.5);
        QTest::newRow("eased, third beat") << true << 1800 + 90 << HUDFormulas::easeOut(0.1);
    }
    void beatsRepeat()
    {
        QFETCH(bool, eased);
        QFETCH(int, at);
        QFETCH(double, progress);
        Stage stage;
        stage.tickAt(100);
        Beat beat;
        beat.setPeriod(900);
        beat.setEased(eased);
        beat.setParentItem(stage.window.contentItem());
        stage.tickAt(100 + at);
        QVERIFY2(std::abs(beat.progress() - progress) < 1e-9, qPrintable(QString::number(beat.progress())));
    }

    // Each badge's beat moves its still layer along the designed curve: the
    // rings grow and fade with the pulse, the spinner's arc turns.
    void badgesMoveTheirLayers_data()
    {
        QTest::addColumn<QString>("badge");
        QTest::addColumn<int>("at");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<double>("rotation");
        const double half = HUDFormulas::easeOut(0.5);
        QTest::newRow("orb at the start") << "PulsingMicOrb" << 0 << 0.9 << 0.35 << 0.0;
        QTest::newRow("orb halfway") << "PulsingMicOrb" << 700 << 0.9 + half << (1 - half) * 0.35 << 0.0;
        QTest::newRow("orb again") << "PulsingMicOrb" << 1400 + 700 << 0.9 + half << (1 - half) * 0.35 << 0.0;
        QTest::newRow("warning halfway") << "PulsingWarnBadge" << 700 << 0.9 + 0.6 * half << (1 - half) * 0.28 << 0.0;
        QTest::newRow("spinner a quarter in") << "SpinnerBadge" << 225 << 1.0 << 1.0 << 90.0;
        QTest::newRow("spinner second turn") << "SpinnerBadge" << 900 + 450 << 1.0 << 1.0 << 180.0;
    }
    void badgesMoveTheirLayers()
    {
        QFETCH(QString, badge);
        QFETCH(int, at);
        QFETCH(double, scale);
        QFETCH(double, opacity);
        QFETCH(double, rotation);
        StagedBadge staged(badge);
        QVERIFY2(staged.error.isEmpty(), qPrintable(staged.error));
        Beat *beat = staged.beat;
        staged.stage.tickAt(at);
        const QQuickItem *layer = beat->target();
        QVERIFY2(std::abs(layer->scale() - scale) < 1e-9, qPrintable(QString::number(layer->scale())));
        QVERIFY2(std::abs(layer->opacity() - opacity) < 1e-9, qPrintable(QString::number(layer->opacity())));
        QVERIFY2(std::abs(layer->rotation() - rotation) < 1e-9, qPrintable(QString::number(layer->rotation())));
    }

    // The permission card may stand for long: its ring moves only by a
    // twelfth of the beat or more, each time exactly onto the designed
    // curve, so it asks for far fewer frames than ticks; and between its
    // moves it lets the ticker sleep: woken only when it next moves, it
    // moves at every wake-up. The listening orb's ring moves on every tick.
    void cardRingMovesInFewerEqualSteps_data()
    {
        QTest::addColumn<QString>("badge");
        QTest::addColumn<int>("mostMovesPerBeat");
        QTest::addColumn<int>("fewestMovesPerBeat");
        QTest::newRow("permission card") << "PulsingWarnBadge" << 12 << 9;
        QTest::newRow("listening orb") << "PulsingMicOrb" << 35 << 30;
    }
    void cardRingMovesInFewerEqualSteps()
    {
        QFETCH(QString, badge);
        QFETCH(int, mostMovesPerBeat);
        QFETCH(int, fewestMovesPerBeat);
        const int beats = 4;
        // Ticked on every interval (something else on screen moves), or
        // only when the ticker wakes by itself.
        for (const bool everyTick : {true, false}) {
            StagedBadge staged(badge);
            QVERIFY2(staged.error.isEmpty(), qPrintable(staged.error));
            Stage &stage = staged.stage;
            Beat *beat = staged.beat;
            QSignalSpy moves(beat->target(), &QQuickItem::scaleChanged);
            const qint64 start = stage.now;
            int wakes = 0;
            for (qint64 at = 0; at <= beats * beat->period();
                 at = everyTick ? at + FrameTicker::intervalMs : stage.ticker()->nextTickAt() - start) {
                const int movesBefore = int(moves.count());
                stage.tickAt(at);
                ++wakes;
                // Wherever it stands, it stands on the curve.
                const double progress = (beat->target()->scale() - 0.9) / (badge == "PulsingMicOrb" ? 1.0 : 0.6);
                QVERIFY(progress >= -1e-9 && progress <= 1 + 1e-9);
                QCOMPARE(beat->progress(), progress);
                QVERIFY(stage.ticker()->isRunning());
                QVERIFY(stage.ticker()->nextTickAt() >= stage.now + FrameTicker::intervalMs);
                if (!everyTick && at > 0)
                    QVERIFY2(moves.count() > movesBefore, qPrintable(QStringLiteral("still at %1 ms").arg(at)));
            }
            QVERIFY2(moves.count() <= beats * mostMovesPerBeat + 1, qPrintable(QString::number(moves.count())));
            QVERIFY2(moves.count() >= beats * fewestMovesPerBeat, qPrintable(QString::number(moves.count())));
            if (!everyTick)
                QVERIFY2(wakes <= beats * mostMovesPerBeat + 1, qPrintable(QString::number(wakes)));
        }
    }

    // Nothing is stepped, and no frame drawn for it, unless it is on screen.
    void onlyWhatIsShownIsStepped()
    {
        Stage stage;
        auto bars = makeBars(stage);
        Beat beat;
        beat.setParentItem(stage.window.contentItem());
        QVERIFY(stage.ticker()->isRunning());

        bars->setVisible(false);
        beat.setVisible(false);
        QVERIFY(!stage.ticker()->isRunning());
        bars->setVisible(true);
        QVERIFY(stage.ticker()->isRunning());

        // A hidden window steps nothing, and a bar's picture stays as it was.
        stage.window.hide();
        QVERIFY(!stage.ticker()->isRunning());
        const QRectF before = bars->barRect(3);
        stage.tickAt(700);
        QCOMPARE(bars->barRect(3), before);
        stage.window.show();
        QVERIFY(stage.ticker()->isRunning());

        bars.reset();
        QVERIFY(!stage.ticker()->isRunning());
    }

    // The HUD's window ticks while a state that moves is on screen (the
    // level bars and the badges' pulses and spinner on the same tick), never
    // for a still notice, and not once the HUD has faded out.
    void hudTicksOnlyWhileSomethingMoves_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("ticks");
        QTest::addColumn<int>("followers");
        QTest::newRow("listening") << State::listening(QDateTime::currentDateTime()) << true << 2;
        QTest::newRow("transcribing") << State::transcribing() << true << 1;
        QTest::newRow("translating") << State::translating(QStringLiteral("German")) << true << 1;
        QTest::newRow("permission card") << State::permissionRequired(State::PermissionKind::Microphone) << true << 1;
        QTest::newRow("notice") << State::notice(QStringLiteral("Copied"), State::NoticeTone::Info) << false << 0;
    }
    void hudTicksOnlyWhileSomethingMoves()
    {
        QFETCH(State, state);
        QFETCH(bool, ticks);
        QFETCH(int, followers);
        AnimationClock clock;
        DictationHUDController hud(m_still);
        if (state.kind() == State::Kind::PermissionRequired)
            hud.showPermission(state.permissionKind());
        else
            hud.show(state);
        clock.advanceBy(DictationHUDController::fadeMs);
        FrameTicker *ticker = FrameTicker::of(hud.panel());
        QCOMPARE(ticker->isRunning(), ticks);
        int following = 0;
        for (QQuickItem *item : itemsOf(hud, "Beat"))
            following += static_cast<Beat *>(item)->isFollowingTicks();
        for (QQuickItem *item : itemsOf(hud, "WaveformBarsItem"))
            following += static_cast<WaveformBarsItem *>(item)->isFollowingTicks();
        QCOMPARE(following, followers);

        hud.hide();
        clock.advanceBy(DictationHUDController::fadeMs + 2 * AnimationClock::frameMs);
        QVERIFY(!hud.isOnScreen());
        QVERIFY(!ticker->isRunning());
    }
};

ORVINTA_TEST_MAIN(HUDMotionTest)
#include "tst_hudmotion.moc"
