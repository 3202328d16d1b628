/*
 * Qt Test suite for the settings window and the models behind it. Table-driven rows check how
 * RecorderKeys::onKeyPress turns an X keycode, modifier mask and Fn flag into an outcome and an
 * optional binding, and other cases check SettingsWindowModel's section switching. The rest drives
 * the live QML window built by a fresh SettingsRig in each test, which supplies the store,
 * settings, language model and window. Items are found by objectName through QuickItems. Each page
 * loads asynchronously into the "item" property of the object named "page", so tests wait on that
 * property before touching the page.
 */
#include "../hud/QuickItems.h"
#include "SettingsRig.h"
#include "TestSupport.h"

#include "settings/sections/AICleanupSectionModel.h"
#include "settings/sections/HotkeySectionModel.h"
#include "foundation/RecorderKeys.h"
#include "settings/SettingsWindowModel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <sys/stat.h>

using Key = HotkeyBinding::SpecialKey;
using Outcome = RecorderKeys::Outcome;

namespace {
// X keycodes (evdev + 8) and X modifier bits as Xvfb's default map has them.
constexpr quint32 xK = 45, xEscape = 9, xSpace = 65, xAltL = 64, xAltR = 108, xSuperR = 134, xCaps = 66, xMenu = 135;
// lock is the Caps Lock bit and numLock the NumLock bit; the rows below show NumLock never changes
// an outcome, while lock turns a bare Escape from Disarm into Refuse.
constexpr quint32 shift = 0x01, lock = 0x02, control = 0x04, alt = 0x08, numLock = 0x10;
} // namespace

// Each slot builds its own SettingsRig, so no window, settings file or model state carries from
// one test into the next.
class SettingsWindowTest : public QObject
{
    Q_OBJECT

    // The AI cleanup page of the rig's window, once it has loaded.
    static QQuickItem *aiPage(SettingsRig &rig)
    {
        // Selecting the section first starts the page load; the lookup and wait below depend on
        // that order.
        rig.window->showSection(SettingsSectionID::Ai);
        auto *holder = rig.window->window()->findChild<QObject *>(QStringLiteral("page"));
        // Returns null when the holder is missing or no page item appears within qWaitFor's
        // default timeout, so callers must check with QVERIFY.
        if (!holder || !QTest::qWaitFor([holder] { return holder->property("item").value<QQuickItem *>(); }))
            return nullptr;
        return holder->property("item").value<QQuickItem *>();
    }
    static QQuickItem *entry(QQuickItem *page, const char *field)
    {
        // A field is a named wrapper whose editable text child is named "input"; both lookups go
        // by objectName.
        return QuickItems::byName(QuickItems::byName(page, QString::fromLatin1(field)), QStringLiteral("input"));
    }

private slots:
    // Columns are keycode, X modifier state, Fn flag, expected outcome and expected binding, which
    // is nullopt whenever nothing is captured. For example, Ctrl+Alt+K passes state 0x04 | 0x08 =
    // 0x0C and must be captured as a chord.
    void recorderKeys_data()
    {
        QTest::addColumn<quint32>("keycode");
        QTest::addColumn<quint32>("state");
        QTest::addColumn<bool>("isFn");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<std::optional<HotkeyBinding>>("binding");
        const std::optional<HotkeyBinding> none;
        QTest::newRow("Ctrl+Alt+K") << xK << (control | alt) << false << Outcome::Capture
                                    << std::optional(HotkeyBinding::chord(0xC0000, 40));
        QTest::newRow("Shift+K") << xK << shift << false << Outcome::Capture
                                 << std::optional(HotkeyBinding::chord(0x20000, 40));
        // A plain key is refused, and NumLock alone does not make it a chord.
        QTest::newRow("K alone") << xK << 0u << false << Outcome::Refuse << none;
        QTest::newRow("K with NumLock") << xK << numLock << false << Outcome::Refuse << none;
        QTest::newRow("Escape") << xEscape << 0u << false << Outcome::Disarm << none;
        QTest::newRow("Escape with NumLock") << xEscape << numLock << false << Outcome::Disarm << none;
        // Caps Lock counts as a modifier for Escape, so Escape stops disarming and is refused,
        // while Ctrl+Escape is captured as a chord.
        QTest::newRow("Escape with Caps Lock on") << xEscape << lock << false << Outcome::Refuse << none;
        QTest::newRow("Ctrl+Escape") << xEscape << control << false << Outcome::Capture
                                     << std::optional(HotkeyBinding::chord(0x40000, 53));
        QTest::newRow("Ctrl+Alt+Space with NumLock") << xSpace << (control | alt | numLock) << false << Outcome::Capture
                                                     << std::optional(HotkeyBinding::chord(0xC0000, 49));
        // Right Alt becomes a hold binding, with NumLock or without it, but not with Shift held;
        // left Alt is never taken.
        QTest::newRow("right Alt alone") << xAltR << 0u << false << Outcome::Capture
                                         << std::optional(HotkeyBinding::holdSpecial(Key::RightOption));
        QTest::newRow("right Alt with NumLock") << xAltR << numLock << false << Outcome::Capture
                                                << std::optional(HotkeyBinding::holdSpecial(Key::RightOption));
        QTest::newRow("right Alt with Shift") << xAltR << shift << false << Outcome::Ignore << none;
        QTest::newRow("left Alt alone") << xAltL << 0u << false << Outcome::Ignore << none;
        QTest::newRow("right Super alone") << xSuperR << 0u << false << Outcome::Capture
                                           << std::optional(HotkeyBinding::holdSpecial(Key::RightCommand));
        // Caps Lock is captured only on the press that turns it on, when the lock bit is still
        // clear; with the bit already set the press is ignored.
        QTest::newRow("Caps Lock turning on")
            << xCaps << 0u << false << Outcome::Capture << std::optional(HotkeyBinding::holdSpecial(Key::CapsLock));
        QTest::newRow("Caps Lock turning off") << xCaps << lock << false << Outcome::Ignore << none;
        // Fn arrives through the flag with keycode 0, and is captured only with no modifier held.
        QTest::newRow("Fn alone") << 0u << 0u << true << Outcome::Capture
                                  << std::optional(HotkeyBinding::holdSpecial(Key::Fn));
        QTest::newRow("Fn with Ctrl") << 0u << control << true << Outcome::Ignore << none;
        QTest::newRow("Ctrl+key with no stored code") << xMenu << control << false << Outcome::Refuse << none;
    }
    void recorderKeys()
    {
        QFETCH(quint32, keycode);
        QFETCH(quint32, state);
        QFETCH(bool, isFn);
        QFETCH(Outcome, outcome);
        QFETCH(std::optional<HotkeyBinding>, binding);
        // Both the outcome and the binding are compared, so every Refuse, Ignore and Disarm row
        // also proves that no binding comes back.
        const RecorderKeys::Decision decision = RecorderKeys::onKeyPress(keycode, state, isFn);
        QCOMPARE(decision.outcome, outcome);
        QCOMPARE(decision.binding, binding);
    }

