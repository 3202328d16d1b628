/*
 * Tests the controller that puts the dictation HUD's window on screen. It covers how HUD states
 * compare, the window's flags and where it is placed, and what show, update, notice, permission
 * card and hide each do to the state, the smoothed level, click-through and the card's button
 * signals. Fades move only when an AnimationClock is advanced, so each fade is checked at exact
 * points of fadeMs. Most tests drive the controller directly over a dictation state that never
 * changes. The others make it follow a live DictationState, whose own timers run on a ManualClock,
 * or follow the app's settings.
 */
#include "AnimationClock.h"
#include "QuickItems.h"
#include "TestSupport.h"

#include "ManualClock.h"

#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "hud/DictationHUDController.h"
#include "platform/fake/FakeDesktopCompositor.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QQuickView>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <memory>

using State = DictationHUDState;
using Tone = DictationHUDState::NoticeTone;
using Permission = DictationHUDState::PermissionKind;

// Registers DictationHUDState with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(DictationHUDState)

namespace {

// The data-driven tests store these in int columns and turn them back with Op(op) before calling
// apply.
enum class Op { Show, Update, Notice, Permission, Hide };

// Counts the clicks the card's buttons report, both buttons alike.
void countCardClicks(DictationHUDController &hud, int &calls)
{
    // Both signals feed one counter, so a test sees only the total number of clicks that got
    // through, not which button made them.
    const auto count = [&calls] { ++calls; };
    QObject::connect(hud.stateHolder(), &StateHolder::permissionDismissed, count);
    QObject::connect(hud.stateHolder(), &StateHolder::permissionSettingsRequested, count);
}

// Runs one controller operation.
void apply(DictationHUDController &hud, Op op)
{
    switch (op) {
    // Show starts listening at the current time, so the tests that use it check only the resulting
    // kind, never the full state.
    case Op::Show: hud.show(State::listening(QDateTime::currentDateTime())); break;
    case Op::Update: hud.update(State::transcribing()); break;
    case Op::Notice: hud.showNotice(QStringLiteral("Copied"), Tone::Info); break;
    case Op::Permission: hud.showPermission(Permission::Accessibility); break;
    case Op::Hide: hud.hide(); break;
    }
}

// Advancing the AnimationClock by this much takes a fade in or out to its end.
constexpr int fadeMs = DictationHUDController::fadeMs;

} // namespace

class DictationHUDControllerTest : public QObject
{
    Q_OBJECT
    // The HUD shown directly, state by state: the dictation it follows
    // never moves.
    DictationState m_still;

private slots:
    // Runs before every test in the class.
    void init() { QuickItems::failOnQmlWarnings(); }

    void statesCompareByKindAndPayload()
    {
        const QDateTime t = QDateTime::currentDateTime();
        QCOMPARE(State::listening(t), State::listening(t));
        // States one millisecond apart differ, so the listening start time is part of equality,
        // not just the kind.
        QVERIFY(State::listening(t) != State::listening(t.addMSecs(1)));
        QCOMPARE(State::notice(QStringLiteral("a"), Tone::Info), State::notice(QStringLiteral("a"), Tone::Info));
        QVERIFY(State::notice(QStringLiteral("a"), Tone::Info) != State::notice(QStringLiteral("a"), Tone::Warn));
        QVERIFY(State::translating(QStringLiteral("German")) != State::translating(QStringLiteral("French")));
        QVERIFY(State::permissionRequired(Permission::Microphone)
                != State::permissionRequired(Permission::Accessibility));
        // A default-made state is the hidden state, so a fresh holder starts hidden.
        QCOMPARE(State(), State::hidden());
        QVERIFY(State::transcribing() != State::hidden());
    }

