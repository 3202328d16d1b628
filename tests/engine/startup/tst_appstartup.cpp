#include "DictationRig.h"
#include "KeyboardFn.h"

#include "engine/startup/ActivationPolicy.h"
#include "engine/startup/AppStartup.h"
#include "engine/hotkeys/HotkeyManager.h"
#include "engine/hotkeys/TranslateToggleHotkey.h"
#include "platform/fake/FakeLoginItem.h"
#include "platform/fake/FakeWindowTaskBar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using Kind = DictationHUDState::Kind;
using PermissionKind = DictationHUDState::PermissionKind;
using Policy = ActivationPolicy::Policy;
using MicStatus = MicrophoneAccess::Status;

namespace {

// Start-up over the dictation engine's fakes; every step that is another
// object's work only says that it ran, and with which activation policy.
struct StartupRig : DictationRig {
    FakeLoginItem login;
    FakeWindowTaskBar taskBar;
    ActivationPolicy policy{taskBar};
    QStringList steps;
    std::unique_ptr<AppStartup> startup;

    // `own`: settings of the test's own in place of the rig's.
    explicit StartupRig(AppSettings *own = nullptr)
    {
        // The parts wrote the model after the store first looked.
        models.refreshReadiness();
        startup = std::make_unique<AppStartup>(
            AppStartup::Services{own ? *own : settings, *delegate, *readiness, dictation, policy, login, models,
                                 [this](const QString &line) {
                                     if (delegate->hotkey()->hasTap() && delegate->translateToggle()->hasTap())
                                         step(QStringLiteral("hotkeys"));
                                     steps << line;
                                 }});
        AppStartup *s = startup.get();
        QObject::connect(s, &AppStartup::workingDirectoryNeeded, [this] { step(QStringLiteral("directory")); });
        QObject::connect(s, &AppStartup::trayNeeded, [this] { step(QStringLiteral("tray")); });
        QObject::connect(s, &AppStartup::updaterNeeded, [this] { step(QStringLiteral("updater")); });
        QObject::connect(s, &AppStartup::onboardingNeeded, [this] { step(QStringLiteral("onboarding")); });
        QObject::connect(s, &AppStartup::warmUpNeeded, [this] { step(QStringLiteral("warmup")); });
    }

    // The speech model is gone before start-up reads it.
    void removeModel()
    {
        QFile::remove(models.modelMainPath());
        models.refreshReadiness();
    }

    void step(const QString &name)
    {
        if (login.changes && !steps.contains(QStringLiteral("login")))
            steps << QStringLiteral("login");
        steps << name;
        if (name == QLatin1String("onboarding"))
            steps << (policy.policy() == Policy::Regular ? QStringLiteral("regular") : QStringLiteral("accessory"));
    }

    // Runs start-up, then lets the subscriptions deliver once.
    bool start()
    {
        QSignalSpy subscribed(startup.get(), &AppStartup::subscribed);
        startup->run();
        return subscribed.wait(2000);
    }

    // The readiness monitor reads the permissions again.
    void permissions(bool mic, bool ax)
    {
        readinessMic->value = mic ? MicStatus::Authorized : MicStatus::Denied;
        readinessAx->value = ax;
        readiness->refresh();
        QCoreApplication::processEvents();
    }

    Kind hudKind() const { return dictation.hud().kind(); }
};

} // namespace

class AppStartupTest : public QObject
{
    Q_OBJECT

private slots:
    void stepsRunInOrder()
    {
        StartupRig rig;
        QSignalSpy subscribed(rig.startup.get(), &AppStartup::subscribed);
        rig.startup->run();
        const QStringList expected = {"directory",  "login",   "tray",    "updater",
                                      "onboarding", "regular", "hotkeys", AppStartup::startLine,
                                      "warmup"};
        QCOMPARE(rig.steps, expected);
        // The subscriptions deliver after start-up has returned.
        QCOMPARE(subscribed.count(), 0);
        QVERIFY(subscribed.wait(2000));
        // A second call starts nothing again.
        rig.startup->run();
        QCOMPARE(rig.steps.size(), expected.size());
    }