    void sectionSwitching()
    {
        SettingsRig rig;
        SettingsWindowModel model(*rig.store);
        QCOMPARE(model.selection(), SettingsSectionID::General);
        QSignalSpy changed(&model, &SettingsWindowModel::selectionChanged);
        // Only a QVariant holding a SettingsSectionID moves the selection.
        model.switchToSection(QVariant::fromValue(SettingsSectionID::Privacy));
        QCOMPARE(model.selection(), SettingsSectionID::Privacy);
        // Choosing the current section again, a string, an empty variant or a bare int all leave
        // the selection alone, so selectionChanged fires exactly once.
        model.switchToSection(QVariant::fromValue(SettingsSectionID::Privacy));
        model.switchToSection(QStringLiteral("general"));
        model.switchToSection(QVariant());
        model.switchToSection(3);
        QCOMPARE(model.selection(), SettingsSectionID::Privacy);
        QCOMPARE(changed.count(), 1);

        QStringList titles;
        for (const QVariant &section : model.sections())
            titles << section.toMap().value("title").toString();
        // Titles come back in sidebar order, which everyPageLoads relies on when it selects by
        // index.
        QCOMPARE(titles, (QStringList{"General", "Hotkey", "Language", "AI cleanup", "Privacy"}));
        QCOMPARE(SettingsSectionInfo::fromRaw(QStringLiteral("ai")), std::optional(SettingsSectionID::Ai));
        // fromRaw matches case-sensitively: "ai" parses but "AI" does not.
        QCOMPARE(SettingsSectionInfo::fromRaw(QStringLiteral("AI")), std::nullopt);
    }

