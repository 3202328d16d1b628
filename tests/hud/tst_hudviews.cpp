/*
 * Tests the HUD's formulas (bar heights, easing, route badge, running time) directly, then builds
 * a DictationHUDController over a dictation state that never changes and checks what its QML
 * window shows for each HUD state. The helpers walk the panel's root item for visible texts,
 * symbol icons and loaders, so every view check compares lists in the order those helpers return.
 * Time is pinned: the controller reads a clock that returns testNow, and AnimationClock is stepped
 * by fadeMs before anything is measured. Tests that install another string catalog rely on cleanup
 * putting the default one back.
 */
#include "AnimationClock.h"
#include "QuickItems.h"
#include "TestSupport.h"

#include "hud/DictationHUDController.h"
#include "engine/ai/LanguageModelError.h"
#include "engine/delivery/TextInserter.h"
#include "engine/dictation/DictationTexts.h"
#include "hud/HUDFormulas.h"
#include "core/StringCatalog.h"
#include "foundation/SymbolTable.h"

#include <QDirIterator>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTimeZone>

using State = DictationHUDState;
// Registers DictationHUDState with Qt's metatype system so data-driven tests can hold it in a
// column and QFETCH it; Shown has no such registration and travels through the test data as an
// int.
Q_DECLARE_METATYPE(DictationHUDState)

namespace {

// The HUD's clock in these tests: it stands still, so a running time shows
// what the state's start makes of it however long the test takes.
const QDateTime testNow(QDate(2025, 3, 10), QTime(9, 30), QTimeZone::systemTimeZone());

// The visible items of one kind in the HUD window, e.g. its texts.
QList<QQuickItem *> visibleItems(DictationHUDController &hud, const char *className)
{
    // collectVisible fills the list from the panel's root object; the order it leaves is the order
    // every text and symbol comparison below expects.
    QList<QQuickItem *> items;
    QuickItems::collectVisible(hud.panel()->rootObject(), className, items);
    return items;
}

// Reads the text property of each visible QQuickText, e.g. "00:00" then "Release to transcribe"
// for a listening pill.
QStringList visibleTexts(DictationHUDController &hud)
{
    QStringList texts;
    for (QQuickItem *item : visibleItems(hud, "QQuickText"))
        texts << item->property("text").toString();
    return texts;
}

// Reads the name property of each visible SymbolIcon.
QStringList visibleSymbols(DictationHUDController &hud)
{
    QStringList names;
    for (QQuickItem *item : visibleItems(hud, "SymbolIcon"))
        names << item->property("name").toString();
    return names;
}

// The width of the pill or card the HUD shows.
qreal shownWidth(DictationHUDController &hud)
{
    // Only the first visible loader counts; with none visible the width is 0, so a check for a
    // width above zero also proves that a view is shown.
    const auto views = visibleItems(hud, "QQuickLoader");
    return views.isEmpty() ? 0 : views.first()->width();
}

// Scans the .qml and .cpp files directly in the hud source folder, not its subfolders since no
// subdirectory flag is passed, and appends capture group 1 of every match to keys. Returns the
// name of the first file that cannot be opened, or an empty string when all were read, so a
// caller's QCOMPARE against QString() prints the file that failed.
QString keysInSources(const QRegularExpression &pattern, QStringList *keys)
{
    QDirIterator it(QStringLiteral(ORVINTA_TEST_SOURCE_DIR "/../hud"),
                    {QStringLiteral("*.qml"), QStringLiteral("*.cpp")});
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            return file.fileName();
        auto matches = pattern.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext())
            *keys << matches.next().captured(1);
    }
    // Duplicates are dropped once at the end, so a key used in several files is checked once.
    keys->removeDuplicates();
    return {};
}

