/*
 * Runs the onboarding guide's demo step end to end on a headless X desktop. Each test builds a
 * DictationRoad around a fake whisper binary, gives its hotkey to an OnboardingController built
 * from GuideParts, and shows that controller in an OnboardingWindow. Input comes through XTest as
 * the Super_R key or a press on the hold button, while speech plays into the virtual microphone.
 * The tests then read the card's visible items by object name and check the demo phase, the
 * transcriber calls and every place dictated text could leak to. initTestCase has to run first,
 * because it writes the speech WAV and the empty model file that every test reuses from the shared
 * temporary directory.
 */
#include "DictationRoad.h"
#include "GuideHold.h"
#include "GuideParts.h"
#include "TestSupport.h"
#include "TextTarget.h"

#include "engine/startup/MenuBarController.h"
#include "engine/transcription/WhisperRunner.h"
#include "onboarding/OnboardingController.h"
#include "onboarding/OnboardingWindow.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>

using Phase = DemoPhase;
using TestSupport::DictationRoad;
using TestSupport::TextTarget;

// The guide's live demo on the headless desktop: the real window on its demo
// step, the engine's real hotkey listening, speech played into the virtual
// microphone and the fake transcriber's text coming back into the demo's
// card, while another application in front receives nothing.
class GuideDemoDesktopTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the WAV holding the spoken sentence, written once in initTestCase and played into
    // the microphone by each test.
    QString m_speech;
    // Only this path reaches DictationRoad and WhisperRunner; the file itself stays empty.
    QString m_fakeModel;

    // Returns null while the window has no QQuickView or root object yet, so callers poll with
    // QTRY_VERIFY before they dereference the result.
    static QQuickItem *item(OnboardingWindow &window, const char *name)
    {
        auto *view = qobject_cast<QQuickView *>(window.window());
        return view && view->rootObject() ? view->rootObject()->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
    }

    static QString shownTranscript(OnboardingWindow &window)
    {
        QQuickItem *transcript = item(window, "transcript");
        // A hidden transcript reads as an empty string, so stale text that is not on screen still
        // counts as nothing shown.
        return transcript && transcript->isVisible() ? transcript->property("text").toString() : QString();
    }

    // What the demo's card shows: the texts of its visible items.
    static QStringList cardTexts(OnboardingWindow &window)
    {
        QStringList texts;
        QQuickItem *card = item(window, "outputCard");
        if (!card)
            return texts;
        const QList<QQuickItem *> items = card->findChildren<QQuickItem *>();
        for (QQuickItem *each : items) {
            // Items without a text property, such as rectangles, give an invalid QVariant and are
            // skipped.
            if (!each->isVisible() || !each->property("text").isValid())
                continue;
            // Hidden by a hidden ancestor inside the card counts as hidden.
            bool shown = true;
            for (QQuickItem *up = each->parentItem(); up && up != card; up = up->parentItem())
                shown = shown && up->isVisible();
            const QString text = each->property("text").toString();
            if (shown && !text.isEmpty())
                texts << text;
        }
        return texts;
    }