    // Every page loads and draws from its model, the sidebar switches pages,
    // and only the selected page exists.
    void everyPageLoads()
    {
        SettingsRig rig;
        rig.window->show();
        QQuickWindow *window = rig.window->window();
        QVERIFY(window);
        // A plain top-level window, not a dialog or tool window, at a fixed starting size.
        QCOMPARE(window->flags() & Qt::WindowType_Mask, Qt::Window);
        QCOMPARE(window->size(), QSize(720, 520));
        auto *page = window->findChild<QObject *>(QStringLiteral("page"));
        QVERIFY(page);
        const char *roots[] = {"GeneralSection", "HotkeySection", "LanguageSection", "AICleanupSection",
                               "PrivacySection"};
        for (int i = 0; i < 5; ++i) {
            // Selecting by index 0 to 4 follows the roots array order; each page must replace the
            // held item before its checks run.
            rig.window->windowModel()->select(i);
            QTRY_VERIFY(page->property("item").value<QObject *>());
            auto *item = page->property("item").value<QQuickItem *>();
            // QML component instances report class names that start with the type name plus a
            // generated suffix, hence startsWith rather than equality.
            QVERIFY2(QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(roots[i])),
                     item->metaObject()->className());
            // A height above 100 shows the page laid out content rather than loading empty.
            QVERIFY(item->height() > 100);
        }
        // Asked again, the window is raised, not doubled.
        rig.window->showSection(SettingsSectionID::Hotkey);
        // Showing a section while the window is open reuses the same QQuickWindow.
        QCOMPARE(rig.window->window(), window);
        QCOMPARE(rig.window->windowModel()->selection(), SettingsSectionID::Hotkey);
    }

    // The local model's settings live on the AI cleanup page itself: whatever
    // the state, the page offers no "Open Settings" that would open nothing,
    // and it shows the server in use, what it answers and how to start one.
    void aiPageShowsTheServerAndNoDeadLink_data()
    {
        QTest::addColumn<AIAvailabilityState>("state");
        // One row per availability state, so the checks below hold whether or not a server
        // answers.
        QTest::newRow("no server") << AIAvailabilityState::IntelligenceOff;
        QTest::newRow("model missing") << AIAvailabilityState::ModelNotReady;
        QTest::newRow("ready") << AIAvailabilityState::Available;
    }
    void aiPageShowsTheServerAndNoDeadLink()
    {
        QFETCH(AIAvailabilityState, state);
        SettingsRig rig;
        rig.setAiState(state);
        rig.window->showSection(SettingsSectionID::Ai);
        auto *page = rig.window->window()->findChild<QObject *>(QStringLiteral("page"));
        QVERIFY(page);
        QTRY_VERIFY(page->property("item").value<QQuickItem *>());
        auto *item = page->property("item").value<QQuickItem *>();
        QList<QQuickItem *> textItems;
        // Only visible QQuickText items count, so hidden alternatives on the page cannot satisfy
        // or fail the checks.
        QuickItems::collectVisible(item, "QQuickText", textItems);
        QStringList texts;
        for (QQuickItem *text : std::as_const(textItems))
            texts << text->property("text").toString();
        QVERIFY2(!texts.contains(QStringLiteral("Open Settings")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(!texts.join(QLatin1Char(' ')).contains(QStringLiteral("in Settings")));
        // The server status line on the page is the model's serverStateText, whatever the state.
        QVERIFY(texts.contains(rig.window->ai()->serverStateText()));
        QVERIFY(texts.contains(QStringLiteral("To start one: llama-server -m model.gguf --port 8080, or Ollama.")));
        QQuickItem *address =
            QuickItems::byName(QuickItems::byName(item, QStringLiteral("serverAddressField")), QStringLiteral("input"));
        QVERIFY(address);
        // The address field starts out showing the URL stored in the rig's language model config.
        QCOMPARE(address->property("text").toString(), QStringLiteral("http://127.0.0.1:9"));

        // Typed and applied from the page: refused with its reason shown.
        address->setProperty("text", QStringLiteral("http://192.168.1.5:8080"));
        QQuickItem *apply = QuickItems::byName(item, QStringLiteral("serverApply"));
        QVERIFY(apply);
        // Emitting the button's clicked signal runs the same handler a mouse click would, without
        // any input events.
        QMetaObject::invokeMethod(apply, "clicked");
        QQuickItem *error = QuickItems::byName(item, QStringLiteral("serverError"));
        QTRY_VERIFY(error->isVisible());
        QCOMPARE(error->property("text").toString(), rig.window->ai()->serverError());
        // A refused address never reaches the language model config; the stored URL stays.
        QCOMPARE(rig.languageModel->config().url, QUrl(QStringLiteral("http://127.0.0.1:9")));
    }

    // An address or model name typed but not applied stays through every
    // other change of the page; taken, both entries show what is stored.
    void typedServerStaysThroughOtherChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("tone") << "tone";
        QTest::newRow("cleanup switch") << "switch";
        QTest::newRow("server state") << "state";
        QTest::newRow("refusal") << "refusal";
    }
    void typedServerStaysThroughOtherChanges()
    {
        QFETCH(QString, change);
        // Any QML warning raised while the page rebinds fails this test.
        QuickItems::failOnQmlWarnings();
        SettingsRig rig;
        AICleanupSectionModel &ai = *rig.window->ai();
        QQuickItem *page = aiPage(rig);
        QVERIFY(page);
        QQuickItem *address = entry(page, "serverAddressField");
        QQuickItem *model = entry(page, "serverModelField");
        QVERIFY(address && model);
        ai.chooseTone(2); // a tone, so the switch takes a click
        QVERIFY(ai.switchEnabled());
        address->setProperty("text", QStringLiteral("localhost:8093"));
        model->setProperty("text", QStringLiteral("qwen"));

        // Each branch changes something the page binds to, a change that could reset the typed
        // text if the fields were bound straight to the stored values.
        if (change == "tone")
            ai.chooseTone(3);
        else if (change == "switch")
            ai.setCleanupEnabled(!ai.cleanupEnabled());
        else if (change == "state")
            rig.setAiState(AIAvailabilityState::ModelNotReady);
        else
            QVERIFY(!ai.applyServer(QStringLiteral("http://10.1.1.1"), QString()));
        // Lets pending QML binding updates run before the fields are read.
        QCoreApplication::processEvents();
        QCOMPARE(address->property("text").toString(), QStringLiteral("localhost:8093"));
        QCOMPARE(model->property("text").toString(), QStringLiteral("qwen"));
        QCOMPARE(rig.languageModel->config().url, QUrl(QStringLiteral("http://127.0.0.1:9")));

        QQuickItem *apply = QuickItems::byName(page, QStringLiteral("serverApply"));
        QVERIFY(apply);
        QMetaObject::invokeMethod(apply, "clicked");
        // Applying from the page stores the typed address with an http scheme added.
        QCOMPARE(rig.languageModel->config().url, QUrl(QStringLiteral("http://localhost:8093")));
        // The field then shows the stored, normalised form; QTRY allows for the update arriving
        // after the click.
        QTRY_COMPARE(address->property("text").toString(), QStringLiteral("http://localhost:8093"));
        QCOMPARE(model->property("text").toString(), QStringLiteral("qwen"));
    }

    // Each refusal of an address does what the first did: the reason shows,
    // the typed address stays to be corrected, the server in use stays.
    void refusalRepeatedIsAlike()
    {
        QuickItems::failOnQmlWarnings();
        SettingsRig rig;
        QQuickItem *page = aiPage(rig);
        QVERIFY(page);
        QQuickItem *address = entry(page, "serverAddressField");
        QQuickItem *apply = QuickItems::byName(page, QStringLiteral("serverApply"));
        QQuickItem *error = QuickItems::byName(page, QStringLiteral("serverError"));
        QVERIFY(address && apply && error);
        const QString reason =
            QStringLiteral("Only an address on this computer can be used, like http://127.0.0.1:8080.");
        // The same address twice checks that a repeat refusal behaves like the first, and the bare
        // host name checks another kind of address that is also refused.
        for (const QString &typed : {QStringLiteral("http://192.168.1.5:8080"),
                                     QStringLiteral("http://192.168.1.5:8080"), QStringLiteral("example.com")}) {
            address->setProperty("text", typed);
            QMetaObject::invokeMethod(apply, "clicked");
            QCoreApplication::processEvents();
            QVERIFY2(error->isVisible(), qPrintable(typed));
            QCOMPARE(error->property("text").toString(), reason);
            QCOMPARE(address->property("text").toString(), typed);
            QCOMPARE(rig.languageModel->config().url, QUrl(QStringLiteral("http://127.0.0.1:9")));
        }
        // Enter in the entry is the same as the button.
        QMetaObject::invokeMethod(address, "accepted");
        QCoreApplication::processEvents();
        QCOMPARE(address->property("text").toString(), QStringLiteral("example.com"));
        QVERIFY(error->isVisible());
    }

    // While the settings cannot be saved, the window says so, and where,
    // above every page; once a change is saved again, the notice goes.
    void cannotSaveIsShown_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("settings file is a folder") << false;
        QTest::newRow("settings file is a FIFO") << true;
    }
    void cannotSaveIsShown()
    {
        QFETCH(bool, fifo);
        QuickItems::failOnQmlWarnings();
        // The rig calls this with the settings file path before it starts. A folder or a FIFO at
        // that path makes saving fail, and each case is one data row.
        SettingsRig rig([fifo](const QString &path) {
            if (fifo)
                ::mkfifo(QFile::encodeName(path).constData(), 0600);
            else
                QDir().mkpath(path);
        });
        rig.window->show();
        QQuickItem *notice = QuickItems::byName(rig.window->window()->contentItem(), QStringLiteral("saveWarning"));
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        QList<QQuickItem *> texts;
        QuickItems::collectVisible(notice, "QQuickText", texts);
        // Exactly one visible text in the notice, naming the settings path.
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.first()->property("text").toString(),
                 QStringLiteral("Settings can't be saved to %1. Changes last only until Orvinta quits.")
                     .arg(rig.settingsPath()));
        // Whole, not cut: the path wraps where it must.
        QVERIFY(!texts.first()->property("truncated").toBool());
        // The text is not truncated and fits inside the notice, so a long path wraps rather than
        // being cut.
        QVERIFY(texts.first()->height() <= notice->height());
        // The page starts below it, on every page.
        auto *scroll = rig.window->window()->contentItem()->findChild<QQuickItem *>(QStringLiteral("pageScroll"));
        // The page scroll area starts at the notice's bottom edge.
        QCOMPARE(scroll->y(), notice->height());
        rig.window->showSection(SettingsSectionID::Privacy);
        QVERIFY(notice->isVisible());

        // Clears whatever blocks the path so the next save can succeed.
        if (fifo)
            QVERIFY(QFile::remove(rig.settingsPath()));
        else
            QVERIFY(QDir(rig.settingsPath()).removeRecursively());
        // Any settings change triggers a save; once it succeeds, the notice hides, the page moves
        // back to the top, and a regular file exists at the path.
        rig.settings->setHasOnboarded(true);
        QTRY_VERIFY(!notice->isVisible());
        QCOMPARE(scroll->y(), 0.0);
        QVERIFY(QFileInfo(rig.settingsPath()).isFile());
    }

    // The Fn warning says what holds on this desktop: the keyboard reports
    // Fn or it does not. No keyboard settings page (GNOME's, KDE's) has a
    // switch for that, so none is named or linked.
    void fnWarningSendsToNoDesktopPage()
    {
        SettingsRig rig;
        // Binding Fn before the Hotkey page opens makes the Fn preset row the current one, so its
        // warning is visible.
        rig.settings->setHotkeyBinding(HotkeyBinding::holdSpecial(HotkeyBinding::SpecialKey::Fn));
        rig.window->showSection(SettingsSectionID::Hotkey);
        auto *holder = rig.window->window()->findChild<QObject *>(QStringLiteral("page"));
        QTRY_VERIFY(holder->property("item").value<QQuickItem *>());
        auto *item = holder->property("item").value<QQuickItem *>();
        // Every preset row has the warning; the Fn row's shows.
        QList<QQuickItem *> texts;
        QuickItems::collectVisible(item, "QQuickText", texts);
        bool warning = false;
        for (QQuickItem *text : std::as_const(texts)) {
            const QString shown = text->property("text").toString();
            // Only the warning's opening words are matched, so the rest of its text may change.
            warning = warning || shown.startsWith(QLatin1String("Most PC keyboards"));
            // No visible text may send the user to a settings page elsewhere, whether as a menu
            // path with an arrow or by naming a keyboard or input source page.
            for (const char *elsewhere : {"Settings \u2192", "Keyboard Settings", "input source"})
                QVERIFY2(!shown.contains(QString::fromUtf8(elsewhere)), qPrintable(shown));
        }
        QVERIFY(warning);
    }

    void closingStopsRecordingAndGivesHotkeysBack()
    {
        SettingsRig rig;
        rig.window->showSection(SettingsSectionID::Hotkey);
        // Recording is turned on directly on the section model, without going through the page.
        rig.window->hotkey()->setRecording(true);
        rig.window->window()->close();
        // Closing the window stops recording right away, before the window itself is gone.
        QVERIFY(!rig.window->hotkey()->recording());
        // The window goes away after close, possibly deferred, hence the wait.
        QTRY_VERIFY(!rig.window->window());
        // A new window starts on General.
        rig.window->show();
        // A window reopened after a close starts on General, not the section shown before.
        QCOMPARE(rig.window->windowModel()->selection(), SettingsSectionID::General);
    }
};

ORVINTA_TEST_MAIN(SettingsWindowTest)
#include "tst_settingswindow.moc"