    // Launch at login is switched on once per user, whatever came of it,
    // unless the user's own entry already says off; at every later start an
    // entry that is on is written again where it names another executable
    // (the login item decides), and one switched off or hidden is left alone.
    void launchAtLoginDefault_data()
    {
        QTest::addColumn<bool>("applied");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<bool>("switchedOff");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("changes");
        QTest::addColumn<bool>("enabledAfter");
        QTest::newRow("first start") << false << false << false << false << 1 << true;
        QTest::newRow("first start, registering fails") << false << false << false << true << 1 << false;
        QTest::newRow("first start, already registered") << false << true << false << false << 0 << true;
        QTest::newRow("first start, the user's entry is off") << false << false << true << false << 0 << false;
        QTest::newRow("later start, user switched it off") << true << false << true << false << 0 << false;
        QTest::newRow("later start, still on: refreshed") << true << true << false << false << 1 << true;
        QTest::newRow("later start, refreshing fails") << true << true << false << true << 1 << true;
    }
    void launchAtLoginDefault()
    {
        QFETCH(bool, applied);
        QFETCH(bool, registered);
        QFETCH(bool, switchedOff);
        QFETCH(bool, fails);
        QFETCH(int, changes);
        QFETCH(bool, enabledAfter);
        StartupRig rig;
        if (applied)
            rig.settings.setLaunchAtLoginDefaultApplied(true);
        rig.login.enabled = registered;
        rig.login.switchedOff = switchedOff;
        if (fails)
            rig.login.failure = QStringLiteral("no autostart folder");
        QVERIFY(rig.start());
        QCOMPARE(rig.login.changes, changes);
        QCOMPARE(rig.login.enabled, enabledAfter);
        QVERIFY(rig.settings.launchAtLoginDefaultApplied());
        // The stored flag keeps a later start from trying again.
        SettingsStore reread(rig.store.filePath());
        QVERIFY(reread.boolValue(QStringLiteral("launchAtLoginDefaultApplied")));
    }

    // The guide opens for a user who has not finished it or has no model;
    // only one who has not onboarded keeps a task-bar entry.
    void onboardingDecision_data()
    {
        QTest::addColumn<bool>("onboarded");
        QTest::addColumn<bool>("model");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<Policy>("policyAfter");
        QTest::newRow("new user") << false << false << true << Policy::Regular;
        QTest::newRow("new user, model present") << false << true << true << Policy::Regular;
        QTest::newRow("onboarded, model removed") << true << false << true << Policy::Accessory;
        QTest::newRow("onboarded, model present") << true << true << false << Policy::Accessory;
    }
    void onboardingDecision()
    {
        QFETCH(bool, onboarded);
        QFETCH(bool, model);
        QFETCH(bool, opens);
        QFETCH(Policy, policyAfter);
        StartupRig rig;
        rig.settings.setHasOnboarded(onboarded);
        if (!model)
            rig.removeModel();
        QVERIFY(rig.start());
        QCOMPARE(rig.steps.contains(QStringLiteral("onboarding")), opens);
        if (opens)
            QCOMPARE(rig.steps.at(rig.steps.indexOf(QStringLiteral("onboarding")) + 1), QStringLiteral("regular"));
        QCOMPARE(rig.policy.policy(), policyAfter);
        // Finishing the guide ends the task-bar entry.
        rig.settings.setHasOnboarded(true);
        QCOMPARE(rig.policy.policy(), Policy::Accessory);
    }

    // The desktop refuses global keys at start (no usable display yet): both
    // taps are installed once it allows them, without a restart, and once only.
    void tapsInstalledWhenTheDesktopAllowsThem()
    {
        StartupRig rig;
        rig.settings.setHasOnboarded(true);
        rig.hotkeySource->openSucceeds = false;
        rig.toggleSource->openSucceeds = false;
        rig.permissions(true, false);
        QVERIFY(rig.start());
        QVERIFY(!rig.delegate->hotkey()->hasTap());
        QVERIFY(!rig.delegate->translateToggle()->hasTap());

        rig.hotkeySource->openSucceeds = true;
        rig.toggleSource->openSucceeds = true;
        rig.permissions(true, true);
        QVERIFY(rig.delegate->hotkey()->hasTap());
        QVERIFY(rig.delegate->translateToggle()->hasTap());
        QVERIFY(rig.hotkeySource->current().has_value());
        const int opens = rig.hotkeySource->openCalls + rig.toggleSource->openCalls;

        // Taken away and granted again: the installed taps stay as they are.
        rig.permissions(true, false);
        rig.permissions(true, true);
        QCOMPARE(rig.hotkeySource->openCalls + rig.toggleSource->openCalls, opens);
    }

