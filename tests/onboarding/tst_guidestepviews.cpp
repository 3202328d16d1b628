#include "FrameTickerTestClock.h"
#include "GuideHold.h"
#include "GuideRig.h"
#include "TestSupport.h"

#include "foundation/FrameTicker.h"
#include "onboarding/components/BreathMotion.h"
#include "onboarding/components/TypewriterModel.h"
#include "onboarding/components/WaveBarsMotion.h"
#include "onboarding/steps/EverywhereStepModel.h"
#include "onboarding/steps/HotkeyStepModel.h"
#include "onboarding/steps/StepModels.h"

#include <QQuickItem>
#include <QTest>

using Phase = DemoPhase;

// The welcome, everywhere, hotkey and demo steps in the guide's real window:
// each step gives back what it took when it goes (the hotkey, the
// microphone, its timers), however it goes.
class GuideStepViewsTest : public QObject
{
    Q_OBJECT

    static QPoint centreOf(GuideRig &rig, const char *name)
    {
        QQuickItem *item = rig.item(name);
        if (!item || !item->isVisible())
            return QPoint(-1, -1);
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    static StepModels *models(GuideRig &rig)
    {
        return rig.root() ? rig.root()->property("models").value<StepModels *>() : nullptr;
    }

    // Every way of leaving a step while the guide is open or closing.
    static void leave(GuideRig &rig, const QString &how)
    {
        if (how == QLatin1String("continue"))
            rig.controller->next();
        else if (how == QLatin1String("back"))
            rig.controller->setStep(rig.controller->step() - 1);
        else
            rig.window->window()->close();
    }

    static void addLeavingRows()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("continue") << "continue";
        QTest::newRow("back") << "back";
        QTest::newRow("window closed") << "close";
    }

private slots:
    void everyStepLoadsCleanly_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("probe");
        QTest::newRow("welcome") << 0 << "emblemGlow";
        QTest::newRow("everywhere") << 1 << "mockTypewriter";
        QTest::newRow("hotkey") << 4 << "customRow";
        QTest::newRow("demo") << 5 << "holdButton";
    }

    void everyStepLoadsCleanly()
    {
        QFETCH(int, step);
        QFETCH(QString, probe);
        // Any binding or type error of a step's view fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/qt/qml/Orvinta/Onboarding/")));
        GuideRig rig;
        rig.window->show();
        rig.controller->setStep(step);
        QTRY_VERIFY(rig.shown(probe.toLatin1().constData()));
        // Its models are the window's.
        QVERIFY(models(rig) && models(rig)->everywhere() && models(rig)->hotkey() && models(rig)->demo());
    }

    void hotkeyStepGivesTheHotkeyBack_data() { addLeavingRows(); }

    void hotkeyStepGivesTheHotkeyBack()
    {
        QFETCH(QString, how);
        GuideRig rig;
        rig.window->show();
        rig.controller->setStep(4);
        QTRY_VERIFY(rig.shown("customRow"));

        QTest::mouseClick(rig.window->window(), Qt::LeftButton, {}, centreOf(rig, "customRow"));
        QTRY_VERIFY(rig.shown("recorderBox"));
        QVERIFY(GuideHold::of(*rig.controller).suspended);

        leave(rig, how);
        QVERIFY(!GuideHold::of(*rig.controller).suspended);
        // Back on the step, the recorder is closed and the hotkey stays live.
        if (!rig.window->window())
            rig.window->show();
        rig.controller->setStep(4);
        QTRY_VERIFY(rig.shown("customRow"));
        QVERIFY(!rig.shown("recorderBox"));
        QVERIFY(!GuideHold::of(*rig.controller).suspended);
    }

    void demoButtonPressEndsWithTheStep_data() { addLeavingRows(); }

    // However the step goes mid-press, the microphone closes: the press ends
    // there, or the guide's own leaving drops the recording first.
    void demoButtonPressEndsWithTheStep()
    {
        QFETCH(QString, how);
        GuideRig rig;
        rig.window->show();
        rig.controller->setStep(4);
        rig.controller->next();
        QTRY_VERIFY(rig.shown("holdButton"));

        QTest::mousePress(rig.window->window(), Qt::LeftButton, {}, centreOf(rig, "holdButton"));
        QCOMPARE(rig.controller->demo().phase(), Phase::Recording);
        QVERIFY(rig.input->capturing());
        leave(rig, how);
        QVERIFY(!rig.input->capturing());
        QVERIFY(rig.controller->demo().phase() != Phase::Recording);
    }

    void demoButtonPressCutShortByHiding()
    {
        GuideRig rig;
        rig.window->show();
        rig.controller->setStep(5);
        QTRY_VERIFY(rig.shown("holdButton"));
        QTest::mousePress(rig.window->window(), Qt::LeftButton, {}, centreOf(rig, "holdButton"));
        QCOMPARE(rig.controller->demo().phase(), Phase::Recording);

        // The window goes away without a release ever coming.
        rig.window->window()->hide();
        QVERIFY(!rig.input->capturing());
        QCOMPARE(rig.input->stops(), 1);
        QCOMPARE(rig.controller->demo().phase(), Phase::Idle); // nothing was heard
    }

    // The welcome emblem's glow breathes while the step is on screen: its
    // texture scales from 0.95 to 1.12 and back and its opacity from 0.7 to
    // 1, every 2.6 s each way. Glow and disc are each drawn once, into a
    // texture of their own, so a breath repaints no shape.
    void welcomeEmblemBreathesOnlyWhileShown()
    {
        GuideRig rig;
        rig.window->show();
        rig.controller->setStep(0);
        QTRY_VERIFY(rig.shown("emblemGlow"));
        auto *breath = rig.root()->findChild<BreathMotion *>();
        QVERIFY(breath);
        QVERIFY(breath->isRunning());
        qint64 now = 0;
        FrameTicker *ticker = FrameTicker::of(rig.window->window());
        FrameTickerTestClock::set(ticker, [&now] { return now; });
        // Starts afresh on this clock.
        breath->setRunning(false);
        breath->setRunning(true);

        QQuickItem *glow = rig.item("emblemGlow");
        const QList<std::tuple<qint64, double, double>> moments{
            {0, 0.95, 0.7}, {1300, 1.035, 0.85}, {2600, 1.12, 1.0}, {3900, 1.035, 0.85}, {5200, 0.95, 0.7}};
        for (const auto &[at, scale, opacity] : moments) {
            now = at;
            ticker->tick();
            QCOMPARE(glow->scale(), scale);
            QCOMPARE(glow->opacity(), opacity);
        }
        for (const char *name : {"emblemGlow", "emblemDisc"}) {
            auto *layer = rig.item(name)->property("layer").value<QObject *>();
            QVERIFY2(layer && layer->property("enabled").toBool(), name);
        }

        rig.window->window()->hide();
        QVERIFY(!breath->isRunning());
        rig.window->show();
        QVERIFY(breath->isRunning());
    }

    void everywhereCyclesOnlyWhileShown()
    {
        GuideRig rig;
        rig.window->show();
        rig.controller->setStep(1);
        QTRY_VERIFY(rig.shown("mockTypewriter"));
        EverywhereStepModel *step = models(rig)->everywhere();
        QVERIFY(step->isCycling());
        rig.clock.advanceBy(EverywhereStepModel::cycleMs);
        QCOMPARE(step->active(), 1);

        // Hidden, then left: nothing advances or moves any more.
        const auto moving = [&rig] {
            QStringList running;
            for (WaveBarsMotion *bars : rig.root()->findChildren<WaveBarsMotion *>())
                if (bars->isRunning())
                    running << QStringLiteral("bars");
            for (TypewriterModel *typer : rig.root()->findChildren<TypewriterModel *>())
                if (typer->isActive())
                    running << QStringLiteral("typewriter");
            for (CaretBlink *caret : rig.root()->findChildren<CaretBlink *>())
                if (caret->isActive())
                    running << QStringLiteral("caret");
            return running;
        };
        QCOMPARE(moving(), (QStringList{"bars", "typewriter", "caret"}));
        rig.window->window()->hide();
        QVERIFY(!step->isCycling());
        QCOMPARE(moving(), QStringList());
        rig.window->show();
        QVERIFY(step->isCycling());
        rig.controller->next();
        QVERIFY(!step->isCycling());
        rig.clock.advanceBy(10 * EverywhereStepModel::cycleMs);
        QCOMPARE(step->active(), 1);

        // Coming back starts again at the first application.
        rig.controller->setStep(1);
        QTRY_VERIFY(rig.shown("mockTypewriter"));
        QCOMPARE(step->active(), 0);
        QVERIFY(step->isCycling());
    }
};

ORVINTA_TEST_MAIN(GuideStepViewsTest)
#include "tst_guidestepviews.moc"