    // The desktop's compositor is asked once, as the window is first made:
    // without one the window is cut to the pill, whose surroundings would
    // draw black.
    void windowAsksTheCompositorOnce_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("compositor") << true;
        QTest::newRow("none") << false;
    }
    void windowAsksTheCompositorOnce()
    {
        QFETCH(bool, running);
        AnimationClock clock;
        FakeDesktopCompositor compositor;
        compositor.running = running;
        DictationHUDController hud(m_still, nullptr, {}, &compositor);
        // Nothing is asked at construction; the window, and with it the question, comes with the
        // first show.
        QCOMPARE(compositor.asks, 0);
        hud.show(State::listening(QDateTime::currentDateTime()));
        QCOMPARE(compositor.asks, 1);
        // With a compositor the window keeps no mask; without one it gets a non-empty mask.
        QCOMPARE(hud.panel()->mask().isEmpty(), running);
        hud.hide();
        clock.advanceBy(fadeMs);
        // A show after a finished hide does not ask again, so the count stays at 1.
        hud.show(State::transcribing());
        QCOMPARE(compositor.asks, 1);
    }

    void windowNeverTakesFocus()
    {
        DictationHUDController hud(m_still);
        hud.show(State::transcribing());
        QQuickView *panel = hud.panel();
        QVERIFY(panel);
        QCOMPARE(panel->status(), QQuickView::Ready);
        const Qt::WindowFlags flags = panel->flags();
        // Each flag is checked on its own, and a failure prints that flag's value in hex.
        for (Qt::WindowType flag : {Qt::Tool, Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint,
                                    Qt::WindowDoesNotAcceptFocus, Qt::X11BypassWindowManagerHint})
            QVERIFY2(flags.testFlag(flag), qPrintable(QString::number(flag, 16)));
        QCOMPARE(panel->size(), QSize(560, 72));
    }

    void panelSitsAboveTheBottomOfTheScreen_data()
    {
        QTest::addColumn<std::optional<QRect>>("available");
        QTest::addColumn<QPoint>("origin");
        // Each row follows x = left + (width − 560) / 2 and y = bottom − 64 − 72. For example,
        // 1280 wide gives x = 360, and the top panel's area ends at 24 + 776 = 800, giving y =
        // 664. The no-screen row fits that rule for a 1440 by 900 area at the origin.
        QTest::newRow("no screen") << std::optional<QRect>() << QPoint(440, 900 - 64 - 72);
        QTest::newRow("1280x800 with a top panel")
            << std::optional<QRect>(QRect(0, 24, 1280, 776)) << QPoint(360, 800 - 64 - 72);
        QTest::newRow("second screen") << std::optional<QRect>(QRect(1920, 0, 1920, 1040))
                                       << QPoint(1920 + 680, 1040 - 136);
    }
    void panelSitsAboveTheBottomOfTheScreen()
    {
        QFETCH(std::optional<QRect>, available);
        QFETCH(QPoint, origin);
        QCOMPARE(DictationHUDController::panelOrigin(available), origin);
    }

    // The HUD never covers the app's own windows where the screen has room
    // beside them on its centre line: the nearest clear place, below or
    // above them; where there is none, the usual place.
    void panelKeepsClearOfTheAppsWindows_data()
    {
        QTest::addColumn<QList<QRect>>("windows");
        QTest::addColumn<QRect>("content");
        QTest::addColumn<QPoint>("origin");
        // Only the pill inside the 560-wide panel counts as covering. At x = 360 it spans 420 to
        // 859 on screen and 675 to 724 at the usual place.
        const QRect pill(60, 11, 440, 50);
        const QRect guide(260, 99, 760, 602); // centred, with its title bar
        QTest::newRow("none") << QList<QRect>{} << pill << QPoint(360, 664);
        QTest::newRow("one elsewhere") << QList<QRect>{QRect(0, 0, 400, 300)} << pill << QPoint(360, 664);
        // This window reaches x = 414 and so lies under the panel's left edge, but not under the
        // pill, so the usual place stands.
        QTest::newRow("beside the pill, over the window's clear band")
            << QList<QRect>{QRect(0, 600, 415, 200)} << pill << QPoint(360, 664);
        // The guide's bottom row is 99 + 602 − 1 = 700. The pill's top (origin + 11) goes 6 below
        // the row after it: 701 + 6 − 11 = 696.
        QTest::newRow("the guide: below it") << QList<QRect>{guide} << pill << QPoint(360, 700 + 1 + 6 - 11);
        // A taller notice keeps the same origin, since the gap is measured from the content's top,
        // not its bottom.
        QTest::newRow("a three-line notice below the guide")
            << QList<QRect>{guide} << QRect(60, 11, 440, 84) << QPoint(360, 700 + 1 + 6 - 11);
        // Below the window there is no room down to 800, so the pill's bottom (origin + 11 + 50 =
        // origin + 61) goes 6 above its top: 300 − 6 − 61 = 233.
        QTest::newRow("down to the screen's bottom: above it")
            << QList<QRect>{QRect(260, 300, 760, 500)} << pill << QPoint(360, 300 - 6 - 61);
        // The second window fills 705 to 794 under the guide, so the only clear place left is
        // above the guide: 99 − 6 − 61 = 32.
        QTest::newRow("below taken by another: above both")
            << QList<QRect>{guide, QRect(300, 705, 400, 90)} << pill << QPoint(360, 99 - 6 - 61);
        // A window over the whole screen leaves no clear place, so the usual 664 applies.
        QTest::newRow("maximised: the usual place") << QList<QRect>{QRect(0, 0, 1280, 800)} << pill << QPoint(360, 664);
    }
    void panelKeepsClearOfTheAppsWindows()
    {
        QFETCH(QList<QRect>, windows);
        QFETCH(QRect, content);
        QFETCH(QPoint, origin);
        const QRect screen(0, 0, 1280, 800);
        // The panel's height comes from the content's height, and the origin from the screen, that
        // height, the content rectangle and the windows to avoid.
        const int height = DictationHUDController::panelHeightFor(content.height());
        QCOMPARE(DictationHUDController::panelOrigin(screen, height, content, windows), origin);
    }

    // Each operation after a listening HUD with some level: what it does to
    // the state, the level, the clicks and the card's handlers.
    void operationsFromListening_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("levelReset");
        QTest::addColumn<bool>("clickThrough");
        QTest::addColumn<bool>("handlersKept");

        // Columns: the resulting kind, whether the level went back to 0, whether the window lets
        // clicks through, and whether the card's buttons still reach their listeners.
        QTest::newRow("show") << int(Op::Show) << int(State::Kind::Listening) << true << true << false;
        QTest::newRow("update") << int(Op::Update) << int(State::Kind::Transcribing) << false << true << false;
        QTest::newRow("notice") << int(Op::Notice) << int(State::Kind::Notice) << false << true << false;
        QTest::newRow("permission") << int(Op::Permission) << int(State::Kind::PermissionRequired) << false << false
                                    << true;
    }
    void operationsFromListening()
    {
        QFETCH(int, op);
        QFETCH(int, kind);
        QFETCH(bool, levelReset);
        QFETCH(bool, clickThrough);
        QFETCH(bool, handlersKept);

        DictationHUDController hud(m_still);
        int calls = 0;
        countCardClicks(hud, calls);
        // Start from a card, so the operation must also end or keep its buttons.
        apply(hud, Op::Permission);
        // The card takes clicks, so the start is known not to be click-through.
        QVERIFY(!hud.isClickThrough());
        hud.show(State::listening(QDateTime::currentDateTime()));
        // One reading of 1 smooths to 0.4, which is the level expected when nothing resets it.
        hud.setLevel(1);
        apply(hud, Op(op));

        QCOMPARE(int(hud.stateHolder()->state().kind()), kind);
        // Both sides are offset by 1 because qFuzzyCompare cannot compare a value with 0.
        QVERIFY(qFuzzyCompare(1.0f + hud.stateHolder()->level(), 1.0f + (levelReset ? 0.0f : 0.4f)));
        QCOMPARE(hud.isClickThrough(), clickThrough);
        QVERIFY(hud.isOnScreen());
        // Both buttons are pressed through the holder. They count 2 only while a card is up, and 0
        // once another operation has replaced it.
        hud.stateHolder()->dismissPermission();
        hud.stateHolder()->openPermissionSettings();
        QCOMPARE(calls, handlersKept ? 2 : 0);
    }

    void updateOffScreenChangesStateOnly()
    {
        DictationHUDController hud(m_still);
        // An update changes what the HUD holds, but does not bring the window up: it stays off
        // screen at alpha 0.
        hud.update(State::transcribing());
        QCOMPARE(hud.stateHolder()->state(), State::transcribing());
        QVERIFY(!hud.isOnScreen());
        QCOMPARE(hud.alpha(), 0.0);
    }

    void hideFadesWithTheOldStateThenReportsHidden()
    {
        AnimationClock clock;
        DictationHUDController hud(m_still);
        hud.show(State::transcribing());
        clock.advanceBy(fadeMs);
        QCOMPARE(hud.alpha(), 1.0);
        hud.hide();
        // One frame before the end the old state is still held and the window still shows, nearly
        // faded.
        clock.advanceBy(fadeMs - AnimationClock::frameMs);
        QCOMPARE(hud.stateHolder()->state(), State::transcribing());
        QVERIFY(hud.isOnScreen());
        QVERIFY(hud.alpha() > 0 && hud.alpha() < 0.1);
        // The last frame ends the fade: only now does the state become hidden and the window
        // leave.
        clock.advanceBy(AnimationClock::frameMs);
        QCOMPARE(hud.stateHolder()->state(), State::hidden());
        QVERIFY(!hud.isOnScreen());
        QCOMPARE(hud.alpha(), 0.0);

        // Not on screen: hidden at once.
        hud.update(State::transcribing());
        // This hide has no fade to run, so the state is hidden at once.
        hud.hide();
        QCOMPARE(hud.stateHolder()->state(), State::hidden());
    }

    void hideWithoutPanelIsHiddenAtOnce()
    {
        DictationHUDController hud(m_still);
        // A hide before any show makes no window.
        hud.hide();
        QCOMPARE(hud.stateHolder()->state(), State::hidden());
        QVERIFY(!hud.panel());
    }

    // A call that arrives while a hide is still fading out: a show wins and
    // stays on screen; an update keeps its state but the panel still leaves.
    void callDuringHideFade_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("onScreen");
        QTest::newRow("show") << int(Op::Show) << int(State::Kind::Listening) << true;
        QTest::newRow("notice") << int(Op::Notice) << int(State::Kind::Notice) << true;
        QTest::newRow("permission") << int(Op::Permission) << int(State::Kind::PermissionRequired) << true;
        QTest::newRow("update") << int(Op::Update) << int(State::Kind::Transcribing) << false;
        QTest::newRow("hide") << int(Op::Hide) << int(State::Kind::Hidden) << false;
    }
    void callDuringHideFade()
    {
        QFETCH(int, op);
        QFETCH(int, kind);
        QFETCH(bool, onScreen);

        AnimationClock clock;
        DictationHUDController hud(m_still);
        hud.show(State::translating(QStringLiteral("German")));
        clock.advanceBy(fadeMs);
        hud.hide();
        // A third of the way into the hide, the panel is still on screen and partly faded; each
        // row's call lands there.
        clock.advanceBy(fadeMs / 3);
        QVERIFY(hud.isOnScreen());
        QVERIFY(hud.alpha() > 0.5 && hud.alpha() < 1);
        apply(hud, Op(op));
        // Two fade lengths are enough for any fade the call started, in or out, to finish.
        clock.advanceBy(2 * fadeMs);

        QCOMPARE(int(hud.stateHolder()->state().kind()), kind);
        QCOMPARE(hud.isOnScreen(), onScreen);
        QCOMPARE(hud.alpha(), onScreen ? 1.0 : 0.0);
    }

    // The HUD follows the dictation's state: what it shows at once, every
    // change with the window operation of its kind, and a notice's end.
    // The route badge and the listening hint take the settings as they are
    // when the HUD starts following, and each change after.
    void followsTheLanguagesAndTheHotkeyModeInTheSettings()
    {
        // The settings file lives in a temporary directory, so the test reads and writes no real
        // settings.
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("settings.json")));
        AppSettings settings(&store);
        settings.setTargetLanguageCode(QStringLiteral("de"));
        settings.setSourceLanguageCode(QStringLiteral("fr"));
        settings.setHotkeyTapToToggle(true);
        DictationHUDController hud(m_still);
        // Following reads the current values at once, and each setter after this reaches the HUD
        // without another call.
        hud.followSettings(settings);
        QCOMPARE(hud.targetLanguageCode(), QStringLiteral("de"));
        QCOMPARE(hud.sourceLanguageCode(), QStringLiteral("fr"));
        QVERIFY(hud.tapToToggle());

        settings.setTargetLanguageCode(QStringLiteral("es"));
        QCOMPARE(hud.targetLanguageCode(), QStringLiteral("es"));
        settings.setSourceLanguageCode(QStringLiteral("en"));
        QCOMPARE(hud.sourceLanguageCode(), QStringLiteral("en"));
        settings.setHotkeyTapToToggle(false);
        QVERIFY(!hud.tapToToggle());
    }

    void followsTheDictationsState()
    {
        AnimationClock animation;
        // The dictation's timers run on the ManualClock and the HUD's fades on the AnimationClock,
        // so each is advanced on its own below.
        ManualClock clock;
        DictationState dictation(clock.scheduler());
        // The dictation already shows a notice when the HUD is made, and the HUD takes it up at
        // construction, on screen.
        dictation.showNotice(QStringLiteral("Ready"), Tone::Info, 3);
        DictationHUDController hud(dictation);
        QCOMPARE(hud.stateHolder()->state(), State::notice(QStringLiteral("Ready"), Tone::Info));
        QVERIFY(hud.isOnScreen());
        // The notice ends by the dictation's clock; the HUD then needs a full fade before it
        // reports hidden.
        clock.advanceBy(3000);
        animation.advanceBy(fadeMs);
        QCOMPARE(hud.stateHolder()->state(), State::hidden());
        QVERIFY(!hud.isOnScreen());

        // Off screen, a step that replaces the state in place keeps it off.
        dictation.startTranscribing();
        QCOMPARE(hud.stateHolder()->state(), State::transcribing());
        QVERIFY(!hud.isOnScreen());

        const QDateTime started = QDateTime::currentDateTime();
        // Recording is a show, so the HUD comes back on screen and stays click-through for the
        // bars.
        dictation.startRecording(started);
        hud.setLevel(1);
        QCOMPARE(hud.stateHolder()->state(), State::listening(started));
        QVERIFY(hud.isOnScreen());
        QVERIFY(hud.isClickThrough());
        dictation.showTranslating(QStringLiteral("German"));
        QCOMPARE(hud.stateHolder()->state(), State::translating(QStringLiteral("German")));
        // Moving to translating is an update, so the level of 0.4 set while listening is kept.
        QVERIFY(qFuzzyCompare(hud.stateHolder()->level(), 0.4f));
        dictation.end(DictationOutcome::failed(QStringLiteral("Failed"), QStringLiteral("Transcription failed")));
        // A failed outcome becomes a warning notice that carries the outcome's second string.
        QCOMPARE(hud.stateHolder()->state(), State::notice(QStringLiteral("Transcription failed"), Tone::Warn));

        // The card takes clicks, and its buttons reach the dictation.
        QSignalSpy opened(&dictation, &DictationState::permissionSettingsRequested);
        QSignalSpy dismissed(&dictation, &DictationState::permissionDismissed);
        dictation.showPermissionCard(Permission::Microphone, true);
        QCOMPARE(hud.stateHolder()->state(), State::permissionRequired(Permission::Microphone));
        QVERIFY(!hud.isClickThrough());
        // Opening settings reaches the dictation with the card's kind. The dictation then hides
        // its HUD state, and the window lets clicks through again while it fades.
        hud.stateHolder()->openPermissionSettings();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).value<Permission>(), Permission::Microphone);
        QCOMPARE(dictation.hud(), State::hidden());
        QVERIFY(hud.isClickThrough());
        // A second click on the going card reaches nobody.
        hud.stateHolder()->dismissPermission();
        QCOMPARE(dismissed.size(), 0);
        // The content fades out with the card, then the HUD reports hidden.
        QCOMPARE(hud.stateHolder()->state().kind(), State::Kind::PermissionRequired);
        animation.advanceBy(fadeMs);
        QCOMPARE(hud.stateHolder()->state(), State::hidden());
        QVERIFY(!hud.isOnScreen());
    }

    void levelIsSmoothed_data()
    {
        QTest::addColumn<QList<float>>("readings");
        QTest::addColumn<QList<float>>("levels");
        // Each step is 0.6 × previous + 0.4 × reading, after the reading is clamped to 0..1. So
        // 0.6 × 0.4 + 0.4 = 0.64, and 0.6 × 0.64 + 0.4 = 0.784. A reading of 0 or NaN after 0.4
        // gives 0.24.
        QTest::newRow("full scale") << QList<float>{1, 1, 1} << QList<float>{0.4f, 0.64f, 0.784f};
        QTest::newRow("above 1 counts as 1") << QList<float>{2} << QList<float>{0.4f};
        QTest::newRow("below 0 counts as 0") << QList<float>{1, -0.5f} << QList<float>{0.4f, 0.24f};
        QTest::newRow("not a number counts as 0")
            << QList<float>{1, std::numeric_limits<float>::quiet_NaN()} << QList<float>{0.4f, 0.24f};
    }
    void levelIsSmoothed()
    {
        QFETCH(QList<float>, readings);
        QFETCH(QList<float>, levels);
        DictationHUDController hud(m_still);
        for (int i = 0; i < readings.size(); ++i) {
            hud.setLevel(readings[i]);
            // A fixed tolerance is used because the expected values are rounded decimal floats.
            QVERIFY2(std::abs(hud.stateHolder()->level() - levels[i]) < 1e-6f,
                     qPrintable(QString::number(hud.stateHolder()->level())));
        }
        // The level alone neither makes nor shows the window.
        QVERIFY(!hud.panel());
    }

    void cardButtonsCallTheCurrentHandlers()
    {
        AnimationClock clock;
        DictationHUDController hud(m_still);
        int dismissed = 0;
        int opened = 0;
        auto answering = std::make_unique<QObject>();
        // The connections have answering as context, so destroying it later cuts them off.
        QObject::connect(hud.stateHolder(), &StateHolder::permissionDismissed, answering.get(), [&] { ++dismissed; });
        QObject::connect(hud.stateHolder(), &StateHolder::permissionSettingsRequested, answering.get(),
                         [&] { ++opened; });
        hud.showPermission(Permission::Microphone);
        // The card is clicked only once its fade-in is done.
        clock.advanceBy(fadeMs);
        QQuickView *panel = hud.panel();
        QQuickItem *open = QuickItems::byName(panel->rootObject(), QStringLiteral("openSettingsButton"));
        QQuickItem *dismiss = QuickItems::byName(panel->rootObject(), QStringLiteral("dismissButton"));
        QVERIFY(open && dismiss);
        const auto centre = QuickItems::sceneCentre;
        QTest::mouseClick(panel, Qt::LeftButton, {}, centre(open));
        // Clicks go through the window's event handling, so the count is awaited rather than read
        // at once.
        QTRY_COMPARE(opened, 1);
        QTest::mouseClick(panel, Qt::LeftButton, {}, centre(dismiss));
        QTRY_COMPARE(dismissed, 1);
        QCOMPARE(opened, 1);

        // A card nobody answers for draws and its buttons do nothing.
        answering.reset();
        hud.showPermission(Permission::Accessibility);
        QTest::mouseClick(panel, Qt::LeftButton, {}, centre(open));
        QTest::mouseClick(panel, Qt::LeftButton, {}, centre(dismiss));
        // Any events the clicks left pending are run before the counts are read, so that a late
        // delivery would show.
        QCoreApplication::processEvents();
        QCOMPARE(opened, 1);
        QCOMPARE(dismissed, 1);
    }

    // A card for what no setting fixes says what helps in its own words and
    // draws no Settings button; the dictation's state hands both over.
    void cardWithoutASettingsPage_data()
    {
        QTest::addColumn<Permission>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("display lacks XTEST")
            << Permission::Accessibility << QStringLiteral("Typing and hotkeys can't work on this display");
        QTest::newRow("wayland session") << Permission::X11WindowsOnly
                                         << QStringLiteral("Hotkeys and typing work only in X11 windows here");
    }
    void cardWithoutASettingsPage()
    {
        QFETCH(Permission, kind);
        QFETCH(QString, title);
        AnimationClock clock;
        DictationState dictation;
        DictationHUDController hud(dictation);
        const QString detail = QStringLiteral("What helps, in a line.");
        // The card is given no settings page and a line of its own; the HUD must show that line
        // and its kind's title.
        dictation.showPermissionCard(kind, false, detail);
        clock.advanceBy(fadeMs);
        QQuickView *panel = hud.panel();
        QVERIFY(panel);
        QQuickItem *open = QuickItems::byName(panel->rootObject(), QStringLiteral("openSettingsButton"));
        QVERIFY(open);
        // The button is made but not visible; dismiss stays visible.
        QVERIFY(!open->isVisible());
        QVERIFY(QuickItems::byName(panel->rootObject(), QStringLiteral("dismissButton"))->isVisible());
        QList<QQuickItem *> texts;
        QuickItems::collectVisible(panel->rootObject(), "QQuickText", texts);
        QStringList shown;
        for (QQuickItem *text : texts)
            shown << text->property("text").toString();
        QVERIFY2(shown.contains(title), qPrintable(shown.join(QLatin1Char('|'))));
        QVERIFY2(shown.contains(detail), qPrintable(shown.join(QLatin1Char('|'))));
        // The prompt that points to Settings is not shown for these kinds.
        QVERIFY(!shown.contains(QStringLiteral("Click to open Settings and grant it")));
    }

    void handlerThatHidesTheHudRunsOnce()
    {
        DictationHUDController hud(m_still);
        int calls = 0;
        // The handler hides the HUD from inside the first signal, which must stop the second
        // button from reaching it.
        const auto answer = [&] {
            ++calls;
            hud.hide();
        };
        QObject::connect(hud.stateHolder(), &StateHolder::permissionDismissed, answer);
        QObject::connect(hud.stateHolder(), &StateHolder::permissionSettingsRequested, answer);
        hud.showPermission(Permission::Microphone);
        hud.stateHolder()->dismissPermission();
        hud.stateHolder()->openPermissionSettings();
        QCOMPARE(calls, 1);
        // The hide from inside the handler also gives up the card's clicks.
        QVERIFY(hud.isClickThrough());
    }
};

ORVINTA_TEST_MAIN(DictationHUDControllerTest)
#include "tst_dictationhudcontroller.moc"