    // Both shortcuts follow the settings, and the dictation hotkey's events
    // reach the press, as hold or as tap-to-toggle.
    void hotkeysFollowTheSettings()
    {
        StartupRig rig;
        rig.settings.setHasOnboarded(true);
        QVERIFY(rig.start());
        const HotkeyBinding chord = HotkeyBinding::chord(0x100000 | 0x80000, 17);
        rig.settings.setHotkeyBinding(chord);
        QCOMPARE(rig.hotkeySource->current()->keyCode, quint16(17));
        rig.settings.setTranslateToggleBinding(HotkeyBinding::chord(0x40000 | 0x80000, 2));
        QCOMPARE(rig.toggleSource->current()->keyCode, quint16(2));

        // Hold: the press waits for the hold delay, and a release within it
        // records nothing.
        const qint64 holdMs = qint64(DictationRecording::holdToRecordDelay * 1000);
        emit rig.hotkeySource->chordKeyDown(17, 0x100000 | 0x80000, false);
        QTRY_VERIFY(rig.clock.pauses.contains(holdMs));
        emit rig.hotkeySource->chordKeyUp(17, 0);
        QCoreApplication::processEvents();
        rig.clock.advanceBy(holdMs);
        QCOMPARE(rig.mic->starts(), 0);
        QCOMPARE(rig.menuBar->state(), DictationState::State::Idle);

        // Tap-to-toggle: a press records at once, the release does nothing,
        // the next press stops.
        rig.settings.setHotkeyTapToToggle(true);
        emit rig.hotkeySource->chordKeyDown(17, 0x100000 | 0x80000, false);
        QTRY_COMPARE(rig.menuBar->state(), DictationState::State::Recording);
        emit rig.hotkeySource->chordKeyUp(17, 0);
        QCoreApplication::processEvents();
        QCOMPARE(rig.menuBar->state(), DictationState::State::Recording);
        QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
        emit rig.hotkeySource->chordKeyDown(17, 0x100000 | 0x80000, false);
        QVERIFY(ended.count() > 0 || ended.wait(5000));
    }

    // The proactive card by its three inputs, as evaluated after start-up.
    void permissionCard_data()
    {
        QTest::addColumn<bool>("onboarded");
        QTest::addColumn<bool>("mic");
        QTest::addColumn<bool>("ax");
        QTest::addColumn<bool>("dismissed");
        QTest::addColumn<int>("card"); // -1 none, else PermissionKind
        QTest::addColumn<bool>("dismissedAfter");
        const int none = -1, ax = int(PermissionKind::Accessibility), mic = int(PermissionKind::Microphone);
        QTest::newRow("all granted") << true << true << true << false << none << false;
        QTest::newRow("all granted clears the flag") << true << true << true << true << none << false;
        QTest::newRow("accessibility missing") << true << true << false << false << ax << false;
        QTest::newRow("both missing asks for accessibility") << true << false << false << false << ax << false;
        QTest::newRow("microphone missing") << true << false << true << false << mic << false;
        QTest::newRow("dismissed stays away") << true << false << true << true << none << true;
        QTest::newRow("dismissed, accessibility missing") << true << true << false << true << none << true;
        QTest::newRow("not onboarded") << false << false << false << false << none << false;
    }
    void permissionCard()
    {
        QFETCH(bool, onboarded);
        QFETCH(bool, mic);
        QFETCH(bool, ax);
        QFETCH(bool, dismissed);
        QFETCH(int, card);
        QFETCH(bool, dismissedAfter);
        StartupRig rig;
        rig.settings.setHasOnboarded(onboarded);
        rig.permissions(mic, ax);
        rig.delegate->setProactivePermissionHUDDismissed(dismissed);
        QVERIFY(rig.start());
        if (card < 0) {
            QVERIFY(rig.hudKind() != Kind::PermissionRequired);
        } else {
            QCOMPARE(rig.hudKind(), Kind::PermissionRequired);
            QCOMPARE(int(rig.dictation.hud().permissionKind()), card);
        }
        QCOMPARE(rig.delegate->proactivePermissionHUDDismissed(), dismissedAfter);
    }