// Each value names one message the app produces; the data rows pass it as an int and appState
// turns it back into a state.
enum class Shown { AIFailureCopied, SwitchBackFailed, DisplayLacksBoth };
// What the app shows, in the language installed now.
State appState(Shown shown)
{
    // Each case builds its text through the same function the app calls, so the wording comes from
    // whichever catalog is installed when this runs; the caller installs the language first.
    switch (shown) {
    case Shown::AIFailureCopied:
        return State::notice(DictationTexts::hudAIFailureCopied(AIFailureKind{AIFailureKind::Case::ContextTooLong, {}},
                                                                KeyTyper::PasteKeys::ShiftInsert),
                             State::NoticeTone::Warn);
    case Shown::SwitchBackFailed:
        return State::notice(TextInserter::noticeContent(
                                 TextInserter::FocusNotice{TextInserter::FocusNotice::Kind::ClipboardReactivateFailed,
                                                           QStringLiteral("LibreOffice Writer")})
                                 .text,
                             State::NoticeTone::Warn);
    case Shown::DisplayLacksBoth:
        return State::permissionRequired(State::PermissionKind::Accessibility,
                                         DictationTexts::displayLacksAndHelps({true, true}), false);
    }
    // Every enumerator returns inside the switch; this return only keeps the function from ending
    // without a value.
    return {};
}

} // namespace

class HUDViewsTest : public QObject
{
    Q_OBJECT
    // The HUD shown directly, state by state: the dictation it follows
    // never moves.
    DictationState m_still;

private slots:
    // Installs the default catalog once, so the English texts expected below are what qtTrId
    // returns.
    void initTestCase() { StringCatalog::install(); }
    // Set up afresh before each test, so QML warnings fail the test in which they appear.
    void init() { QuickItems::failOnQmlWarnings(); }
    // Reinstalls the default catalog after every test, so a language left by a test that stopped
    // at a failed check does not change the texts later tests expect.
    void cleanup() { StringCatalog::install(); }