private slots:
    void initTestCase()
    {
        ORVINTA_REQUIRE_DESKTOP();
        m_speech = QDir(m_dir.path()).filePath(QStringLiteral("speech.wav"));
        QVERIFY(TestSupport::makeSpeechWav(QStringLiteral("Trying the demo of the guide."), m_speech));
        m_fakeModel = QDir(m_dir.path()).filePath(QStringLiteral("model.bin"));
        // The temporary QFile closes when the statement ends, which leaves a zero-byte model file
        // behind.
        QVERIFY(QFile(m_fakeModel).open(QIODevice::WriteOnly));
        // Once, outside the checks: a fresh sound server is slow to start.
        QVERIFY(TestSupport::waitForFirstSamples(m_dir.path()));
    }

    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void demoShowsTheWordsAndTypesNothing_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("hotkey held") << "hold";
        QTest::newRow("hotkey tapped on and off") << "tap";
        QTest::newRow("on-screen button held") << "button";
    }

    void demoShowsTheWordsAndTypesNothing()
    {
        QFETCH(QString, input);
        const QString transcript = QStringLiteral("The demo heard every word.");
        TestSupport::FakeWhisper whisper;
        whisper.set(QStringLiteral("text"), transcript.toUtf8());

        // The guide holds the engine's hotkey and records through its road,
        // as start-up wires it.
        DictationRoad road(whisper.binary(), m_fakeModel);
        // Only the tap row turns on tap-to-toggle, where one press starts recording and a second
        // press stops it; the other rows record while held.
        road.settings.setHotkeyTapToToggle(input == QLatin1String("tap"));
        GuideParts parts(road.models, WhisperRunner(whisper.binary(), m_fakeModel));
        auto guide =
            std::make_unique<OnboardingController>(parts.services(road.settings, *road.delegate->heldRecorder()));
        road.setHotkeyHolder(guide.get());
        // This guard is declared after guide, so it runs first on any exit, early QVERIFY returns
        // included, and detaches the road before the controller is destroyed.
        const auto detach = qScopeGuard([&] { road.setHotkeyHolder(nullptr); });
        OnboardingWindow window(*guide, road.settings);
        guide->setStep(OnboardingController::demoStep - 1);
        guide->next();
        QVERIFY(GuideHold::of(*guide).captured);

        // Another application is open; for the hotkey it is the one in
        // front, for the button the guide is.
        TextTarget target;
        const bool button = input == QLatin1String("button");
        // The order decides which window ends up in front. For the button the target starts before
        // the guide is shown, so the guide is active. For the hotkey it starts afterwards and
        // takes the front.
        if (button)
            QVERIFY(target.start());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(window.window()));
        if (button)
            QTRY_VERIFY(window.window()->isActive());
        else
            QVERIFY(target.start());
        QVERIFY(road.start());
        QTRY_VERIFY(item(window, "holdButton"));
        // Nothing may be transcribed before any input arrives.
        QCOMPARE(shownTranscript(window), QString());

        if (button) {
            QQuickItem *holdButton = item(window, "holdButton");
            // The button's centre is mapped to global screen coordinates, which XTest needs to
            // press at the right spot.
            const QPoint centre =
                holdButton->mapToGlobal(QPointF(holdButton->width() / 2, holdButton->height() / 2)).toPoint();
            QVERIFY(TestSupport::xtestButton(centre.x(), centre.y(), true));
            QTRY_COMPARE(guide->demo().phase(), Phase::Recording);
            QVERIFY(DictationRoad::speak(m_speech));
            QVERIFY(TestSupport::xtestButton(centre.x(), centre.y(), false));
        } else if (input == QLatin1String("tap")) {
            QVERIFY(TestSupport::xtestTap("Super_R"));
            QTRY_COMPARE(guide->demo().phase(), Phase::Recording);
            QVERIFY(DictationRoad::speak(m_speech));
            // After the speech, a single tap must still leave the demo recording; only the second
            // tap stops it.
            QCOMPARE(guide->demo().phase(), Phase::Recording);
            QVERIFY(TestSupport::xtestTap("Super_R"));
        } else {
            QVERIFY(TestSupport::xtestKey("Super_R", true));
            QTRY_COMPARE(guide->demo().phase(), Phase::Recording);
            // The result of speak is kept and checked only after the key is released, so a failed
            // playback cannot leave Super_R held down for later tests.
            const bool spoken = DictationRoad::speak(m_speech);
            QVERIFY(TestSupport::xtestKey("Super_R", false));
            QVERIFY(spoken);
        }

        // The long timeout leaves room for the fake transcriber process to run.
        QTRY_COMPARE_WITH_TIMEOUT(shownTranscript(window), transcript, 20000);
        QCOMPARE(guide->demo().phase(), Phase::Done);
        // Exactly one transcription: the demo must not also hand the audio to dictation.
        QCOMPARE(whisper.calls(), 1);
        // Nothing dictated: no text anywhere else, no dictation recorded.
        QVERIFY(road.deliveryDone());
        QCOMPARE(target.text(), QString());
        QCOMPARE(road.menuBar->state(), MenuBarController::State::Idle);
        QCOMPARE(road.stats.lastWeekStats().count, 0);
        // Any recording left in the app's temporary directory would show up as a file here.
        QCOMPARE(TestSupport::filesIn(AppPaths::temporaryDir()), QStringList());
    }

    // The sound server suspends the microphone mid-hold: the card says at
    // once that the microphone was lost, as dictation does, and the button
    // stops listening, and what was heard before comes back marked as cut.
    void aMicrophoneLostMidHoldIsSaidAndMarksTheResult_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("hotkey held") << false;
        QTest::newRow("on-screen button held") << true;
    }
    void aMicrophoneLostMidHoldIsSaidAndMarksTheResult()
    {
        QFETCH(bool, button);
        const QString transcript = QStringLiteral("Heard before the loss.");
        TestSupport::FakeWhisper whisper;
        whisper.set(QStringLiteral("text"), transcript.toUtf8());
        DictationRoad road(whisper.binary(), m_fakeModel);
        GuideParts parts(road.models, WhisperRunner(whisper.binary(), m_fakeModel));
        auto guide =
            std::make_unique<OnboardingController>(parts.services(road.settings, *road.delegate->heldRecorder()));
        road.setHotkeyHolder(guide.get());
        const auto detach = qScopeGuard([&] { road.setHotkeyHolder(nullptr); });
        // Declared after detach, so it runs before it. It lifts the suspension of virtmic even
        // when the test fails, so later tests get a live microphone.
        const auto resume = qScopeGuard([] {
            TestSupport::pactl({QStringLiteral("suspend-source"), QStringLiteral("virtmic"), QStringLiteral("0")});
        });
        OnboardingWindow window(*guide, road.settings);
        guide->setStep(OnboardingController::demoStep - 1);
        guide->next();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(window.window()));
        QTRY_VERIFY(window.window()->isActive());
        QVERIFY(road.start());
        QTRY_VERIFY(item(window, "holdButton"));
        QQuickItem *holdButton = item(window, "holdButton");
        const QPoint centre =
            holdButton->mapToGlobal(QPointF(holdButton->width() / 2, holdButton->height() / 2)).toPoint();
        // Lets both rows share one script: each call presses or releases either the hold button or
        // Super_R.
        auto hold = [&](bool down) {
            return button ? TestSupport::xtestButton(centre.x(), centre.y(), down)
                          : TestSupport::xtestKey("Super_R", down);
        };

        QVERIFY(hold(true));
        QTRY_COMPARE(guide->demo().phase(), Phase::Recording);
        QCOMPARE(cardTexts(window), QStringList{QStringLiteral("Listening… release to transcribe.")});
        const bool spoken = DictationRoad::speak(m_speech);
        // The suspension comes right after the speech, while the input is still held.
        TestSupport::pactl({QStringLiteral("suspend-source"), QStringLiteral("virtmic"), QStringLiteral("1")});
        // The button is still recording at this point; it stops only once the loss has been
        // noticed.
        QVERIFY(holdButton->property("recording").toBool());
        // The card replaces its listening line with the loss message, yet the phase stays
        // Recording until the release.
        QTRY_COMPARE_WITH_TIMEOUT(cardTexts(window), QStringList{QStringLiteral("Microphone lost")}, 10000);
        QCOMPARE(guide->demo().phase(), Phase::Recording);
        // The button no longer listens either, though it is still held.
        QVERIFY(!holdButton->property("recording").toBool());
        QVERIFY(hold(false));
        // Checked only after the release, for the same reason as the hold row above.
        QVERIFY(spoken);

        QTRY_COMPARE_WITH_TIMEOUT(shownTranscript(window), transcript, 20000);
        // The result shows what was heard, followed by the note that marks it as cut off.
        QCOMPARE(cardTexts(window),
                 (QStringList{transcript, QStringLiteral("Text stops where the microphone was lost")}));
    }
};

ORVINTA_TEST_MAIN(GuideDemoDesktopTest)
#include "desk_guidedemo.moc"