    // Fn hold stored for a keyboard that does not report Fn comes back as the
    // default hotkey before the hotkeys are installed; where Fn is reported
    // it stays.
    void fnOnAKeyboardWithoutFnIsReplaced_data()
    {
        QTest::addColumn<bool>("reports");
        QTest::newRow("keyboard without Fn") << false;
        QTest::newRow("keyboard with Fn") << true;
    }
    void fnOnAKeyboardWithoutFnIsReplaced()
    {
        QFETCH(bool, reports);
        KeyboardFn keyboard(reports);
        StartupRig rig;
        const HotkeyBinding fn = HotkeyBinding::holdSpecial(HotkeyBinding::SpecialKey::Fn);
        rig.settings.setHotkeyBinding(fn);
        if (!reports)
            QTest::ignoreMessage(QtWarningMsg,
                                 "this keyboard does not report Fn; the hotkey is Right Super hold again");
        QVERIFY(rig.start());
        QCOMPARE(rig.settings.hotkeyBinding(), reports ? fn : AppSettings::defaultHotkeyBinding());
    }

    // What no desktop setting can fix, the card says with what helps, and
    // offers no Settings button: a Wayland session (hotkey and typing reach
    // X11 windows only) and an X display without XTEST or XInput 2. The
    // microphone's card offers its page where the desktop has one.
    void cardsSayWhatHelps_data()
    {
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("mic");
        QTest::addColumn<bool>("ax");
        QTest::addColumn<bool>("lacksTyping");
        QTest::addColumn<bool>("lacksKeys");
        QTest::addColumn<bool>("micPage");
        QTest::addColumn<PermissionKind>("kind");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("button");
        const QString helps = QStringLiteral(" A standard Xorg session offers what is missing.");
        QTest::newRow("wayland session") << true << true << true << false << false << true
                                         << PermissionKind::X11WindowsOnly
                                         << QStringLiteral(
                                                "An X11 session (“GNOME on Xorg” at login) makes it work everywhere.")
                                         << false;
        QTest::newRow("no XTEST") << false << true << false << true << false << true << PermissionKind::Accessibility
                                  << QStringLiteral("This X server offers no synthetic typing (XTEST).") + helps
                                  << false;
        QTest::newRow("no XInput 2") << false << true << false << false << true << true << PermissionKind::Accessibility
                                     << QStringLiteral("This X server offers no raw key events (XInput 2).") + helps
                                     << false;
        QTest::newRow("neither, on wayland")
            << true << true << false << true << true << true << PermissionKind::Accessibility
            << QStringLiteral("This X server offers no synthetic typing (XTEST) or raw keys (XInput 2).") + helps
            << false;
        QTest::newRow("microphone with a page")
            << false << false << true << false << false << true << PermissionKind::Microphone << QString() << true;
        // Without a page to open there is no button, and no "click" in the line.
        QTest::newRow("microphone without a page")
            << false << false << true << false << false << false << PermissionKind::Microphone
            << QStringLiteral("Allow Orvinta to use the microphone, then dictate again.") << false;
    }
    void cardsSayWhatHelps()
    {
        QFETCH(bool, wayland);
        QFETCH(bool, mic);
        QFETCH(bool, ax);
        QFETCH(bool, lacksTyping);
        QFETCH(bool, lacksKeys);
        QFETCH(bool, micPage);
        StartupRig rig;
        rig.settings.setHasOnboarded(true);
        rig.readinessAx->wayland = wayland;
        rig.axTrust->lacking = {lacksTyping, lacksKeys};
        rig.axTrust->value = ax;
        if (!micPage)
            rig.links->missing << SystemSettingsLinks::microphonePrivacy;
        rig.permissions(mic, ax);
        QVERIFY(!rig.readiness->isReady());
        QVERIFY(rig.start());
        QCOMPARE(rig.hudKind(), Kind::PermissionRequired);
        QTEST(rig.dictation.hud().permissionKind(), "kind");
        QTEST(rig.dictation.hud().text(), "detail");
        QTEST(rig.dictation.hud().canOpenSettings(), "button");
    }