    // Rows of bar index, time in seconds, input level, whether the bars animate, and the expected
    // height. Not animating, the height is 4.0 whatever the level, as level 0 and level 1 show;
    // bar 0 at time 0 with level 1 gives 1.76, the floor of the range test below.
    void barHeights_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("level");
        QTest::addColumn<bool>("animating");
        QTest::addColumn<double>("height");
        QTest::newRow("resting, quiet") << 5 << 12.3 << 0.0 << false << 4.0;
        QTest::newRow("resting, loud") << 5 << 12.3 << 1.0 << false << 4.0;
        QTest::newRow("bar 0 at time 0") << 0 << 0.0 << 1.0 << true << 1.76;
        // Worked out apart from the code, to the digits shown: each row moves
        // one more of the ripple's terms (the bar's place, the time and its
        // pace, a wave below zero counted by its size).
        QTest::newRow("bar 1 at time 0, level 0.5") << 1 << 0.0 << 0.5 << true << 7.283027712330563;
        QTest::newRow("bar 0 at time 0.1, level 0.5") << 0 << 0.1 << 0.5 << true << 4.914803760664203;
        QTest::newRow("bar 2 at time 10, level 0.4") << 2 << 10.0 << 0.4 << true << 6.961646435529848;
        QTest::newRow("bar 10 at time 3.3, level 0.6, wave below zero")
            << 10 << 3.3 << 0.6 << true << 5.537900619976982;
        // A level of 5 is far past full, and the height stops at the 22 ceiling instead of growing
        // with it.
        QTest::newRow("capped at 22") << 1 << 0.0 << 5.0 << true << 22.0;
    }
    void barHeights()
    {
        QFETCH(int, index);
        QFETCH(double, time);
        QFETCH(double, level);
        QFETCH(bool, animating);
        QFETCH(double, height);
        // Compared within 1e-9 rather than exactly, as the expected values carry a limited number
        // of digits; the message prints the computed height.
        QVERIFY2(std::abs(HUDFormulas::barHeight(index, time, level, animating) - height) < 1e-9,
                 qPrintable(QString::number(HUDFormulas::barHeight(index, time, level, animating))));
    }

    void barHeightsStayInTheirRange()
    {
        // Samples 28 bars every 0.037 s over 20 s, about 541 times per bar. Quiet input must stay
        // between 1.76 and 2.2 with 1e-12 slack, and full input between 1.76 and 22. reachedFull
        // then demands that 22 is hit exactly at least once, so the loud range really reaches its
        // cap.
        bool reachedFull = false;
        for (int i = 0; i < 28; ++i) {
            for (double t = 0; t < 20; t += 0.037) {
                const double quiet = HUDFormulas::barHeight(i, t, 0, true);
                QVERIFY(quiet >= 1.76 - 1e-12 && quiet <= 2.2 + 1e-12);
                const double loud = HUDFormulas::barHeight(i, t, 1, true);
                QVERIFY(loud >= 1.76 - 1e-12 && loud <= 22);
                reachedFull = reachedFull || loud == 22;
            }
        }
        QVERIFY(reachedFull);
        // referenceSeconds counts seconds from a fixed UTC instant; a moment ten seconds after it
        // yields exactly 10.0.
        QCOMPARE(HUDFormulas::referenceSeconds(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 10), QTimeZone::utc())), 10.0);
    }

    // The pulses step on timers through this curve: it must start and end
    // where the animation did, rise throughout and front-load the motion.
    void easeOutCurve()
    {
        QCOMPARE(HUDFormulas::easeOut(0), 0.0);
        QCOMPARE(HUDFormulas::easeOut(1), 1.0);
        // Inputs outside 0 to 1 are clamped: -0.5 gives 0 and 1.5 gives 1.
        QCOMPARE(HUDFormulas::easeOut(-0.5), 0.0);
        QCOMPARE(HUDFormulas::easeOut(1.5), 1.0);
        // cubic-bezier(0, 0, 0.58, 1) is at about 0.69 halfway.
        QVERIFY2(std::abs(HUDFormulas::easeOut(0.5) - 0.69) < 0.02,
                 qPrintable(QString::number(HUDFormulas::easeOut(0.5))));
        // Walks t from 0.01 to 1.0 in steps of 0.01 and requires each value to be at least the one
        // before, starting from 0; a failure prints the t at which it dropped.
        double previous = 0;
        for (double t = 0.01; t <= 1.0; t += 0.01) {
            QVERIFY2(HUDFormulas::easeOut(t) >= previous, qPrintable(QString::number(t)));
            previous = HUDFormulas::easeOut(t);
        }
    }

    // Target and source codes with the expected badge: a target of off gives no badge; otherwise
    // each code keeps only its part before the hyphen, upper-cased, so pt-BR to zh-Hans reads PT →
    // ZH, and an auto source reads AUTO.
    void routeBadge_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("badge");
        QTest::newRow("off") << "off"
                             << "de"
                             << "";
        QTest::newRow("auto to English") << "en"
                                         << "auto"
                                         << "AUTO \u2192 EN";
        QTest::newRow("regional codes") << "zh-Hans"
                                        << "pt-BR"
                                        << "PT \u2192 ZH";
        QTest::newRow("plain codes") << "fr"
                                     << "de"
                                     << "DE \u2192 FR";
    }
    void routeBadge()
    {
        QFETCH(QString, target);
        QFETCH(QString, source);
        QFETCH(QString, badge);
        QCOMPARE(HUDFormulas::routeBadgeText(target, source), badge);
    }

    // Elapsed milliseconds and the mm:ss text: seconds are cut, not rounded (59900 ms is 00:59),
    // minutes never roll into hours (100 min is 100:00), and a negative span shows 00:00.
    void runningTime_data()
    {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << "00:00";
        QTest::newRow("59.9 s") << qint64(59900) << "00:59";
        QTest::newRow("60 s") << qint64(60000) << "01:00";
        QTest::newRow("65 min") << qint64(65 * 60000) << "65:00";
        QTest::newRow("100 min") << qint64(100 * 60000) << "100:00";
        QTest::newRow("before the start") << qint64(-1500) << "00:00";
    }
    void runningTime()
    {
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, text);
        // The end is the start plus elapsedMs, so only the span between the two is under test.
        const QDateTime start = QDateTime::currentDateTime();
        QCOMPARE(HUDFormulas::elapsedText(start, start.addMSecs(elapsedMs)), text);
    }

    // Every symbol the views name has an icon that draws, and every key they
    // use reads as English text.
    void symbolsAndTextsOfTheViewsExist()
    {
        // name: "mic.fill" and name: cond ? "a.b" : "c.d" in the views.
        const QRegularExpression symbolPattern(QStringLiteral("\"([a-z]+(?:\\.[a-z]+)+|xmark|exclamationmark)\""));
        QStringList symbols;
        QCOMPARE(keysInSources(symbolPattern, &symbols), QString());
        // The symbol pattern also matches dotted qsTrId keys such as hud.release, so names
        // starting with hud. are removed before icons are looked up.
        symbols.removeIf([](const QString &s) { return s.startsWith(QLatin1String("hud.")); });
        // One name that must appear proves the scan reached the views; otherwise an empty list
        // would pass the loop below.
        QVERIFY(symbols.contains(QStringLiteral("cursorarrow.and.square.on.square.dashed")));
        for (const QString &name : symbols) {
            // Each name must map to a resource path, and that path must hold an SVG the renderer
            // accepts.
            const QString path = SymbolTable::resourcePath(name);
            QVERIFY2(!path.isEmpty(), qPrintable(name));
            QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(path));
        }
        // An unknown name maps to an empty path, which is what the non-empty check above relies
        // on.
        QVERIFY(SymbolTable::resourcePath(QStringLiteral("no.such.symbol")).isEmpty());

        // Collects the keys of qsTrId("...") calls; at least eight must turn up, again so the loop
        // cannot pass on an empty scan.
        const QRegularExpression keyPattern(QStringLiteral("qsTrId\\(\"([a-z.]+)\"\\)"));
        QStringList keys;
        QCOMPARE(keysInSources(keyPattern, &keys), QString());
        QVERIFY(keys.size() >= 8);
        for (const QString &key : keys) {
            // qtTrId returns the key itself when the catalog has no entry, so a text equal to the
            // key means the entry is missing.
            const QString text = qtTrId(key.toUtf8().constData());
            QVERIFY2(text != key && !text.isEmpty(), qPrintable(key));
        }
        // Two exact texts pin the default catalog as English, including the %1 placeholder that
        // the translating pill fills.
        QCOMPARE(qtTrId("hud.release"), QStringLiteral("Release to transcribe"));
        QCOMPARE(qtTrId("hud.translating"), QStringLiteral("Translating to %1\u2026"));
    }

    void pillShowsWhatTheStateSays_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("symbols");

        // The clock is testNow throughout, so listening that started 61 s before it shows 01:01.
        const QDateTime now = testNow;
        QTest::newRow("listening, translation off")
            << State::listening(now) << "off" << QStringList{"00:00", "Release to transcribe"}
            << QStringList{"mic.fill"};
        // No source language is given to the controller, and with an English target this row
        // expects the AUTO → EN badge after the hint.
        QTest::newRow("listening with a badge")
            << State::listening(now.addSecs(-61)) << "en"
            << QStringList{"01:01", "Release to transcribe", "AUTO \u2192 EN"} << QStringList{"mic.fill"};
        // Busy states show one text and no symbol.
        QTest::newRow("transcribing") << State::transcribing() << "en" << QStringList{"Transcribing\u2026"}
                                      << QStringList{};
        QTest::newRow("translating") << State::translating(QStringLiteral("German")) << "de"
                                     << QStringList{"Translating to German\u2026"} << QStringList{};
        QTest::newRow("cleaning up") << State::cleaningUp() << "off" << QStringList{"Cleaning up\u2026"}
                                     << QStringList{};
        QTest::newRow("info notice") << State::notice(QStringLiteral("Copied"), State::NoticeTone::Info) << "off"
                                     << QStringList{"Copied"} << QStringList{"info.circle.fill"};
        QTest::newRow("warning notice") << State::notice(QStringLiteral("Failed"), State::NoticeTone::Warn) << "off"
                                        << QStringList{"Failed"} << QStringList{"exclamationmark.triangle.fill"};
        // A permission card with a setting to open shows title, hint and button, plus a warning
        // mark, the microphone symbol and a close mark.
        QTest::newRow("microphone card") << State::permissionRequired(State::PermissionKind::Microphone) << "off"
                                         << QStringList{"Microphone access needed",
                                                        "Click to open Settings and grant it", "Open Settings"}
                                         << QStringList{"exclamationmark", "mic.slash.fill", "xmark"};
        // As the app shows it: what the display lacks and what helps, with
        // nothing to open, as no setting adds an X extension.
        QTest::newRow("accessibility card")
            << State::permissionRequired(State::PermissionKind::Accessibility,
                                         DictationTexts::displayLacksAndHelps({true, false}), false)
            << "off"
            << QStringList{"Typing and hotkeys can't work on this display",
                           "This X server offers no synthetic typing (XTEST). A standard Xorg session offers what is "
                           "missing."}
            << QStringList{"exclamationmark", "xmark"};
    }
    void pillShowsWhatTheStateSays()
    {
        QFETCH(State, state);
        QFETCH(QString, target);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, symbols);

        DictationHUDController hud(m_still, nullptr, [] { return testNow; });
        hud.setTargetLanguageCode(target);
        // Permission states take showPermission; all others take show.
        if (state.kind() == State::Kind::PermissionRequired)
            hud.showPermission(state);
        else
            hud.show(state);
        // QTRY_COMPARE retries while events run, as the view follows the state only after it is
        // set; the symbols are then checked once.
        QTRY_COMPARE(visibleTexts(hud), texts);
        QCOMPARE(visibleSymbols(hud), symbols);
        // Pill and card fit the window.
        QTRY_VERIFY(shownWidth(hud) > 100);
        QVERIFY(shownWidth(hud) <= DictationHUDController::panelWidth);
    }

    // In tap-to-toggle mode no release ends the recording: the hint under the
    // running time follows the mode, also when it changes while listening.
    void listeningHintFollowsTheHotkeyMode()
    {
        DictationHUDController hud(m_still, nullptr, [] { return testNow; });
        hud.setTapToToggle(true);
        hud.show(State::listening(testNow));
        QTRY_COMPARE(visibleTexts(hud), (QStringList{"00:00", "Press again to transcribe"}));
        // Each switch is awaited on its own, so a hint that followed the mode only once would fail
        // on the third step.
        hud.setTapToToggle(false);
        QTRY_COMPARE(visibleTexts(hud), (QStringList{"00:00", "Release to transcribe"}));
        hud.setTapToToggle(true);
        QTRY_COMPARE(visibleTexts(hud), (QStringList{"00:00", "Press again to transcribe"}));
    }

    // A text from elsewhere (a server's error) is cut after two lines; short
    // notices make a narrower pill.
    void foreignNoticesWrapToTwoLinesAndShortOnesAreNarrower()
    {
        // Created before the controller; advanceBy(fadeMs) then steps past the fade before any
        // measurement.
        AnimationClock clock;
        DictationHUDController hud(m_still);
        hud.showNotice(QStringLiteral("Done"), State::NoticeTone::Info);
        // Past the fade-in and, for the second notice, past the pill's change of width.
        clock.advanceBy(DictationHUDController::fadeMs);
        const qreal shortWidth = shownWidth(hud);
        QVERIFY(shortWidth > 0);

        // The extra true argument puts this notice under the two-line cut; its text is 8 × 36 =
        // 288 characters.
        hud.showNotice(QString(QStringLiteral("A notice far too long for one line. ")).repeated(8),
                       State::NoticeTone::Warn, true);
        clock.advanceBy(DictationHUDController::fadeMs);
        QQuickItem *text = visibleItems(hud, "QQuickText").value(0);
        QVERIFY(text);
        // The wrapped text holds exactly two lines, reports truncation and stays within 380 px,
        // while the pill ends more than 200 px wider than the one for "Done".
        QCOMPARE(text->property("lineCount").toInt(), 2);
        QVERIFY(text->property("truncated").toBool());
        QVERIFY(text->width() <= 380);
        QVERIFY(shownWidth(hud) > shortWidth + 200);
    }

    // What the app writes is shown whole, however many lines it takes in the
    // language shown: the pill and the card grow, and the window with them,
    // its bottom edge where a one-line pill's is.
    void theAppsTextsShowWholeInAWindowThatHoldsThem_data()
    {
        // The language to install and the message, as an int that appState turns back into Shown.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("shown");
        QTest::newRow("en, AI failure with the text copied") << "en" << int(Shown::AIFailureCopied);
        QTest::newRow("ru, AI failure with the text copied") << "ru" << int(Shown::AIFailureCopied);
        QTest::newRow("uk, could not switch back") << "uk" << int(Shown::SwitchBackFailed);
        QTest::newRow("pl, display lacks XTEST and XInput 2") << "pl" << int(Shown::DisplayLacksBoth);
    }
    void theAppsTextsShowWholeInAWindowThatHoldsThem()
    {
        QFETCH(QString, language);
        QFETCH(int, shown);
        // Installing must succeed for the row's language; cleanup reinstalls the default if a
        // check stops the test before its last line.
        QVERIFY(StringCatalog::install(language));
        const State state = appState(Shown(shown));

        AnimationClock clock;
        DictationHUDController hud(m_still);
        if (state.kind() == State::Kind::Notice)
            hud.showNotice(state.text(), state.tone());
        else
            hud.showPermission(state);
        // One more pass of the event loop after the fade, so pending updates reach the window
        // before its height is read.
        clock.advanceBy(DictationHUDController::fadeMs);
        QQuickView *window = hud.panel();
        QCoreApplication::processEvents();
        // Every visible text must be whole, and its box mapped to scene coordinates must lie
        // between the window's top and bottom.
        for (QQuickItem *text : visibleItems(hud, "QQuickText")) {
            QVERIFY2(!text->property("truncated").toBool(), qPrintable(text->property("text").toString()));
            const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
            QVERIFY2(box.top() >= 0 && box.bottom() <= window->height(), qPrintable(text->property("text").toString()));
        }
        const auto views = visibleItems(hud, "QQuickLoader");
        QVERIFY(!views.isEmpty());
        const QRectF content =
            views.first()->mapRectToScene(QRectF(0, 0, views.first()->width(), views.first()->height()));
        QVERIFY(content.top() >= 0);
        QVERIFY(content.bottom() <= window->height());
        // The window height must be exactly what panelHeightFor derives from the content height,
        // not merely large enough.
        QCOMPARE(window->height(), DictationHUDController::panelHeightFor(content.height()));
        // On a 1440×900 screen the grown window's origin plus its height must equal the default
        // origin plus panelHeight: the window grows upward and its bottom edge stays put.
        const QRect screen(0, 0, 1440, 900);
        QCOMPARE(DictationHUDController::panelOrigin(screen, window->height()).y() + window->height(),
                 DictationHUDController::panelOrigin(screen).y() + DictationHUDController::panelHeight);
        // Back to the default catalog on success; after an early stop cleanup does the same.
        StringCatalog::install();
    }
};

ORVINTA_TEST_MAIN(HUDViewsTest)
#include "tst_hudviews.moc"
