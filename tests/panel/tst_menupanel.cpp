#include "PanelRig.h"
#include "TestSupport.h"
#include "core/StringCatalog.h"
#include "foundation/QmlFoundation.h"
#include "foundation/ToolTipHelper.h"
#include "platform/fake/FakeDesktopCompositor.h"

#include <QApplication>
#include <QLabel>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QSystemTrayIcon>

using State = DictationState::State;
using Mic = MicrophoneAccess::Status;

namespace {

QVariantMap itemFor(const MenuPanelModel &model, const QString &code)
{
    for (const QVariant &item : model.targetItems()) {
        const QVariantMap map = item.toMap();
        if (map.value(QStringLiteral("code")).toString() == code)
            return map;
    }
    return {};
}

// The row the keys are on in a popup, named by its label, title or text (a
// picker's entry by its name); empty when there is none.
QString keyedRow(QQuickWindow *popup)
{
    for (QQuickItem *item = PanelRig::keyedStop(popup); item; item = item->parentItem()) {
        for (const char *name : {"label", "title", "text"})
            if (const QString text = item->property(name).toString(); !text.isEmpty())
                return text;
        // A picker's entry.
        if (const QVariant entry = item->property("modelData"); entry.isValid())
            return entry.toMap().value(QStringLiteral("name")).toString();
    }
    return {};
}

} // namespace

class MenuPanelTest : public QObject
{
    Q_OBJECT

private slots:
    // The English texts come from the app's catalog, as in the app.
    void initTestCase() { StringCatalog::ensureInstalled(); }