    // The card that says a Wayland session limits dictation to X11 windows
    // shows at the first start; dismissed, it is kept away at every later
    // start, which the settings file carries. The permissions' cards still
    // come, and dismissing them keeps nothing on disk.
    void sessionCardDismissalIsKept_data()
    {
        QTest::addColumn<bool>("dismissedBefore");
        QTest::addColumn<bool>("mic");
        QTest::addColumn<bool>("ax");
        QTest::addColumn<int>("card"); // -1 none, else PermissionKind
        const int none = -1, session = int(PermissionKind::X11WindowsOnly), mic = int(PermissionKind::Microphone),
                  ax = int(PermissionKind::Accessibility);
        QTest::newRow("first start") << false << true << true << session;
        QTest::newRow("dismissed at an earlier start") << true << true << true << none;
        QTest::newRow("dismissed earlier, microphone missing") << true << false << true << mic;
        QTest::newRow("dismissed earlier, accessibility missing") << true << true << false << ax;
        QTest::newRow("first start, microphone missing") << false << false << true << mic;
    }
    void sessionCardDismissalIsKept()
    {
        QFETCH(bool, dismissedBefore);
        QFETCH(bool, mic);
        QFETCH(bool, ax);
        QFETCH(int, card);
        StartupRig rig;
        rig.settings.setHasOnboarded(true);
        if (dismissedBefore)
            rig.settings.setX11WindowsOnlyCardDismissed(true);
        rig.readinessAx->wayland = true;
        rig.permissions(mic, ax);
        QVERIFY(rig.start());
        if (card < 0) {
            QVERIFY(rig.hudKind() != Kind::PermissionRequired);
        } else {
            QCOMPARE(rig.hudKind(), Kind::PermissionRequired);
            QCOMPARE(int(rig.dictation.hud().permissionKind()), card);
            // The user clicks the card away.
            rig.dictation.dismissPermission();
            QTRY_VERIFY(rig.hudKind() != Kind::PermissionRequired);
        }
        const bool kept = dismissedBefore || card == int(PermissionKind::X11WindowsOnly);
        QCOMPARE(SettingsStore(rig.store.filePath()).boolValue(QStringLiteral("x11WindowsOnlyCardDismissed")), kept);
    }

    // The card over a session: dismissed it stays away until both permissions
    // were granted once; an unchanged combination is not evaluated again.
    void permissionCardOverTime()
    {
        StartupRig rig;
        rig.settings.setHasOnboarded(true);
        rig.permissions(true, false);
        QVERIFY(rig.start());
        QCOMPARE(rig.hudKind(), Kind::PermissionRequired);

        // The same readings again, or a repeated report: nothing evaluated,
        // so a card the HUD let go of meanwhile is not shown again.
        rig.dictation.hideHud();
        rig.permissions(true, false);
        emit rig.readiness->axTrustedChanged(false);
        QCOMPARE(rig.hudKind(), Kind::Hidden);
        // Granted and lost again is a change: the card is back.
        rig.permissions(true, true);
        rig.permissions(true, false);
        QCOMPARE(rig.hudKind(), Kind::PermissionRequired);

        // The microphone's card has a Settings button, which hides it; the
        // next change brings it back.
        rig.permissions(false, true);
        QCOMPARE(rig.dictation.hud().permissionKind(), PermissionKind::Microphone);
        rig.dictation.openPermissionSettings();
        QTRY_VERIFY(rig.hudKind() != Kind::PermissionRequired);
        QCOMPARE(rig.links->opened.size(), 1);
        rig.permissions(false, false);
        QCOMPARE(rig.hudKind(), Kind::PermissionRequired);
        QCOMPARE(rig.dictation.hud().permissionKind(), PermissionKind::Accessibility);

        // Dismissed: it stays away while the microphone changes.
        rig.dictation.dismissPermission();
        QTRY_VERIFY(rig.hudKind() != Kind::PermissionRequired);
        rig.permissions(true, false);
        QVERIFY(rig.hudKind() != Kind::PermissionRequired);

        // Both granted clears the flag, so a later loss shows the card again.
        rig.permissions(true, true);
        QVERIFY(!rig.delegate->proactivePermissionHUDDismissed());
        rig.permissions(false, true);
        QCOMPARE(rig.hudKind(), Kind::PermissionRequired);
        QCOMPARE(rig.dictation.hud().permissionKind(), PermissionKind::Microphone);
        // Granted while showing: the card goes.
        rig.permissions(true, true);
        QTRY_VERIFY(rig.hudKind() != Kind::PermissionRequired);
    }

    // What start-up found that the user must know is said on the HUD, once:
    // the file the last quit kept the text not typed in and the one it kept
    // a recording in that it could not transcribe (while they are there),
    // and settings it could not read, with where the old file went. Each
    // notice runs its time; a permission card waits until they have.
    void startSaysWhatItFound_data()
    {
        QTest::addColumn<bool>("untyped");   // the last quit kept text in a file
        QTest::addColumn<bool>("fileThere"); // that file is still there
        QTest::addColumn<int>("settings");   // 0: readable, 1: set aside, 2: a folder in their place
        QTest::addColumn<bool>("card");      // a permission is missing
        QTest::addColumn<int>("recording");  // 0: none kept, 1: kept, 2: kept, gone since
        QTest::newRow("text kept in a file") << true << true << 0 << false << 0;
        QTest::newRow("the file went since") << true << false << 0 << false << 0;
        QTest::newRow("settings set aside") << false << false << 1 << false << 0;
        QTest::newRow("settings are a folder") << false << false << 2 << false << 0;
        QTest::newRow("both, then the card") << true << true << 1 << true << 0;
        QTest::newRow("nothing found: the card at once") << false << false << 0 << true << 0;
        QTest::newRow("a recording kept") << false << false << 0 << false << 1;
        QTest::newRow("the recording went since") << false << false << 0 << false << 2;
        QTest::newRow("all three, then the card") << true << true << 1 << true << 1;
    }
    void startSaysWhatItFound()
    {
        QFETCH(bool, untyped);
        QFETCH(bool, fileThere);
        QFETCH(int, settings);
        QFETCH(bool, card);
        QFETCH(int, recording);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        if (settings == 1) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"version\": 1, \"values\": {\"hasOnboarded\": tr");
        } else if (settings == 2) {
            QVERIFY(QDir().mkpath(path));
        }
        SettingsStore store(path);
        AppSettings own(&store);
        const QString keptAs = store.unreadable() ? store.unreadable()->keptAs : QString();
        QCOMPARE(store.unreadable().has_value(), settings > 0);
        QCOMPARE(keptAs.isEmpty(), settings != 1);
        own.setHasOnboarded(true);
        const QString untypedFile = dir.filePath(QStringLiteral("untyped-text-2026-12-15-101500.txt"));
        if (untyped)
            own.setUntypedTextFile(untypedFile);
        if (fileThere) {
            QFile file(untypedFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString recordingFile = dir.filePath(QStringLiteral("unfinished-recording-2026-12-15-101500.wav"));
        if (recording > 0)
            own.setUnfinishedRecordingFile(recordingFile);
        if (recording == 1) {
            QFile file(recordingFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        StartupRig rig(&own);
        rig.permissions(true, !card);
        QVERIFY(rig.start());

        using Tone = DictationHUDState::NoticeTone;
        QList<QPair<QString, Tone>> expected;
        if (settings > 0)
            expected.append({settings == 1 ? keptAs : path, Tone::Warn});
        if (fileThere)
            expected.append({untypedFile, Tone::Info});
        if (recording == 1)
            expected.append({recordingFile, Tone::Info});
        for (const auto &[named, tone] : std::as_const(expected)) {
            QCOMPARE(rig.hudKind(), Kind::Notice);
            QVERIFY2(rig.dictation.hud().text().contains(named), qPrintable(rig.dictation.hud().text()));
            QCOMPARE(rig.dictation.hud().tone(), tone);
            rig.clock.advanceBy(qint64(AppStartup::startNoticeSeconds * 1000));
        }
        QCOMPARE(rig.hudKind(), card ? Kind::PermissionRequired : Kind::Hidden);
        // Said once: the next start finds nothing more to say of the file.
        for (const QString &key : {QStringLiteral("untypedTextFile"), QStringLiteral("unfinishedRecordingFile")}) {
            QVERIFY(!store.contains(key));
            QVERIFY(!SettingsStore(path).contains(key));
        }
    }
};

ORVINTA_TEST_MAIN(AppStartupTest)
#include "tst_appstartup.moc"