    void formatsDurations_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0s";
        QTest::newRow("59") << qint64(59) << "59s";
        QTest::newRow("one minute") << qint64(60) << "1m";
        QTest::newRow("119 rounds down") << qint64(119) << "1m";
        QTest::newRow("3599") << qint64(3599) << "59m";
        QTest::newRow("one hour") << qint64(3600) << "1h 0m";
        QTest::newRow("3661") << qint64(3661) << "1h 1m";
        QTest::newRow("no days") << qint64(90000) << "25h 0m";
    }
    void formatsDurations()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(MenuPanelModel::formatDuration(seconds), text);
    }

    // Durations follow the interface language.
    void formatsDurationsInTheInterfaceLanguage()
    {
        QVERIFY(StringCatalog::install("de"));
        const auto english = qScopeGuard([] { StringCatalog::install(); });
        QCOMPARE(MenuPanelModel::formatDuration(3900), QStringLiteral("1 h 5 min"));
    }

    // The panel offers a target that needs the local model only when the
    // model serves its language, by the model's own rule; the choice it
    // refuses to show is refused when asked for, too.
    void enablesTargets_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<AIAvailabilityState>("state");
        QTest::addColumn<bool>("enabled");
        const auto A = AIAvailabilityState::Available;
        QTest::newRow("off needs no model") << "off" << AIAvailabilityState::IntelligenceOff << true;
        QTest::newRow("english needs no model") << "en" << AIAvailabilityState::ModelNotReady << true;
        QTest::newRow("supported") << "fr" << A << true;
        QTest::newRow("model off") << "fr" << AIAvailabilityState::IntelligenceOff << false;
        QTest::newRow("model not ready") << "fr" << AIAvailabilityState::ModelNotReady << false;
        QTest::newRow("not supported") << "ja" << A << false;
        QTest::newRow("zh-CN judged by zh") << "zh-CN" << A << true;
        QTest::newRow("zh-TW judged by zh") << "zh-TW" << A << true;
        QTest::newRow("pt-BR judged by pt") << "pt-BR" << A << false;
    }
    void enablesTargets()
    {
        QFETCH(QString, code);
        QFETCH(AIAvailabilityState, state);
        QFETCH(bool, enabled);
        PanelRig rig;
        rig.ai.state = state;
        rig.ai.languages = {QStringLiteral("fr"), QStringLiteral("zh")};
        MenuPanelModel model(rig.sources());
        QCOMPARE(itemFor(model, code).value(QStringLiteral("enabled")).toBool(), enabled);
        rig.settings.setTargetLanguageCode(QStringLiteral("es"));
        model.selectTarget(code);
        QCOMPARE(rig.settings.targetLanguageCode() == code, enabled);
    }

    void listsTargetsWithDetailAndCheckmark()
    {
        PanelRig rig;
        MenuPanelModel model(rig.sources());
        rig.settings.setTargetLanguageCode(QStringLiteral("fr"));
        QCOMPARE(model.targetItems().size(), TargetLanguage::all().size());
        QCOMPARE(itemFor(model, QStringLiteral("fr")).value(QStringLiteral("selected")).toBool(), true);
        QCOMPARE(itemFor(model, QStringLiteral("de")).value(QStringLiteral("selected")).toBool(), false);
        // Unsupported while the model is available: disabled, and said to be
        // missing from the model's list (nothing can be installed), with the
        // footer pointing to the page that says where the list is changed.
        const QVariantMap ja = itemFor(model, QStringLiteral("ja"));
        QCOMPARE(ja.value(QStringLiteral("enabled")).toBool(), false);
        QCOMPARE(ja.value(QStringLiteral("detail")).toString(), QStringLiteral("Not listed"));
        QCOMPARE(model.footerText(), QStringLiteral("How to add a language: AI cleanup in Settings"));
        // With the model off: disabled without a detail, and the warning footer.
        rig.ai.state = AIAvailabilityState::IntelligenceOff;
        const QVariantMap fr = itemFor(model, QStringLiteral("fr"));
        QCOMPARE(fr.value(QStringLiteral("enabled")).toBool(), false);
        QCOMPARE(fr.value(QStringLiteral("detail")).toString(), QString());
        QVERIFY(model.footerIsWarning());
        QVERIFY(!model.footerHelpText().isEmpty());
        // The settings store only listed codes: an unknown one shows as the fallback.
        rig.settings.setTargetLanguageCode(QStringLiteral("xx"));
        QCOMPARE(model.targetCurrent(), TargetLanguage::lookup(QStringLiteral("xx")).displayName);
    }

    // The picker footer's help says where the languages come from while the
    // model answers; beside a model that is off, what keeps it off, at which
    // address, and where the server is set up; never a cause this desktop
    // does not have.
    void footerHelpSaysWhatHolds_data()
    {
        QTest::addColumn<AIAvailabilityState>("state");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QByteArray>("languagesVariable");
        QTest::newRow("available, where the languages come from")
            << AIAvailabilityState::Available << "http://127.0.0.1:8080"
            << "The local model's languages come from language-model.json. AI cleanup in Settings lists them and says "
               "how to add one."
            << QByteArray();
        // The variable sets the list in place of the file's.
        QTest::newRow("available, languages from the environment")
            << AIAvailabilityState::Available << "http://127.0.0.1:8080"
            << "The local model's languages come from the environment variable ORVINTA_LLM_LANGUAGES. AI cleanup in "
               "Settings lists them and says how to add one."
            << QByteArray("en,fr");
        QTest::newRow("no server answers")
            << AIAvailabilityState::IntelligenceOff << "http://127.0.0.1:8080"
            << "No local model server answers at http://127.0.0.1:8080. Set one up under AI cleanup in Settings."
            << QByteArray();
        QTest::newRow("the model is missing")
            << AIAvailabilityState::ModelNotReady << "http://localhost:11434"
            << "The server at http://localhost:11434 answers, but its model is missing or still loading. See AI "
               "cleanup in Settings."
            << QByteArray();
        QTest::newRow("an address elsewhere")
            << AIAvailabilityState::IntelligenceOff << "http://192.0.2.7:8080"
            << "http://192.0.2.7:8080 is not an address on this computer, so the local model is never asked there. "
               "Change it under AI cleanup in Settings."
            << QByteArray();
    }
    void footerHelpSaysWhatHolds()
    {
        QFETCH(AIAvailabilityState, state);
        QFETCH(QString, server);
        QFETCH(QString, help);
        QFETCH(QByteArray, languagesVariable);
        if (languagesVariable.isNull())
            qunsetenv("ORVINTA_LLM_LANGUAGES");
        else
            qputenv("ORVINTA_LLM_LANGUAGES", languagesVariable);
        const auto unset = qScopeGuard([] { qunsetenv("ORVINTA_LLM_LANGUAGES"); });
        PanelRig rig;
        rig.ai.state = state;
        rig.ai.server = QUrl(server);
        MenuPanelModel model(rig.sources());
        QCOMPARE(model.footerHelpText(), help);
    }

    // A help text runs to a sentence or two in some languages: the tip breaks
    // it into lines rather than stretching one line over the screen.
    void helpTipWrapsALongText()
    {
        QQuickWindow window;
        QQuickItem item(window.contentItem());
        item.setSize(QSizeF(20, 20));
        window.show();
        // Narrower than the screen, which a plain text tip would fill before it wrapped.
        const QString text =
            QStringLiteral("No local model server answers at http://127.0.0.1:8080. Set one up under AI cleanup.");
        ToolTipHelper::show(text, &item);
        QWidget *tip = nullptr;
        QTRY_VERIFY((tip = [] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget->inherits("QLabel") && widget->isVisible())
                    return widget;
            return static_cast<QWidget *>(nullptr);
        }()));
        const QFontMetrics metrics(tip->font());
        QVERIFY2(tip->width() < metrics.horizontalAdvance(text), qPrintable(QString::number(tip->width())));
        QVERIFY(tip->height() > 3 * metrics.height() / 2);
        QCOMPARE(qobject_cast<QLabel *>(tip)->text().split(QLatin1Char('\n')).join(QLatin1Char(' ')), text);
        ToolTipHelper::hide();
    }

    void showsOffWithoutItsParenthesis()
    {
        PanelRig rig;
        MenuPanelModel model(rig.sources());
        rig.settings.setTargetLanguageCode(QStringLiteral("off"));
        QCOMPARE(model.targetCurrent(), QStringLiteral("Off"));
        QCOMPARE(itemFor(model, QStringLiteral("off")).value(QStringLiteral("name")).toString(),
                 QStringLiteral("Off (keep source language)"));
    }

    void bannerFollowsReadiness_data()
    {
        QTest::addColumn<int>("mic");
        QTest::addColumn<bool>("ax");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("axRow");
        QTest::addColumn<bool>("wayland");
        const QString single = QStringLiteral("Orvinta isn't fully set up");
        QTest::newRow("all granted") << int(Mic::Authorized) << true << true << single << false << false;
        QTest::newRow("both missing") << int(Mic::Denied) << false << false
                                      << QStringLiteral("2 things need your attention") << true << false;
        QTest::newRow("accessibility missing") << int(Mic::Authorized) << false << false << single << true << false;
        QTest::newRow("mic never asked") << int(Mic::NotDetermined) << true << false << single << false << false;
        QTest::newRow("mic restricted") << int(Mic::Restricted) << true << false << single << false << false;
        QTest::newRow("wayland session") << int(Mic::Authorized) << true << false << single << false << true;
        QTest::newRow("wayland, accessibility missing")
            << int(Mic::Authorized) << false << false << QStringLiteral("2 things need your attention") << true << true;
    }
    void bannerFollowsReadiness()
    {
        QFETCH(int, mic);
        QFETCH(bool, ax);
        QFETCH(bool, ready);
        QFETCH(bool, wayland);
        PanelRig rig;
        rig.mic->value = Mic(mic);
        rig.ax->value = ax;
        rig.ax->wayland = wayland;
        rig.readiness->refresh();
        MenuPanelModel model(rig.sources());
        QCOMPARE(model.ready(), ready);
        if (!ready)
            QTEST(model.bannerTitle(), "title");
        QTEST(model.axRowVisible(), "axRow");
        QCOMPARE(model.sessionRowVisible(), wayland);
        QCOMPARE(model.sessionRowText(), QStringLiteral("Hotkeys and typing work only in X11 windows here."));
        QCOMPARE(model.sessionRowHint(),
                 QStringLiteral("An X11 session (“GNOME on Xorg” at login) makes it work everywhere."));
    }

    // The Accessibility row says what the display lacks and what helps, as
    // no desktop page can add an X extension.
    void bannerRowsOfferOnlyFixesThatHelp_data()
    {
        QTest::addColumn<bool>("lacksTyping");
        QTest::addColumn<bool>("lacksKeys");
        QTest::addColumn<bool>("micPage");
        QTest::addColumn<QString>("axText");
        QTest::addColumn<QString>("language");
        const QString helps = QStringLiteral(" A standard Xorg session offers what is missing.");
        QTest::newRow("no XTEST, a sound page")
            << true << false << true << QStringLiteral("This X server offers no synthetic typing (XTEST).") + helps
            << "en";
        QTest::newRow("no XInput 2, no sound page")
            << false << true << false << QStringLiteral("This X server offers no raw key events (XInput 2).") + helps
            << "en";
        QTest::newRow("neither") << true << true << false
                                 << QStringLiteral("This X server offers no synthetic typing (XTEST) or raw keys "
                                                   "(XInput 2).")
                                        + helps
                                 << "en";
        // Japanese sets sentences one after the other without a space.
        QTest::newRow("neither, in Japanese")
            << true << true << false
            << QStringLiteral("このXサーバーは合成入力（XTEST）にも生のキーイベント（XInput 2）にも対応していません。"
                              "標準のXorgセッションなら、足りない機能がそろっています。")
            << "ja";
    }
    void bannerRowsOfferOnlyFixesThatHelp()
    {
        QFETCH(bool, lacksTyping);
        QFETCH(bool, lacksKeys);
        QFETCH(bool, micPage);
        QFETCH(QString, language);
        QVERIFY(StringCatalog::install(language));
        const auto english = qScopeGuard([] { StringCatalog::install(); });
        PanelRig rig;
        rig.mic->value = Mic::Denied;
        rig.ax->value = false;
        rig.ax->lacking = {lacksTyping, lacksKeys};
        if (!micPage)
            rig.readinessLinks->missing << SystemSettingsLinks::microphonePrivacy;
        rig.readiness->refresh();
        MenuPanelModel model(rig.sources());
        QTEST(model.axRowText(), "axText");
    }

    void headerAndOrbFollowTheState_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("orb");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("idle") << State::Idle << QString() << "idle"
                              << "Orvinta"
                              << "Idle, ready to record" << QString();
        QTest::newRow("recording") << State::Recording << QString() << "recording"
                                   << "Listening…"
                                   << "Recording" << QString();
        QTest::newRow("transcribing") << State::Transcribing << QString() << "transcribing"
                                      << "Transcribing"
                                      << "Transcribing" << QString();
        QTest::newRow("error with message") << State::Error << "Microphone unavailable"
                                            << "error"
                                            << "Orvinta"
                                            << "Error"
                                            << "Microphone unavailable";
        QTest::newRow("error without") << State::Error << QString() << "error"
                                       << "Orvinta"
                                       << "Error"
                                       << "Something went wrong";
    }
    void headerAndOrbFollowTheState()
    {
        QFETCH(State, state);
        QFETCH(QString, message);
        QFETCH(QString, subtitle);
        PanelRig rig;
        MenuPanelModel model(rig.sources());
        QSignalSpy changed(&model, &MenuPanelModel::changed);
        if (state == State::Error && !message.isNull())
            rig.dictation.showError(message, 4.0);
        else
            rig.enter(state);
        QVERIFY(state == State::Idle || changed.count() > 0);
        QTEST(model.stateName(), "name");
        QTEST(model.title(), "title");
        QTEST(model.orbLabel(), "orb");
        if (!subtitle.isNull())
            QCOMPARE(model.subtitle(), subtitle);
        QVERIFY(!model.subtitle().isEmpty());
    }

    // The status under the header tells how the hotkey is used in each mode:
    // held and released, or pressed once to start and again to stop. The key
    // cap below it names the key alone, not repeating the verb.
    void statusFollowsTheHotkeyMode_data()
    {
        QTest::addColumn<bool>("tapToToggle");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("keyCap");
        QTest::newRow("hold, idle") << false << State::Idle << "Hold to dictate"
                                    << "Right Super";
        QTest::newRow("hold, recording") << false << State::Recording << "Release the hotkey to transcribe"
                                         << "Right Super";
        QTest::newRow("toggle, idle") << true << State::Idle << "Press to dictate"
                                      << "Right Super";
        QTest::newRow("toggle, recording") << true << State::Recording << "Press the hotkey again to transcribe"
                                           << "Right Super";
    }
    void statusFollowsTheHotkeyMode()
    {
        QFETCH(bool, tapToToggle);
        QFETCH(State, state);
        PanelRig rig;
        MenuPanelModel model(rig.sources());
        rig.enter(state);
        QSignalSpy changed(&model, &MenuPanelModel::changed);
        rig.settings.setHotkeyTapToToggle(tapToToggle);
        // A change of mode is announced, so the view reads the new text.
        QVERIFY(!tapToToggle || !changed.isEmpty());
        QTEST(model.subtitle(), "subtitle");
        QTEST(model.hotkeyName(), "keyCap");
    }

    void switchesWriteSettingsAndFollowThem()
    {
        PanelRig rig;
        MenuPanelModel model(rig.sources());
        QSignalSpy changed(&model, &MenuPanelModel::changed);

        model.toggleAiCleanup();
        QVERIFY(rig.settings.aiCleanupEnabled());
        QCOMPARE(model.cleanupLine(), MenuPanelModel::CleanupLine::Using);
        model.toggleAiCleanup();
        QVERIFY(!rig.settings.aiCleanupEnabled());
        QCOMPARE(model.cleanupLine(), MenuPanelModel::CleanupLine::None);

        model.selectTarget(QStringLiteral("de"));
        QCOMPARE(rig.settings.targetLanguageCode(), QStringLiteral("de"));
        // A disabled choice writes nothing.
        model.selectTarget(QStringLiteral("ja"));
        QCOMPARE(rig.settings.targetLanguageCode(), QStringLiteral("de"));

        // Changes made elsewhere (the settings window) reach the panel.
        changed.clear();
        rig.settings.setAiCleanupEnabled(true);
        rig.settings.setTargetLanguageCode(QStringLiteral("fr"));
        QVERIFY(changed.count() >= 2);
        QVERIFY(model.aiCleanupEnabled());
        QCOMPARE(model.targetCurrent(), QStringLiteral("French"));

        // Without the model the switch cannot change and the AI-off line shows.
        rig.ai.state = AIAvailabilityState::ModelNotReady;
        model.toggleAiCleanup();
        QVERIFY(rig.settings.aiCleanupEnabled());
        QCOMPARE(model.cleanupLine(), MenuPanelModel::CleanupLine::AiOff);
        // Its link leads to the app's own page for the local model, never
        // to a desktop page, which has none for it.
        QSignalSpy localModel(&model, &MenuPanelModel::localModelSettingsRequested);
        model.openLocalModelSettings();
        QCOMPARE(localModel.count(), 1);
        QCOMPARE(rig.readinessLinks->opened, QStringList());
    }

    void keyCapsKeepTheirSmallestSize_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSizeF>("smallest");
        QTest::newRow("sm empty") << "sm"
                                  << "" << QSizeF(30, 20);
        QTest::newRow("sm one glyph") << "sm"
                                      << "T" << QSizeF(30, 20);
        QTest::newRow("md empty") << "md"
                                  << "" << QSizeF(22, 22);
        QTest::newRow("md one glyph") << "md"
                                      << "T" << QSizeF(22, 22);
        QTest::newRow("lg empty") << "lg"
                                  << "" << QSizeF(44, 28);
        QTest::newRow("lg one glyph") << "lg"
                                      << "T" << QSizeF(44, 28);
    }
    void keyCapsKeepTheirSmallestSize()
    {
        QFETCH(QString, size);
        QFETCH(QString, text);
        QFETCH(QSizeF, smallest);
        QQmlEngine engine;
        QmlFoundation::configureEngine(engine);
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import Orvinta.Foundation\nKbdCap { text: \"%1\"; size: \"%2\" }").arg(text, size).toUtf8(),
            QUrl());
        std::unique_ptr<QObject> cap(component.create());
        QVERIFY2(cap, qPrintable(component.errorString()));
        auto *item = qobject_cast<QQuickItem *>(cap.get());
        QCOMPARE(QSizeF(item->implicitWidth(), item->implicitHeight()), smallest);
        // A long label widens the cap, never heightens it; a key's name is shown literally.
        item->setProperty("text", QStringLiteral("menu.settings Ctrl+Alt+Super+T"));
        QVERIFY(item->implicitWidth() > smallest.width());
        QCOMPARE(item->implicitHeight(), smallest.height());
    }

    void placesThePanel_data()
    {
        QTest::addColumn<QRect>("icon");
        QTest::addColumn<QPoint>("origin");
        // Icons in a top bar (y 0 to 23), the screen's available area below it.
        QTest::newRow("centred below") << QRect(600, 0, 24, 24) << QPoint(611 + 1 - 150, 28);
        QTest::newRow("right edge") << QRect(1260, 0, 20, 24) << QPoint(1280 - 300 - 4, 28);
        QTest::newRow("left edge") << QRect(0, 0, 20, 24) << QPoint(4, 28);
        // A bottom tray opens upward, 4 px above the icon.
        QTest::newRow("bottom tray") << QRect(600, 776, 24, 24) << QPoint(611 + 1 - 150, 776 - 4 - 400);
    }
    void placesThePanel()
    {
        QFETCH(QRect, icon);
        QFETCH(QPoint, origin);
        const QRect available(0, 0, 1280, 800);
        QCOMPARE(MenuPanelController::panelPosition(icon, QSize(300, 400), available), origin);
    }

    void keepsThePanelOnScreen()
    {
        // A panel taller than the room below clamps to the bottom margin; a
        // screen narrower than the panel keeps the left margin.
        QCOMPARE(MenuPanelController::panelPosition(QRect(100, 0, 24, 24), QSize(300, 790), QRect(0, 0, 800, 800)),
                 QPoint(4, 800 - 790 - 4));
        QCOMPARE(MenuPanelController::panelPosition(QRect(100, 0, 24, 24), QSize(300, 200), QRect(0, 0, 200, 800)).x(),
                 4);
    }

    void placesThePicker()
    {
        const QRect available(0, 0, 1280, 800);
        const QRect row(900, 100, 288, 30);
        // Room on the right: beside the panel, level with the row.
        QCOMPARE(MenuPanelController::pickerPosition(QRect(600, 28, 300, 400), row, QSize(260, 300), available),
                 QPoint(600 + 300 + 4, 100));
        // None on the right: to the left of the panel.
        QCOMPARE(MenuPanelController::pickerPosition(QRect(976, 28, 300, 400), row, QSize(260, 300), available),
                 QPoint(976 - 4 - 260, 100));
        // A row near the bottom keeps the picker on the screen.
        QCOMPARE(MenuPanelController::pickerPosition(QRect(0, 28, 300, 400), QRect(6, 700, 288, 30), QSize(260, 300),
                                                     available)
                     .y(),
                 800 - 300 - 4);
    }

    // The desktop's compositor, asked once, decides whether the panel has
    // round corners and fades in; without one it is square and shows at once.
    void panelBlendsOnlyWithACompositor_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("compositor") << true;
        QTest::newRow("none") << false;
    }
    void panelBlendsOnlyWithACompositor()
    {
        QFETCH(bool, running);
        PanelRig rig;
        FakeDesktopCompositor compositor;
        compositor.running = running;
        auto tray = rig.makeTray(nullptr, &compositor);
        tray->openPanel();
        QVERIFY(tray->isPanelOpen());
        QCOMPARE(tray->panelWindow()->rootObject()->property("radius").toReal(), running ? 10.0 : 0.0);
        QCOMPARE(tray->panelWindow()->opacity(), running ? 0.0 : 1.0);
        tray->closePanel();
        tray->openPanel();
        QCOMPARE(compositor.asks, 1);
    }

    void trayFollowsStateAndSetting()
    {
        PanelRig rig;
        auto tray = rig.makeTray();
        QCOMPARE(tray->trayIcon()->toolTip(), QStringLiteral("Orvinta"));
        const qint64 idleIcon = tray->trayIcon()->icon().cacheKey();
        rig.enter(State::Recording);
        QCOMPARE(tray->trayIcon()->toolTip(), QStringLiteral("Orvinta — Recording"));
        QVERIFY(tray->trayIcon()->icon().cacheKey() != idleIcon);
        QVERIFY(!tray->trayIcon()->icon().isNull());

        QVERIFY(tray->trayIcon()->isVisible());
        rig.settings.setShowMenuBarIcon(false);
        QVERIFY(!tray->trayIcon()->isVisible());
        // Hidden, it cannot be opened.
        tray->openPanel();
        QVERIFY(!tray->isPanelOpen());
        rig.settings.setShowMenuBarIcon(true);
        QVERIFY(tray->trayIcon()->isVisible());
    }

    void opensAndClosesLikeAMenu()
    {
        PanelRig rig;
        FakePopupDismissal *dismissal = nullptr;
        auto tray = rig.makeTray(&dismissal);
        bool settingsOpened = false;
        QObject::connect(tray.get(), &MenuPanelController::settingsRequested,
                         [&settingsOpened] { settingsOpened = true; });

        tray->openPanel();
        QVERIFY(tray->isPanelOpen());
        QVERIFY(dismissal->isWatching());
        QVERIFY(tray->panelWindow()->height() >= MenuPanelController::minimumPanelHeight);
        QCOMPARE(tray->panelWindow()->width(), MenuPanelController::panelWidth);

        // A click inside the panel leaves it open; one elsewhere closes it.
        emit dismissal->buttonPressed(tray->panelWindow()->geometry().center());
        QVERIFY(tray->isPanelOpen());
        emit dismissal->buttonPressed(tray->panelWindow()->geometry().bottomRight() + QPoint(20, 20));
        QVERIFY(!tray->isPanelOpen());
        QVERIFY(!dismissal->isWatching());

        tray->openPanel();
        emit dismissal->escapePressed();
        QVERIFY(!tray->isPanelOpen());

        // A dictation starting closes it.
        tray->openPanel();
        rig.enter(State::Recording);
        QVERIFY(!tray->isPanelOpen());
        rig.enter(State::Idle);

        // Settings closes the panel before the window opens.
        tray->openPanel();
        tray->model()->openSettings();
        QVERIFY(settingsOpened);
        QVERIFY(!tray->isPanelOpen());

        // So does the picker's footer, which opens the local model's page.
        int localModelOpened = 0;
        QObject::connect(tray.get(), &MenuPanelController::localModelSettingsRequested, [&] {
            QVERIFY(!tray->isPanelOpen() && !tray->isPickerOpen());
            ++localModelOpened;
        });
        tray->openPanel();
        tray->togglePicker(tray->panelWindow()->rootObject());
        QVERIFY(tray->isPickerOpen());
        tray->footerClicked();
        QCOMPARE(localModelOpened, 1);
        QVERIFY(!tray->isPickerOpen());
        QVERIFY(!tray->isPanelOpen());
    }

    // The panel's keys walk its rows in reading order, each ringed in turn:
    // Tab and Shift+Tab go round, the arrows stop at either end; Enter acts
    // on the row, and the shortcuts the rows show act from anywhere. Each
    // opening starts with no row; a closed panel ignores them.
    void keysWalkThePanelsRows()
    {
        PanelRig rig;
        FakePopupDismissal *dismissal = nullptr;
        auto tray = rig.makeTray(&dismissal);
        int settingsOpened = 0, updateChecks = 0;
        QObject::connect(tray.get(), &MenuPanelController::settingsRequested, [&settingsOpened] { ++settingsOpened; });
        QObject::connect(tray.get(), &MenuPanelController::checkForUpdatesRequested,
                         [&updateChecks] { ++updateChecks; });
        QSignalSpy quits(tray->model(), &MenuPanelModel::quitRequested);
        const auto press = [dismissal](QKeyCombination key) { emit dismissal->keyPressed(key); };
        const QKeyCombination backtab(Qt::ShiftModifier, Qt::Key_Backtab);

        tray->openPanel();
        QQuickWindow *panel = tray->panelWindow();
        QCOMPARE(keyedRow(panel), QString());
        const QStringList rows{qtTrId("menu.translateTo"), qtTrId("menu.aiCleanup.title"), qtTrId("menu.settings"),
                               qtTrId("menu.checkForUpdates"), qtTrId("menu.quit")};
        QStringList seen;
        for (int i = 0; i < rows.size() + 1; ++i) {
            press(Qt::Key_Down);
            seen << keyedRow(panel);
        }
        QCOMPARE(seen, rows + QStringList{rows.last()});
        for (int i = 0; i < rows.size(); ++i)
            press(Qt::Key_Up);
        QCOMPARE(keyedRow(panel), rows.first());
        press(backtab);
        QCOMPARE(keyedRow(panel), rows.last());
        press(Qt::Key_Tab);
        QCOMPARE(keyedRow(panel), rows.first());
        press(backtab);
        press(backtab);
        QCOMPARE(keyedRow(panel), qtTrId("menu.checkForUpdates"));
        press(Qt::Key_Return);
        QCOMPARE(updateChecks, 1);
        QVERIFY(tray->isPanelOpen());

        tray->closePanel();
        for (const QKeyCombination key :
             {QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::Key_Return),
              QKeyCombination(Qt::ControlModifier, Qt::Key_Comma), QKeyCombination(Qt::ControlModifier, Qt::Key_Q)})
            press(key);
        QCOMPARE(updateChecks, 1);
        QCOMPARE(settingsOpened, 0);
        QCOMPARE(quits.size(), 0);

        tray->openPanel();
        QCOMPARE(keyedRow(panel), QString());
        press(Qt::Key_Up);
        QCOMPARE(keyedRow(panel), rows.last());
        press(QKeyCombination(Qt::ControlModifier, Qt::Key_Q));
        QCOMPARE(quits.size(), 1);
        press(QKeyCombination(Qt::ControlModifier, Qt::Key_Comma));
        QCOMPARE(settingsOpened, 1);
        QVERIFY(!tray->isPanelOpen());
    }

    // While the picker is open the keys are its own; once it closes they
    // are the panel's again, on the row that opened it.
    void pickerTakesTheKeysWhileOpen()
    {
        PanelRig rig;
        FakePopupDismissal *dismissal = nullptr;
        auto tray = rig.makeTray(&dismissal);
        const auto press = [dismissal](QKeyCombination key) { emit dismissal->keyPressed(key); };
        tray->openPanel();
        press(Qt::Key_Down);
        QCOMPARE(keyedRow(tray->panelWindow()), qtTrId("menu.translateTo"));
        press(Qt::Key_Space);
        QVERIFY(tray->isPickerOpen());
        QCOMPARE(keyedRow(tray->pickerWindow()), QString());
        // Off, English, then the first language the local model reads.
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Down);
        const QString spanish = itemFor(*tray->model(), QStringLiteral("es")).value(QStringLiteral("name")).toString();
        QCOMPARE(keyedRow(tray->pickerWindow()), spanish);
        // The languages it does not read are passed over, down and up.
        const auto name = [&tray](const char *code) {
            return itemFor(*tray->model(), QLatin1String(code)).value(QStringLiteral("name")).toString();
        };
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Down);
        QCOMPARE(keyedRow(tray->pickerWindow()), name("zh"));
        press(Qt::Key_Up);
        QCOMPARE(keyedRow(tray->pickerWindow()), name("de"));
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QCOMPARE(keyedRow(tray->pickerWindow()), spanish);
        QCOMPARE(keyedRow(tray->panelWindow()), qtTrId("menu.translateTo"));
        press(Qt::Key_Enter);
        QCOMPARE(rig.settings.targetLanguageCode(), QStringLiteral("es"));
        QVERIFY(!tray->isPickerOpen());
        press(Qt::Key_Down);
        QCOMPARE(keyedRow(tray->panelWindow()), qtTrId("menu.aiCleanup.title"));
    }

    void pickerChoosesAndCloses()
    {
        PanelRig rig;
        FakePopupDismissal *dismissal = nullptr;
        auto tray = rig.makeTray(&dismissal);
        tray->openPanel();
        tray->togglePicker(tray->panelWindow()->rootObject());
        QVERIFY(tray->isPickerOpen());
        // The panel stays open while the picker takes clicks.
        emit dismissal->buttonPressed(tray->pickerWindow()->geometry().center());
        QVERIFY(tray->isPickerOpen());
        QVERIFY(tray->isPanelOpen());

        // A disabled choice keeps it open; an enabled one writes and closes.
        tray->choose(QStringLiteral("ja"));
        QVERIFY(tray->isPickerOpen());
        tray->choose(QStringLiteral("es"));
        QCOMPARE(rig.settings.targetLanguageCode(), QStringLiteral("es"));
        QVERIFY(!tray->isPickerOpen());
        QVERIFY(tray->isPanelOpen());

        // A press elsewhere in the panel closes the picker and leaves the
        // panel open; one on the row that opened it leaves closing to the
        // row's own click.
        auto *row = tray->panelWindow()->rootObject()->findChild<QQuickItem *>(QStringLiteral("targetRow"));
        QVERIFY(row);
        tray->togglePicker(row);
        QVERIFY(tray->isPickerOpen());
        const QRect rowRect(row->mapToGlobal(QPointF(0, 0)).toPoint(), row->size().toSize());
        emit dismissal->buttonPressed(rowRect.center());
        QVERIFY(tray->isPickerOpen());
        const QRect panelRect = tray->panelWindow()->geometry();
        for (const QPoint &elsewhere : {QPoint(rowRect.center().x(), rowRect.bottom() + 20),
                                        QPoint(rowRect.center().x(), panelRect.bottom() - 5)}) {
            QVERIFY(panelRect.contains(elsewhere) && !rowRect.contains(elsewhere));
            if (!tray->isPickerOpen())
                tray->togglePicker(row);
            QVERIFY(tray->isPickerOpen());
            emit dismissal->buttonPressed(elsewhere);
            QVERIFY(!tray->isPickerOpen());
            QVERIFY(tray->isPanelOpen());
        }

        // Escape closes the picker first, then the panel.
        tray->togglePicker(tray->panelWindow()->rootObject());
        emit dismissal->escapePressed();
        QVERIFY(!tray->isPickerOpen());
        QVERIFY(tray->isPanelOpen());
        emit dismissal->escapePressed();
        QVERIFY(!tray->isPanelOpen());
    }
};

QTEST_MAIN(MenuPanelTest)
#include "tst_menupanel.moc"
