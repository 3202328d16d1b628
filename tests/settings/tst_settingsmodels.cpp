/*
 * Tests the settings pages' section models on their own, without a window on screen or key
 * presses: each test builds a SettingsRig, calls the General, Hotkey, Language or AI cleanup model
 * the way a page would, then reads back the stored settings and the rig's fakes (played sounds,
 * login item, key grabs, clock pauses, language model). The hotkey tests follow one path: a preset
 * choice or a recorded binding is checked against the other shortcut, then against the keyboard's
 * Fn support, then tried as a grab, and it is either stored or refused with a sound and a message.
 * The server tests write and read the real language-model.json and clear its folder with
 * freshServerFolder before and after, so one test's file never reaches the next.
 */
#include "KeyboardFn.h"
#include "SettingsRig.h"
#include "TestSupport.h"

#include "engine/ai/LanguageModelConfig.h"
#include "platform/UserFile.h"
#include "engine/ai/LocalLanguageModel.h"
#include "core/StringCatalog.h"
#include "settings/sections/AICleanupSectionModel.h"
#include "settings/sections/GeneralSectionModel.h"
#include "settings/sections/HotkeySectionModel.h"
#include "settings/sections/LanguageSectionModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QtTest>

#include <sys/stat.h>

using Key = HotkeyBinding::SpecialKey;

// Most slots build their own SettingsRig, so no setting carries over from one test to the next;
// what they share is the language-model.json path and the process environment, which the tests
// that touch them clean up themselves.
class SettingsModelsTest : public QObject
{
    Q_OBJECT

    // The folder of language-model.json, with nothing of an earlier test in it.
    static QDir freshServerFolder()
    {
        // The folder is the parent of the config path, and the pattern matches the file itself
        // together with any copies set aside next to it under a longer name.
        QDir folder = QFileInfo(LanguageModelConfig::configFilePath()).absoluteDir();
        // QDir::System is included so a FIFO left at the path is listed too; AllEntries also
        // covers the folder that serverPathThatIsNoFile creates there.
        for (const QString &name : folder.entryList({"language-model.json*"}, QDir::AllEntries | QDir::System)) {
            const QString path = folder.filePath(name);
            // A real folder is removed with all it holds; anything else, a symlink included, goes
            // through QFile::remove, which deletes a link without touching what it points at.
            if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        }
        // The folder is made again if it is missing, so a test can write the config file into it
        // right away.
        QDir().mkpath(folder.path());
        return folder;
    }
    // An unopenable path gives an empty array, so a missing set-aside copy can never match the
    // non-empty contents the tests compare it with.
    static QByteArray contentsOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // Columns: the catalog language running now, the desktop's languages in preference order, the
    // catalogs shipped, the chosen setting ("system" means follow the desktop), and whether a
    // relaunch banner should show.
    void needsRelaunch_data()
    {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("needed");
        const QStringList all{"en", "es", "fr", "de", "pt-BR", "pt-PT", "pt", "zh-Hans"};
        QTest::newRow("the running language") << "fr" << QStringList{"en"} << all << "fr" << false;
        QTest::newRow("another language") << "en" << QStringList{"en"} << all << "de" << true;
        // pt-PT and pt-BR are separate catalogs in this list, so moving between them needs a
        // relaunch even though both are Portuguese.
        QTest::newRow("pt-PT running, pt-BR chosen") << "pt-PT" << QStringList{"en"} << all << "pt-BR" << true;
        QTest::newRow("pt-PT running, en chosen") << "pt-PT" << QStringList{"en"} << all << "en" << true;
        QTest::newRow("pt-PT running, pt-PT chosen") << "pt-PT" << QStringList{"en"} << all << "pt-PT" << false;
        // With only a "pt" catalog, pt-BR resolves to the pt that is already running, so nothing
        // would change on relaunch.
        QTest::newRow("pt running, pt-BR chosen")
            << "pt" << QStringList{"en"} << QStringList{"en", "pt"} << "pt-BR" << false;
        // The desktop's de-AT is matched to the running de catalog by its language alone.
        QTest::newRow("follow system, same language") << "de" << QStringList{"de-AT"} << all << "system" << false;
        // Only the desktop's first language counts: fr-FR decides, and the later "en" that is
        // running does not prevent the relaunch.
        QTest::newRow("follow system, other language") << "en" << QStringList{"fr-FR", "en"} << all << "system" << true;
        // An empty desktop list leaves nothing to switch to, so no banner.
        QTest::newRow("follow system, no desktop languages") << "en" << QStringList{} << all << "system" << false;
        // No catalog for the desktop's language: English would load again, so
        // a banner could never go away.
        QTest::newRow("follow system, uncatalogued language")
            << "en" << QStringList{"ko-KR"} << all << "system" << false;
        // "ja" has no catalog here, so the fallback that would load is the English already
        // running.
        QTest::newRow("chosen language without a catalog")
            << "en" << QStringList{"en"} << QStringList{"en"} << "ja" << false;
        // The desktop asks for fr, which is the running catalog, so following the system changes
        // nothing.
        QTest::newRow("back to English from a catalog") << "fr" << QStringList{"fr"} << all << "system" << false;
    }
    void needsRelaunch()
    {
        QFETCH(QString, running);
        QFETCH(QStringList, system);
        QFETCH(QStringList, available);
        QFETCH(QString, chosen);
        QFETCH(bool, needed);
        // needsRelaunch is static and takes the three facts as one braced value, so the rule is
        // tested without a rig or a window.
        QCOMPARE(GeneralSectionModel::needsRelaunch({running, system, available}, chosen), needed);
    }

    void generalControlsWriteTheirSettings()
    {
        SettingsRig rig;
        GeneralSectionModel &general = *rig.window->general();
        // Entry 0 is the follow-system row, so a language's index is one more than its place among
        // the catalogs; in this list entry 4 stores "ru".
        QCOMPARE(general.languageNames().first(), QStringLiteral("Follow system"));
        QCOMPARE(general.languageNames().size(), 12);
        general.chooseLanguage(4);
        QCOMPARE(rig.settings->appLanguage(), QStringLiteral("ru"));
        QCOMPARE(general.languageIndex(), 4);
        // An unknown stored code does not fail; the page falls back to the follow-system row.
        rig.settings->setAppLanguage(QStringLiteral("xx"));
        QCOMPARE(general.languageIndex(), 0);

        // Picking a sound stores it and previews it, again on a second pick;
        // "Off" plays nothing.
        const int glass = int(general.soundNames().indexOf(QStringLiteral("Glass")));
        // Choosing the same sound twice previews it twice, since a preview is not skipped when the
        // choice is unchanged; "Off" at index 0 stores "Off" and plays nothing, which leaves
        // exactly two entries in played.
        general.chooseSound(glass);
        general.chooseSound(glass);
        general.chooseSound(0);
        QCOMPARE(rig.settings->startSoundName(), QStringLiteral("Off"));
        QCOMPARE(rig.sounds.played, (QStringList{"Glass", "Glass"}));
        // An unknown stored name makes the select show "Submarine" rather than an out-of-range
        // index.
        rig.settings->setStartSoundName(QStringLiteral("Nope"));
        QCOMPARE(general.soundNames().at(general.soundIndex()), QStringLiteral("Submarine"));

        // The typewriter switch is a two-state view of insertionMode: off writes Paste, on writes
        // AutoByDuration.
        general.setTypewriter(false);
        QCOMPARE(rig.settings->insertionMode(), InsertionMode::Paste);
        general.setTypewriter(true);
        QCOMPARE(rig.settings->insertionMode(), InsertionMode::AutoByDuration);
        // The label is the whole seconds followed by "s", so 60 reads "60s".
        general.setThresholdSeconds(60);
        QCOMPARE(rig.settings->typewriterThresholdSeconds(), 60.0);
        QCOMPARE(general.thresholdLabel(), QStringLiteral("60s"));
        // The threshold has a floor: 0 is stored as 1.0 seconds.
        general.setThresholdSeconds(0);
        QCOMPARE(rig.settings->typewriterThresholdSeconds(), 1.0);

        general.setProtectFocus(false);
        QVERIFY(!rig.settings->protectFocusTarget());
        // Index 1 of the focus-mode radios stands for ClipboardOnly.
        general.setFocusModeIndex(1);
        QCOMPARE(rig.settings->focusProtectionMode(), FocusProtectionMode::ClipboardOnly);
        general.setShowMenuBarIcon(false);
        QVERIFY(!rig.settings->showMenuBarIcon());
    }

    void launchAtLoginEndsOnTheRealState()
    {
        SettingsRig rig;
        GeneralSectionModel &general = *rig.window->general();
        // The rig's fake login item starts disabled.
        QVERIFY(!general.launchAtLogin());

        // With a failure set, enabling fails: the switch keeps the login item's real state (off)
        // and the page shows the failure text word for word.
        rig.loginItem.failure = QStringLiteral("Could not write the entry");
        general.applyLaunchAtLogin(true);
        QVERIFY(!general.launchAtLogin());
        QCOMPARE(general.launchError(), QStringLiteral("Could not write the entry"));

        // Clearing the failure lets the same call succeed, and a success clears the old message.
        rig.loginItem.failure.reset();
        general.applyLaunchAtLogin(true);
        QVERIFY(general.launchAtLogin());
        QVERIFY(general.launchError().isEmpty());

        // Changed elsewhere: coming back to the page shows the entry's state
        // and no old message.
        rig.loginItem.failure = QStringLiteral("denied");
        // A failed disable leaves the switch on, matching the entry, which is still there.
        general.applyLaunchAtLogin(false);
        QVERIFY(general.launchAtLogin());
        // The entry is changed on the fake alone; syncLaunchAtLogin reads it again and also drops
        // the "denied" message the failed attempt left behind.
        rig.loginItem.enabled = false;
        general.syncLaunchAtLogin();
        QVERIFY(!general.launchAtLogin());
        QVERIFY(general.launchError().isEmpty());
    }

    void relaunchFailureIsShown()
    {
        SettingsRig rig;
        GeneralSectionModel &general = *rig.window->general();
        // relaunchFails makes the rig's relaunch fail and relaunches counts every attempt; a
        // failure shows the fixed relaunchFailedText and the next success clears it.
        rig.relaunchFails = true;
        general.relaunch();
        QCOMPARE(rig.relaunches, 1);
        QCOMPARE(general.relaunchError(), GeneralSectionModel::relaunchFailedText());
        QVERIFY(!general.relaunchError().isEmpty());
        rig.relaunchFails = false;
        general.relaunch();
        QVERIFY(general.relaunchError().isEmpty());
    }

    void presetsAndCustomRow()
    {
        SettingsRig rig;
        HotkeySectionModel &hotkey = *rig.window->hotkey();
        const QVariantList presets = hotkey.presets();
        // Four presets in a fixed id order; only the first is marked recommended among those
        // checked here.
        QCOMPARE(presets.size(), 4);
        QStringList ids;
        for (const QVariant &preset : presets)
            ids << preset.toMap().value("id").toString();
        QCOMPARE(ids, (QStringList{"rcmd", "fn", "default", "caps"}));
        QVERIFY(presets[0].toMap().value("recommended").toBool());
        QVERIFY(!presets[2].toMap().value("recommended").toBool());

        // The engine's default is the first preset.
        QVERIFY(hotkey.presets()[0].toMap().value("selected").toBool());
        // The rig's default binding is the first preset, so the custom row shows its plain label
        // and the current name is that preset's held key.
        QVERIFY(!hotkey.isCustom());
        QCOMPARE(hotkey.customLabel(), QStringLiteral("Custom…"));
        QCOMPARE(hotkey.currentName(), QStringLiteral("Right Super hold"));

        // Choosing a preset while the recorder is open closes it; the third preset stores this
        // chord and names it "Ctrl+Alt+Space".
        hotkey.setRecording(true);
        hotkey.select(2);
        QVERIFY(!hotkey.recording());
        QCOMPARE(rig.settings->hotkeyBinding(), HotkeyBinding::chord(0xC0000, 49));
        QCOMPARE(hotkey.currentName(), QStringLiteral("Ctrl+Alt+Space"));

        // A recorded right Alt is no preset; a recorded Ctrl+Alt+Space is.
        hotkey.onCapture(HotkeyBinding::holdSpecial(Key::RightOption));
        QVERIFY(hotkey.isCustom());
        QCOMPARE(hotkey.customLabel(), QStringLiteral("Custom: Right Alt hold"));
        hotkey.onCapture(HotkeyBinding::chord(0xC0000, 49));
        QVERIFY(!hotkey.isCustom());
        QVERIFY(hotkey.presets()[2].toMap().value("selected").toBool());
    }

    // The current hotkey and the custom row name a held key by the mode it is
    // used in; a chord reads the same in both.
    void hotkeyNameFollowsTheMode_data()
    {
        // Columns: the stored binding, the tap-to-toggle mode, the expected current name, and the
        // expected custom-row label.
        QTest::addColumn<HotkeyBinding>("binding");
        QTest::addColumn<bool>("tapToToggle");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("customLabel");
        QTest::newRow("right Super held")
            << HotkeyBinding::holdSpecial(Key::RightCommand) << false << "Right Super hold"
            << "Custom…";
        QTest::newRow("right Super tapped")
            << HotkeyBinding::holdSpecial(Key::RightCommand) << true << "Right Super tap"
            << "Custom…";
        // Caps Lock is a preset key, so the custom row keeps its plain label even in tap mode.
        QTest::newRow("Caps Lock tapped") << HotkeyBinding::holdSpecial(Key::CapsLock) << true << "Caps Lock tap"
                                          << "Custom…";
        // Right Alt is the only binding here that matches no preset, so only its custom label
        // names the key, and that name follows the mode as well.
        QTest::newRow("right Alt tapped, custom")
            << HotkeyBinding::holdSpecial(Key::RightOption) << true << "Right Alt tap"
            << "Custom: Right Alt tap";
        // A chord's name carries no hold or tap suffix in either mode.
        QTest::newRow("chord tapped") << HotkeyBinding::chord(0xC0000, 49) << true << "Ctrl+Alt+Space"
                                      << "Custom…";
    }
    void hotkeyNameFollowsTheMode()
    {
        QFETCH(HotkeyBinding, binding);
        QFETCH(bool, tapToToggle);
        SettingsRig rig;
        // A model built here over the rig's settings rather than the window's, so the spy counts
        // only this model's signals.
        HotkeySectionModel hotkey(*rig.settings);
        rig.settings->setHotkeyBinding(binding);
        // The spy is attached after the binding is stored, so only the mode change that follows
        // can be counted.
        QSignalSpy changed(&hotkey, &HotkeySectionModel::changed);
        rig.settings->setHotkeyTapToToggle(tapToToggle);
        // A change of mode is announced, so the page reads the new name.
        QVERIFY(!tapToToggle || !changed.isEmpty());
        QTEST(hotkey.currentName(), "name");
        QTEST(hotkey.customLabel(), "customLabel");
    }

    // The preset rows name each held key by the mode it would be used in,
    // and follow a change of mode while the page shows. Fn, whose choice
    // here turns tap-to-toggle off, says so in tap mode.
    void presetLabelsFollowTheMode_data()
    {
        QTest::addColumn<bool>("tapToToggle");
        QTest::addColumn<QStringList>("labels");
        // The preset rows write the chord with spaces, "Ctrl + Alt + Space", unlike the current
        // name, which has none.
        QTest::newRow("held") << false
                              << QStringList{"Right Super hold", "Fn hold", "Ctrl + Alt + Space", "Caps Lock hold"};
        QTest::newRow("tapped") << true
                                << QStringList{"Right Super tap", "Fn hold only", "Ctrl + Alt + Space",
                                               "Caps Lock tap"};
    }
    void presetLabelsFollowTheMode()
    {
        QFETCH(bool, tapToToggle);
        // A keyboard that reports Fn, so the Fn preset is taken rather than refused (see
        // fnIsRefusedWhereTheKeyboardDoesNotReportIt).
        KeyboardFn keyboard(true);
        SettingsRig rig;
        HotkeySectionModel &hotkey = *rig.window->hotkey();
        // reset puts the model in its page-shown state, which fnRuleOnlyWhileThePageShows shows
        // the Fn rule needs.
        hotkey.reset();
        // The opposite mode is set first so that the next write is a real change that must emit
        // changed.
        rig.settings->setHotkeyTapToToggle(!tapToToggle);
        QSignalSpy changed(&hotkey, &HotkeySectionModel::changed);
        rig.settings->setHotkeyTapToToggle(tapToToggle);
        QVERIFY(!changed.isEmpty());
        QStringList labels;
        for (const QVariant &preset : hotkey.presets())
            labels << preset.toMap().value("label").toString();
        QTEST(labels, "labels");

        // What the Fn row says in tap mode is what choosing it gives.
        hotkey.select(1);
        QVERIFY(!rig.settings->hotkeyTapToToggle());
        QCOMPARE(hotkey.currentName(), QStringLiteral("Fn hold"));
    }

    // A chord the desktop already holds for another application is refused:
    // the previous binding stays, the recorder stays open and says why.
    void aChordTheDesktopHoldsIsRefused()
    {
        SettingsRig rig;
        HotkeySectionModel &hotkey = *rig.window->hotkey();
        LanguageSectionModel &language = *rig.window->language();
        const HotkeyBinding chord = HotkeyBinding::chord(0xC0000, 40);
        // A failing watch on the fake dictation key source stands for a chord another application
        // holds.
        rig.shortcuts->hotkeyKeys().watchSucceeds = false;
        // A capture arrives after the recorder has closed itself; a refusal opens it again, which
        // the later check on recording() shows.
        hotkey.setRecording(false); // as the recorder does before handing over
        hotkey.onCapture(chord);
        // The stored binding stays the default and the refusal plays "Basso" exactly once.
        QCOMPARE(rig.settings->hotkeyBinding(), AppSettings::defaultHotkeyBinding());
        QVERIFY(hotkey.recording());
        QCOMPARE(hotkey.refusal(),
                 chord.displayName()
                     + QStringLiteral(" is already used by another application. Pick another shortcut."));
        QCOMPARE(rig.sounds.played, QStringList{"Basso"});
        // A held key needs no grab; the message goes with the next recording.
        hotkey.setRecording(false);
        hotkey.onCapture(HotkeyBinding::holdSpecial(Key::CapsLock));
        QCOMPARE(rig.settings->hotkeyBinding(), HotkeyBinding::holdSpecial(Key::CapsLock));
        QVERIFY(hotkey.refusal().isEmpty());

        const std::optional<HotkeyBinding> before = rig.settings->translateToggleBinding();
        // The translate recorder has its own key source: a failing watch there leaves the
        // translate binding as it was and keeps that recorder open.
        rig.shortcuts->translateKeys().watchSucceeds = false;
        language.onCapture(chord);
        QCOMPARE(rig.settings->translateToggleBinding(), before);
        QVERIFY(language.recording());
        QVERIFY(!language.refusal().isEmpty());
        // Once the grab succeeds the chord is stored and the recorder closes.
        rig.shortcuts->translateKeys().watchSucceeds = true;
        language.setRecording(false);
        language.onCapture(chord);
        QCOMPARE(rig.settings->translateToggleBinding(), std::optional(chord));
        QVERIFY(!language.recording());
    }

    // Orvinta's two shortcuts are never the same chord: a chord that already
    // is the other one is refused before any grab is tried, in words that
    // name which; a free chord is taken; one another application holds is
    // refused as such. A refusal keeps both bindings and sounds.
    void aRecordedChordIsTheOtherShortcutFreeOrHeld_data()
    {
        // Columns: which recorder captures (translate or dictation), the captured chord, whether
        // another application holds it, and the expected refusal text, empty when the chord is
        // taken.
        QTest::addColumn<bool>("translateRecorder");
        QTest::addColumn<HotkeyBinding>("chord");
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<QString>("refusal"); // empty: taken
        const HotkeyBinding translate = AppSettings::defaultTranslateToggleBinding();
        const HotkeyBinding dictation = HotkeyBinding::chord(0xC0000, 49);
        const HotkeyBinding free = HotkeyBinding::chord(0xC0000, 40);
        const QString elsewhere = QStringLiteral(" is already used by another application. Pick another shortcut.");
        // The dictation recorder capturing the translate chord is refused with words that name the
        // translate shortcut.
        QTest::newRow("hotkey: the translate shortcut")
            << false << translate << false
            << translate.displayName()
                   + QStringLiteral(" is already Orvinta's translate shortcut. Pick another shortcut.");
        QTest::newRow("hotkey: a free chord") << false << free << false << QString();
        // A free chord whose grab fails is refused with the "another application" words instead.
        QTest::newRow("hotkey: held elsewhere") << false << free << true << free.displayName() + elsewhere;
        QTest::newRow("translate: the dictation hotkey")
            << true << dictation << false
            << dictation.displayName()
                   + QStringLiteral(" is already Orvinta's dictation hotkey. Pick another shortcut.");
        QTest::newRow("translate: a free chord") << true << free << false << QString();
        QTest::newRow("translate: held elsewhere") << true << free << true << free.displayName() + elsewhere;
    }
    void aRecordedChordIsTheOtherShortcutFreeOrHeld()
    {
        QFETCH(bool, translateRecorder);
        QFETCH(HotkeyBinding, chord);
        QFETCH(bool, heldElsewhere);
        QFETCH(QString, refusal);
        SettingsRig rig;
        const HotkeyBinding dictation = HotkeyBinding::chord(0xC0000, 49);
        rig.settings->setHotkeyBinding(dictation);
        // value() relies on the rig starting with a translate binding set.
        const HotkeyBinding translate = rig.settings->translateToggleBinding().value();
        // Both models are used through RecorderHost, which carries setRecording, onCapture,
        // recording and refusal, so one body can test either recorder.
        RecorderHost &recorder = translateRecorder ? static_cast<RecorderHost &>(*rig.window->language())
                                                   : static_cast<RecorderHost &>(*rig.window->hotkey());
        // The key source that belongs to the chosen recorder; the other source is left alone.
        FakeGlobalKeySource &keys = translateRecorder ? rig.shortcuts->translateKeys() : rig.shortcuts->hotkeyKeys();
        keys.watchSucceeds = !heldElsewhere;
        // Earlier watches are dropped so that only grabs made by this capture are seen.
        keys.watches.clear();
        recorder.setRecording(false); // as the recorder does before handing over
        recorder.onCapture(chord);

        const bool taken = refusal.isEmpty();
        // A taken chord lands only in the binding of the recorder that captured it; for example,
        // the translate recorder taking the free chord leaves the dictation chord as it was.
        QCOMPARE(rig.settings->hotkeyBinding(), taken && !translateRecorder ? chord : dictation);
        QCOMPARE(rig.settings->translateToggleBinding(), std::optional(taken && translateRecorder ? chord : translate));
        QCOMPARE(recorder.recording(), !taken);
        QCOMPARE(recorder.refusal(), refusal);
        QCOMPARE(rig.sounds.played, taken ? QStringList() : QStringList{"Basso"});
        // The other shortcut's chord never reaches the grab.
        const FakeGlobalKeySource::Watch grab{FakeGlobalKeySource::Watch::Kind::Chord, chord.modifiers(),
                                              chord.keyCode()};
        // A grab is tried for any chord except the other shortcut's: the dictation recorder given
        // the translate chord records no watch, while a free chord that another application holds
        // is tried first and then refused.
        QCOMPARE(keys.watches.contains(grab), chord != (translateRecorder ? dictation : translate));
    }

    // A preset that already is the translate shortcut is refused beside the
    // preset, in the same words, before any grab is tried.
    void aPresetThatIsTheTranslateShortcutIsRefused()
    {
        SettingsRig rig;
        HotkeySectionModel &hotkey = *rig.window->hotkey();
        const HotkeyBinding before = HotkeyBinding::holdSpecial(Key::CapsLock);
        const HotkeyBinding ctrlAltSpace = HotkeyBinding::chord(0xC0000, 49);
        rig.settings->setHotkeyBinding(before);
        // The translate shortcut is set to the very chord the third preset would store.
        rig.settings->setTranslateToggleBinding(ctrlAltSpace);
        rig.shortcuts->hotkeyKeys().watches.clear();
        hotkey.select(2);
        QCOMPARE(rig.settings->hotkeyBinding(), before);
        QCOMPARE(rig.settings->translateToggleBinding(), std::optional(ctrlAltSpace));
        // refusedPreset names the row ("default") that shows presetRefusal; unlike a refused
        // recording, no recorder opens.
        QCOMPARE(hotkey.refusedPreset(), QStringLiteral("default"));
        QCOMPARE(hotkey.presetRefusal(),
                 QStringLiteral("Ctrl+Alt+Space is already Orvinta's translate shortcut. Pick another shortcut."));
        QCOMPARE(rig.sounds.played, QStringList{"Basso"});
        QVERIFY(!hotkey.recording());
        // The clash is found before any grab, so no watch for the chord is recorded.
        QVERIFY(!rig.shortcuts->hotkeyKeys().watches.contains(
            {FakeGlobalKeySource::Watch::Kind::Chord, ctrlAltSpace.modifiers(), ctrlAltSpace.keyCode()}));
    }

    // A preset chord the desktop already holds for another application is
    // refused as a recorded one is, with the same words and sound, told
    // beside the preset; the previous binding stays. The next choice taken
    // clears the words.
    void aPresetTheDesktopHoldsIsRefused()
    {
        SettingsRig rig;
        HotkeySectionModel &hotkey = *rig.window->hotkey();
        const HotkeyBinding before = HotkeyBinding::holdSpecial(Key::CapsLock);
        rig.settings->setHotkeyBinding(before);
        // The grab of the preset's chord fails, as if another application held it.
        rig.shortcuts->hotkeyKeys().watchSucceeds = false;
        hotkey.select(2);
        QCOMPARE(rig.settings->hotkeyBinding(), before);
        QCOMPARE(hotkey.refusedPreset(), QStringLiteral("default"));
        QCOMPARE(hotkey.presetRefusal(),
                 QStringLiteral("Ctrl+Alt+Space is already used by another application. Pick another shortcut."));
        QCOMPARE(rig.sounds.played, QStringList{"Basso"});
        QVERIFY(!hotkey.recording());

        // Now the grab succeeds: the chord is stored and both the message and the refused row
        // clear; a success is silent, so played still holds the one "Basso".
        rig.shortcuts->hotkeyKeys().watchSucceeds = true;
        hotkey.select(2);
        QCOMPARE(rig.settings->hotkeyBinding(), HotkeyBinding::chord(0xC0000, 49));
        QCOMPARE(hotkey.presetRefusal(), QString());
        QCOMPARE(hotkey.refusedPreset(), QString());
        QCOMPARE(rig.sounds.played, QStringList{"Basso"});
    }

    void fnRule_data()
    {
        QTest::addColumn<bool>("tapBefore");
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("tapAfter");
        QTest::addColumn<bool>("warning");
        // Preset 1 is Fn: it ends with tap mode off and the warning on, whether tap mode was on
        // before or not; presets 2 and 3 keep tap mode on.
        QTest::newRow("Fn turns tap-to-toggle off") << true << 1 << false << true;
        QTest::newRow("Fn with tap-to-toggle off") << false << 1 << false << true;
        QTest::newRow("another preset keeps it") << true << 2 << true << false;
        QTest::newRow("Caps Lock keeps it") << true << 3 << true << false;
    }
    void fnRule()
    {
        QFETCH(bool, tapBefore);
        QFETCH(int, preset);
        QFETCH(bool, tapAfter);
        QFETCH(bool, warning);
        // A keyboard that reports Fn, so choosing Fn is taken and the rule is what changes the
        // mode.
        KeyboardFn keyboard(true);
        SettingsRig rig;
        HotkeySectionModel &hotkey = *rig.window->hotkey();
        hotkey.reset();
        rig.settings->setHotkeyTapToToggle(tapBefore);
        hotkey.select(preset);
        QCOMPARE(rig.settings->hotkeyTapToToggle(), tapAfter);
        QCOMPARE(hotkey.isFnHold(), warning);
        // The tap-to-toggle subtitle starts with "Unavailable for Fn" exactly when Fn hold is the
        // binding.
        QCOMPARE(hotkey.tapToToggleSubtitle().startsWith(QStringLiteral("Unavailable for Fn")), warning);
        // The page's subtitle tells how the hotkey is used in the mode it is in.
        QCOMPARE(hotkey.subtitle(), tapAfter
                                        ? QStringLiteral("Press once to record. Press again to transcribe and paste.")
                                        : QStringLiteral("Press and hold to record. Release to transcribe and paste."));
    }

    // On a keyboard that does not report Fn, the Fn preset and a recorded Fn
    // keep the hotkey that works, and the page says why next to the Fn row;
    // the next choice taken clears it. Where Fn is reported it is taken.
    void fnIsRefusedWhereTheKeyboardDoesNotReportIt_data()
    {
        QTest::addColumn<bool>("reports");
        QTest::newRow("keyboard without Fn") << false;
        QTest::newRow("keyboard with Fn") << true;
    }
    void fnIsRefusedWhereTheKeyboardDoesNotReportIt()
    {
        QFETCH(bool, reports);
        // The KeyboardFn value decides, for this test, whether the keyboard reports Fn.
        KeyboardFn keyboard(reports);
        SettingsRig rig;
        HotkeySectionModel &hotkey = *rig.window->hotkey();
        hotkey.reset();
        const HotkeyBinding before = HotkeyBinding::holdSpecial(Key::CapsLock);
        const HotkeyBinding fn = HotkeyBinding::holdSpecial(Key::Fn);
        rig.settings->setHotkeyBinding(before);
        // The kept hotkey is named by its keys, true in either mode.
        const QString refusal = QStringLiteral("This keyboard does not report Fn to the desktop, so Caps Lock "
                                               "stays the hotkey.");
        // Without Fn, the Fn preset keeps Caps Lock, shows the refusal beside the "fn" row and
        // plays one sound; with Fn it is stored silently.
        hotkey.select(1);
        QCOMPARE(rig.settings->hotkeyBinding(), reports ? fn : before);
        QCOMPARE(hotkey.presetRefusal(), reports ? QString() : refusal);
        QCOMPARE(hotkey.refusedPreset(), reports ? QString() : QStringLiteral("fn"));
        QCOMPARE(rig.sounds.played.size(), reports ? 0 : 1);

        // A recorded Fn goes the same way and its refusal also appears beside the Fn row, not as
        // the recorder's own refusal.
        rig.settings->setHotkeyBinding(before);
        hotkey.setRecording(true);
        hotkey.onCapture(fn);
        QCOMPARE(rig.settings->hotkeyBinding(), reports ? fn : before);
        QCOMPARE(hotkey.presetRefusal(), reports ? QString() : refusal);
        // Tap-to-toggle switched on while the refusal shows keeps it true.
        rig.settings->setHotkeyTapToToggle(true);
        QCOMPARE(hotkey.presetRefusal(), reports ? QString() : refusal);
        QCOMPARE(hotkey.currentName(), reports ? QStringLiteral("Fn tap") : QStringLiteral("Caps Lock tap"));

        // The next choice that is taken, the first preset here, clears the refusal.
        hotkey.select(0);
        QCOMPARE(hotkey.presetRefusal(), QString());
        QCOMPARE(rig.settings->hotkeyBinding(), HotkeyBinding::holdSpecial(Key::RightCommand));
    }

    // Only while the page shows: the guide may set Fn with tap-to-toggle
    // while the settings window is closed.
    void fnRuleOnlyWhileThePageShows()
    {
        SettingsRig rig;
        HotkeySectionModel &hotkey = *rig.window->hotkey();
        // Before reset the model is not in its page-shown state: storing Fn with tap mode on
        // leaves tap mode on.
        rig.settings->setHotkeyTapToToggle(true);
        rig.settings->setHotkeyBinding(HotkeyBinding::holdSpecial(Key::Fn));
        QVERIFY(rig.settings->hotkeyTapToToggle());
        // After reset the rule applies: Caps Lock first, so that storing Fn afterwards is a
        // change, and that change turns tap mode off.
        hotkey.reset();
        rig.settings->setHotkeyBinding(HotkeyBinding::holdSpecial(Key::CapsLock));
        rig.settings->setHotkeyBinding(HotkeyBinding::holdSpecial(Key::Fn));
        QVERIFY(!rig.settings->hotkeyTapToToggle());
        // After leave the same two writes keep tap mode on again.
        hotkey.leave();
        rig.settings->setHotkeyTapToToggle(true);
        rig.settings->setHotkeyBinding(HotkeyBinding::holdSpecial(Key::CapsLock));
        rig.settings->setHotkeyBinding(HotkeyBinding::holdSpecial(Key::Fn));
        QVERIFY(rig.settings->hotkeyTapToToggle());
    }

    void fnFoundAtTheStartIsLeftAlone()
    {
        SettingsRig rig;
        rig.settings->setHotkeyBinding(HotkeyBinding::holdSpecial(Key::Fn));
        rig.settings->setHotkeyTapToToggle(true);
        // The model is built after Fn and tap mode are already stored, and it shows them as found.
        HotkeySectionModel hotkey(*rig.settings);
        QVERIFY(hotkey.tapToToggle());
        // The switch is disabled: a write that still arrives changes nothing.
        hotkey.setTapToToggle(false);
        QVERIFY(rig.settings->hotkeyTapToToggle());
        // Leaving Fn keeps tap-to-toggle as it is; the page never turns it on.
        hotkey.select(0);
        QVERIFY(rig.settings->hotkeyTapToToggle());
    }

    void translationControls()
    {
        SettingsRig rig;
        // A model that serves every target but Vietnamese.
        TestSupport::FakeLanguageModel model;
        for (const TargetLanguage &target : TargetLanguage::all())
            if (target.code != QLatin1String("vi"))
                model.languages << target.code.section(QLatin1Char('-'), 0, 0);
        // A reference to the fake's record of queried languages, read after the model has built
        // its lists.
        const QStringList &asked = model.asked;
        // A model built here over the fake, not the rig's own language model.
        LanguageSectionModel language(*rig.settings, model);
        // "off" as the target code means translation is off; enabling picks "en" and disabling
        // writes "off" back.
        rig.settings->setTargetLanguageCode(QStringLiteral("off"));
        QVERIFY(!language.translateEnabled());
        language.setTranslateEnabled(true);
        QCOMPARE(rig.settings->targetLanguageCode(), QStringLiteral("en"));
        language.setTranslateEnabled(false);
        QCOMPARE(rig.settings->targetLanguageCode(), QStringLiteral("off"));

        const QStringList names = language.targetNames();
        const QVariantList enabled = language.targetEnabled();
        // Seventeen targets, English first and Vietnamese last; English is enabled without the
        // model being asked about it, Vietnamese is disabled because the fake lacks "vi".
        QCOMPARE(names.size(), 17);
        QCOMPARE(enabled.size(), 17);
        QCOMPARE(names.first(), QStringLiteral("English"));
        QCOMPARE(names.last(), QStringLiteral("Vietnamese"));
        QVERIFY(enabled.first().toBool());
        QVERIFY(!asked.contains(QStringLiteral("en")));
        QVERIFY(!enabled.last().toBool());
        QVERIFY(enabled.at(1).toBool());

        // Choosing the disabled last entry writes nothing, so the code stays "off"; index 1 then
        // stores "es".
        language.chooseTarget(16);
        QCOMPARE(rig.settings->targetLanguageCode(), QStringLiteral("off"));
        language.chooseTarget(1);
        QCOMPARE(rig.settings->targetLanguageCode(), QStringLiteral("es"));
        QCOMPARE(language.targetIndex(), 1);

        // Source index 2 stores "ru"; an unknown stored source falls back to index 0.
        language.chooseSource(2);
        QCOMPARE(rig.settings->sourceLanguageCode(), QStringLiteral("ru"));
        rig.settings->setSourceLanguageCode(QStringLiteral("xx"));
        QCOMPARE(language.sourceIndex(), 0);
    }

    void translateShortcut()
    {
        SettingsRig rig;
        LanguageSectionModel &language = *rig.window->language();
        const std::optional<HotkeyBinding> before = rig.settings->translateToggleBinding();
        // A held key cannot be the translate shortcut: the capture is ignored and the binding
        // stays as it was.
        language.onCapture(HotkeyBinding::holdSpecial(Key::RightCommand));
        QCOMPARE(rig.settings->translateToggleBinding(), before);

        const HotkeyBinding chord = HotkeyBinding::chord(0x1C0000, 17);
        // A chord is stored, and the shortcut's name is the chord's own displayName.
        language.onCapture(chord);
        QCOMPARE(rig.settings->translateToggleBinding(), std::optional<HotkeyBinding>(chord));
        QVERIFY(language.hasShortcut());
        QCOMPARE(language.shortcutName(), chord.displayName());

        // Clearing while recording also closes the recorder, and the name falls back to "Not set".
        language.startRecording();
        language.clearShortcut();
        QVERIFY(!language.recording());
        QVERIFY(!language.hasShortcut());
        QCOMPARE(language.shortcutName(), QStringLiteral("Not set"));
    }

    void cleanupSwitchAndCard_data()
    {
        // Columns: the availability state, the card's symbol name, whether the card is a warning,
        // the card text and the server state line.
        QTest::addColumn<AIAvailabilityState>("state");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("serverState");
        using S = AIAvailabilityState;
        const QString noServer = QStringLiteral("No server answers at this address.");
        QTest::newRow("available") << S::Available << "info.circle" << false
                                   << "Cleanup runs on-device via the local model. Nothing leaves your computer."
                                   << "Ready: the server answers with the model.";
        QTest::newRow("off") << S::IntelligenceOff << "exclamationmark.triangle" << true
                             << "The local model is off — start its server (below) to use cleanup." << noServer;
        QTest::newRow("not ready") << S::ModelNotReady << "exclamationmark.triangle" << true
                                   << "The local model is still getting ready. Try again in a few minutes."
                                   << "The server answers, but the model is missing or still loading.";
    }
    void cleanupSwitchAndCard()
    {
        QFETCH(AIAvailabilityState, state);
        QFETCH(QString, symbol);
        QFETCH(bool, warning);
        QFETCH(QString, text);
        QFETCH(QString, serverState);
        SettingsRig rig;
        AICleanupSectionModel &ai = *rig.window->ai();
        rig.setAiState(state);
        QCOMPARE(ai.cardSymbol(), symbol);
        QCOMPARE(ai.cardWarning(), warning);
        QCOMPARE(ai.cardText(), text);
        QCOMPARE(ai.serverStateText(), serverState);
        const bool available = state == AIAvailabilityState::Available;
        QCOMPARE(ai.serverReady(), available);
        QCOMPARE(ai.switchEnabled(), available);

        // A disabled switch ignores clicks; "Off" disables it without a write.
        ai.setCleanupEnabled(true);
        QCOMPARE(rig.settings->aiCleanupEnabled(), available);
        // Tone 0 disables the switch without writing aiCleanupEnabled; tone 2 stores Casual and
        // gives the switch back to the availability rule.
        ai.chooseTone(0);
        QVERIFY(!ai.switchEnabled());
        QCOMPARE(rig.settings->aiCleanupEnabled(), available);
        ai.chooseTone(2);
        QCOMPARE(rig.settings->cleanupTone(), CleanupTone::Casual);
        QCOMPARE(ai.switchEnabled(), available);
    }

    // The page changes the server the local model is asked on: an address
    // on this computer is used at once and kept in language-model.json next
    // to what else the file holds; any other is refused with a reason and
    // changes nothing.
    void serverAddress_data()
    {
        // Columns: the text typed into the address field and the address expected to be taken,
        // empty when the address is refused.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken"); // empty: refused
        QTest::newRow("loopback with port") << "http://127.0.0.1:11434"
                                            << "http://127.0.0.1:11434";
        QTest::newRow("localhost without scheme") << "localhost:8081"
                                                  << "http://localhost:8081";
        QTest::newRow("ipv6 loopback") << "http://[::1]:8080/v1"
                                       << "http://[::1]:8080/v1";
        QTest::newRow("other loopback, spaces") << "  http://127.0.0.2:9000 "
                                                << "http://127.0.0.2:9000";
        QTest::newRow("private network") << "http://192.168.1.5:8080"
                                         << "";
        QTest::newRow("host name") << "http://example.com:8080"
                                   << "";
        // A name that begins like a loopback address is still a host name and is refused.
        QTest::newRow("loopback-looking name") << "http://127.0.0.1.example.com"
                                               << "";
        QTest::newRow("other scheme") << "ftp://127.0.0.1/"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void serverAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        // The file gets an address, model, languages and maxTokens before the rig starts, so a
        // taken address must keep the fields it does not set.
        const QString path = LanguageModelConfig::configFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile before(path);
        QVERIFY(before.open(QIODevice::WriteOnly | QIODevice::Truncate));
        before.write(QJsonDocument(QJsonObject{{"url", "http://127.0.0.1:8080"},
                                               {"model", "old"},
                                               {"languages", QJsonArray{"en", "de"}},
                                               {"maxTokens", 99}})
                         .toJson());
        before.close();

        SettingsRig rig;
        AICleanupSectionModel &ai = *rig.window->ai();
        QSignalSpy changed(&ai, &AICleanupSectionModel::changed);
        QCOMPARE(ai.serverAddress(), QStringLiteral("http://127.0.0.1:9"));
        // applyServer returns whether the address was taken; the model name is trimmed on the way
        // in.
        QCOMPARE(ai.applyServer(typed, QStringLiteral(" qwen2.5:3b ")), !taken.isEmpty());
        const LanguageModelConfig stored = LanguageModelConfig::load();
        // On a refusal the page shows one fixed reason, and the address on the page, the live
        // model and the file all stay as they were; changed still fires so the page can read the
        // reason.
        if (taken.isEmpty()) {
            QCOMPARE(ai.serverError(),
                     QStringLiteral("Only an address on this computer can be used, like http://127.0.0.1:8080."));
            QCOMPARE(ai.serverAddress(), QStringLiteral("http://127.0.0.1:9"));
            QCOMPARE(rig.languageModel->config().url, QUrl(QStringLiteral("http://127.0.0.1:9")));
            QCOMPARE(stored.url, QUrl(QStringLiteral("http://127.0.0.1:8080")));
            QCOMPARE(stored.model, QStringLiteral("old"));
            QVERIFY(changed.count() >= 1);
            return;
        }
        // On success the reason is cleared, the live model and the file get the new address and
        // model, and the file keeps its languages and maxTokens.
        QCOMPARE(ai.serverError(), QString());
        QCOMPARE(ai.serverAddress(), taken);
        QCOMPARE(ai.serverModel(), QStringLiteral("qwen2.5:3b"));
        QCOMPARE(rig.languageModel->config().url, QUrl(taken));
        QCOMPARE(rig.languageModel->config().model, QStringLiteral("qwen2.5:3b"));
        QCOMPARE(stored.url, QUrl(taken));
        QCOMPARE(stored.model, QStringLiteral("qwen2.5:3b"));
        QCOMPARE(stored.languages, (QSet<QString>{QStringLiteral("en"), QStringLiteral("de")}));
        QCOMPARE(stored.maxTokens, 99);
        QVERIFY(changed.count() >= 1);
    }

    // A language-model.json that cannot be read holds more than the address
    // (the user's languages, limits and notes): Apply sets it aside byte for
    // byte before writing a new one, and the page says under which name.
    void unreadableServerFileIsSetAside_data()
    {
        // Three files that do not load: JSON with a trailing comma, a valid JSON array instead of
        // an object, and bytes that are no JSON at all.
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("trailing comma") << QByteArray(
            "{\"url\": \"http://127.0.0.1:8080\", \"languages\": [\"en\", \"de\"],\n"
            "  \"maxTokens\": 99, \"idleTimeoutSeconds\": 20,\n}\n");
        QTest::newRow("an array") << QByteArray("[\"http://127.0.0.1:8080\"]");
        QTest::newRow("not text") << QByteArray("\x00\xff\xfe{", 4);
    }
    void unreadableServerFileIsSetAside()
    {
        QFETCH(QByteArray, contents);
        // A cleared folder, so the count of set-aside copies below sees only this test's copy.
        const QDir folder = freshServerFolder();
        const QString path = LanguageModelConfig::configFilePath();
        {
            // The inner scope closes the file before anything reads it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contents);
        }
        SettingsRig rig;
        // The page over the model the start made from the file says at once
        // that the file was not read and the defaults it shows stand.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignoring unreadable .*language-model\\.json"));
        // The model is built from what load gave back, not taken from the rig, so the page sees
        // the unread file and shows the default address.
        LocalLanguageModel model(LanguageModelConfig::load());
        AICleanupSectionModel ai(*rig.settings, *rig.readiness, model);
        QCOMPARE(ai.serverAddress(), QStringLiteral("http://127.0.0.1:8080"));
        QCOMPARE(ai.serverFileUnreadable(), QStringLiteral("language-model.json could not be read, so the defaults "
                                                           "shown here are used until you apply an address."));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept the unreadable .*language-model\\.json\\.broken-"));
        // Apply sets the bad file aside under a ".broken-" name, logs that, and writes a new file;
        // the notice then names the copy.
        QVERIFY(ai.applyServer(QStringLiteral("http://127.0.0.1:8091"), QStringLiteral("qwen")));
        QCOMPARE(ai.serverFileUnreadable(), QString());
        // Exactly one copy is kept, byte for byte the same as what was written.
        const QStringList kept = folder.entryList({"language-model.json.broken-*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(contentsOf(folder.filePath(kept.first())), contents);
        const LanguageModelConfig stored = LanguageModelConfig::load();
        QCOMPARE(stored.url, QUrl(QStringLiteral("http://127.0.0.1:8091")));
        QCOMPARE(stored.model, QStringLiteral("qwen"));
        QCOMPARE(ai.serverError(), QString());
        QCOMPARE(ai.serverNotice(), QStringLiteral("language-model.json could not be read, so it was kept as %1 and a "
                                                   "new one was written.")
                                        .arg(kept.first()));

        // The new file reads: the next Apply keeps it and has nothing to say.
        QVERIFY(ai.applyServer(QStringLiteral("http://127.0.0.1:8092"), QStringLiteral("qwen")));
        QCOMPARE(ai.serverNotice(), QString());
        QCOMPARE(folder.entryList({"language-model.json.broken-*"}, QDir::Files), kept);
        // Cleared again so that no later test loads this new file.
        freshServerFolder();
    }

    // A language-model.json larger than any the app writes is refused
    // unread: the defaults are in use, the page says why until Apply writes
    // a new file, and Apply sets the large one aside as it does an
    // unreadable one. A file at the limit is read.
    void serverFileTooLargeIsNotRead_data()
    {
        // Columns: the file's size in bytes and whether load should read it; the two rows sit on
        // either side of UserFile::largestReadable.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the limit") << UserFile::largestReadable << true;
        QTest::newRow("one byte past it") << UserFile::largestReadable + 1 << false;
    }
    void serverFileTooLargeIsNotRead()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        const QDir folder = freshServerFolder();
        const QString path = LanguageModelConfig::configFilePath();
        // A file that reads well, but for its size.
        QByteArray contents("{\"url\": \"http://127.0.0.1:8099\", \"model\": \"big\"}");
        contents += QByteArray(size - contents.size(), ' ');
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // write returns the byte count, which confirms the file is exactly the size under
            // test.
            QCOMPARE(f.write(contents), size);
        }
        // The warning is expected only for the file that goes past the limit.
        if (!read)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression("ignoring .*language-model\\.json.* holds more than 1048576 bytes"));
        // An unread file gives the default address, an empty model and fileTooLarge set.
        const LanguageModelConfig config = LanguageModelConfig::load();
        QCOMPARE(config.url,
                 QUrl(read ? QStringLiteral("http://127.0.0.1:8099") : QStringLiteral("http://127.0.0.1:8080")));
        QCOMPARE(config.model, read ? QStringLiteral("big") : QString());
        QCOMPARE(config.fileTooLarge, !read);

        // The rig is built over the loaded config, so the page learns at once that the file was
        // too large.
        SettingsRig rig({}, config);
        AICleanupSectionModel &ai = *rig.window->ai();
        QCOMPARE(ai.fileTooLargeText(),
                 read ? QString()
                      : QStringLiteral("%1 is larger than 1.0\u00a0MB, so it was not read and the defaults are in use.")
                            .arg(path));
        QSignalSpy changed(&ai, &AICleanupSectionModel::changed);
        // Apply sets the oversized file aside as it does an unreadable one; a file at the limit
        // was read, so it is simply rewritten and no copy is made.
        if (!read)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("kept the unreadable .*language-model\\.json\\.broken-"));
        QVERIFY(ai.applyServer(QStringLiteral("http://127.0.0.1:8091"), QStringLiteral("qwen")));
        QCOMPARE(ai.fileTooLargeText(), QString());
        QVERIFY(changed.count() >= 1);
        const QStringList kept = folder.entryList({"language-model.json.broken-*"}, QDir::Files);
        QCOMPARE(kept.size(), read ? 0 : 1);
        if (!read)
            QCOMPARE(QFileInfo(folder.filePath(kept.first())).size(), size);
        const LanguageModelConfig stored = LanguageModelConfig::load();
        QCOMPARE(stored.url, QUrl(QStringLiteral("http://127.0.0.1:8091")));
        QVERIFY(!stored.fileTooLarge);
        freshServerFolder();
    }

    // No control sets the model's languages: the page names the ones in
    // language-model.json, in the interface language, its order and the
    // case it gives a language's name in a sentence (a country's name in
    // it keeps its capital), and says how one is added.
    void pageNamesTheModelsLanguages_data()
    {
        // Columns: the interface catalog to install, the language codes in the config, and the
        // sentence the page should show.
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("languages");
        // "xx" has no name, so it is shown as its code; the same codes come out in a different
        // order in English and in German, following each language's names.
        const QStringList codes{"de", "en", "xx"};
        QTest::newRow("English") << "en" << codes << "Languages the local model is used for: English, German, and xx.";
        QTest::newRow("German") << "de" << codes
                                << "Sprachen, für die das lokale Modell genutzt wird: Deutsch, Englisch und xx.";
        QTest::newRow("Russian") << "ru" << QStringList{"en", "vi"}
                                 << "Языки, для которых используется локальная модель: английский и вьетнамский.";
        QTest::newRow("Ukrainian") << "uk" << QStringList{"en", "de"}
                                   << "Мови, для яких використовується локальна модель: англійська і німецька.";
        QTest::newRow("Polish") << "pl" << codes
                                << "Języki, w których używany jest model lokalny: angielski, niemiecki i xx.";
        // The French line keeps the capital of the country's name inside the lowercase language
        // name.
        QTest::newRow("French") << "fr" << QStringList{"de", "pt-BR"}
                                << "Langues pour lesquelles le modèle local est utilisé\u00a0: allemand et portugais "
                                   "(Brésil).";
        QTest::newRow("Spanish") << "es" << QStringList{"fr", "de"}
                                 << "Idiomas para los que se usa el modelo local: alemán y francés.";
        QTest::newRow("Portuguese (Portugal)")
            << "pt-PT" << QStringList{"en", "de"} << "Idiomas em que o modelo local é usado: alemão e inglês.";
    }
    void pageNamesTheModelsLanguages()
    {
        QFETCH(QString, interface);
        QFETCH(QStringList, codes);
        QFETCH(QString, languages);
        // The interface catalog is switched for this row; the scope guard installs the default
        // catalog again on any exit, a failed check included, so later tests read English.
        QVERIFY(StringCatalog::install(interface));
        const auto english = qScopeGuard([] { StringCatalog::install(); });
        SettingsRig rig;
        // A default config with only the languages set, so no file notice should appear.
        LanguageModelConfig config;
        config.languages = QSet<QString>(codes.begin(), codes.end());
        LocalLanguageModel model(config);
        AICleanupSectionModel ai(*rig.settings, *rig.readiness, model);
        QCOMPARE(ai.serverLanguages(), languages);
        // The how-to names the config path that the languages list lives in.
        QVERIFY(ai.serverLanguagesHowTo().contains(LanguageModelConfig::configFilePath()));
        QCOMPARE(ai.serverFileUnreadable(), QString());
        QCOMPARE(ai.serverFileNotAFile(), QString());
    }

    // Where the list of languages is changed: the file, or the variable that
    // sets it in the file's place.
    void pageSaysWhereLanguagesAreAdded()
    {
        // With the variable unset, the how-to points at the file; once it is set, at the variable
        // that stands in for the file's list.
        qunsetenv("ORVINTA_LLM_LANGUAGES");
        const QString file = LanguageModelConfig::configFilePath();
        QCOMPARE(AICleanupSectionModel::serverLanguagesHowTo(),
                 QStringLiteral("To add one, put its code (such as “it”) in the “languages” list of %1, then quit and "
                                "start Orvinta again.")
                     .arg(file));
        qputenv("ORVINTA_LLM_LANGUAGES", "en,de");
        // The guard unsets the variable even if a check fails, so no later test sees it.
        const auto unset = qScopeGuard([] { qunsetenv("ORVINTA_LLM_LANGUAGES"); });
        QCOMPARE(
            AICleanupSectionModel::serverLanguagesHowTo(),
            QStringLiteral("To add one, put its code (such as “it”) in ORVINTA_LLM_LANGUAGES, which sets this list "
                           "in place of %1, then quit and start Orvinta again.")
                .arg(file));
    }

    // Something at the path of language-model.json that is not a file is
    // never opened (a FIFO would hold up the start) nor replaced.
    void serverPathThatIsNoFile_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("folder") << false;
        QTest::newRow("FIFO") << true;
    }
    void serverPathThatIsNoFile()
    {
        QFETCH(bool, fifo);
        freshServerFolder();
        const QString path = LanguageModelConfig::configFilePath();
        // A FIFO (mode 0600) or a folder is made at the config path itself.
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(path));
        // lstat does not follow links, so this checks that the very node made above is still a
        // FIFO or a folder after the load and the Apply.
        const auto unchanged = [&] {
            struct stat st {};
            return ::lstat(QFile::encodeName(path).constData(), &st) == 0
                   && (fifo ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode));
        };

        // Load warns and falls back to the default address without opening the path.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignoring .*language-model\\.json.* not a regular file"));
        const LanguageModelConfig config = LanguageModelConfig::load();
        QCOMPARE(config.url, QUrl(QStringLiteral("http://127.0.0.1:8080")));

        // The page says so as it opens, as it does for a file too large or
        // unreadable, not only once an Apply fails.
        SettingsRig rig({}, config);
        AICleanupSectionModel &ai = *rig.window->ai();
        const QString notice =
            QStringLiteral("%1 is not a regular file, so it was not read and the defaults are in use.").arg(path);
        QCOMPARE(ai.serverFileNotAFile(), notice);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("cannot write .*language-model\\.json.* not a regular file"));
        // Apply fails with an error that names the path, the live model stays at :9, and the
        // opening notice remains.
        QVERIFY(!ai.applyServer(QStringLiteral("http://127.0.0.1:8091"), QString()));
        QCOMPARE(ai.serverError(),
                 QStringLiteral("The address could not be saved: %1 is not a regular file.").arg(path));
        QCOMPARE(rig.languageModel->config().url, QUrl(QStringLiteral("http://127.0.0.1:9")));
        QCOMPARE(ai.serverFileNotAFile(), notice);
        QVERIFY(unchanged());
        freshServerFolder();
    }

    // An address the layer refuses, as a hand-edited language-model.json may
    // hold, is never asked: the page says it was refused, not that no
    // server answers there.
    void addressFromTheFileIsShownRefused_data()
    {
        // Addresses the page would refuse, written to the file here as a hand edit would leave
        // them.
        QTest::addColumn<QString>("address");
        QTest::newRow("private network") << "http://192.168.1.5:8080";
        QTest::newRow("host name") << "http://example.com:8080";
        QTest::newRow("other scheme") << "ftp://127.0.0.1:8080";
    }
    void addressFromTheFileIsShownRefused()
    {
        QFETCH(QString, address);
        freshServerFolder();
        // saveServer stores even a refused address; it is load that warns the address is not on
        // this computer.
        QVERIFY(LanguageModelConfig::saveServer(QUrl(address), QString()).saved);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the local model address is not on this computer"));
        const LanguageModelConfig config = LanguageModelConfig::load();

        SettingsRig rig;
        AICleanupSectionModel &ai = *rig.window->ai();
        // The rig's model is given the file's address and reports IntelligenceOff, yet the page
        // says the address is refused rather than that no server answers.
        rig.languageModel->setServer(config.url, config.model);
        rig.setAiState(AIAvailabilityState::IntelligenceOff);
        QCOMPARE(ai.serverAddress(), address);
        QCOMPARE(ai.serverStateText(),
                 QStringLiteral("Refused: this address is not on this computer, so nothing is sent to it."));
        QVERIFY(!ai.serverReady());

        // Back on this computer, the address is asked, and its answer shows.
        QVERIFY(ai.applyServer(QStringLiteral("http://127.0.0.1:9"), QString()));
        QCOMPARE(ai.serverStateText(), QStringLiteral("No server answers at this address."));
        freshServerFolder();
    }

    // While the page is on screen its state is asked again every few
    // seconds (a server that stops is otherwise never noticed while it was
    // ready); when no window shows the page, nothing asks.
    void pageAsksForItsStateOnlyWhileShown()
    {
        SettingsRig rig;
        AICleanupSectionModel &ai = *rig.window->ai();
        // The refresh period in milliseconds, driven by the rig's fake clock.
        const int every = AICleanupSectionModel::pageRefreshMs;
        QVERIFY(!ai.isRefreshing());
        // The refresh starts only after the page is shown, and not at once, hence QTRY.
        rig.window->showSection(SettingsSectionID::Ai);
        QTRY_VERIFY(ai.isRefreshing());
        QVERIFY(ai.serverReady());

        // The server stops; the monitor does not poll a ready model.
        rig.ai.state = AIAvailabilityState::IntelligenceOff;
        rig.clock.advanceBy(every - 1);
        QVERIFY(ai.serverReady());
        rig.clock.advanceBy(1);
        QVERIFY(!ai.serverReady());
        QCOMPARE(ai.serverStateText(), QStringLiteral("No server answers at this address."));
        rig.ai.state = AIAvailabilityState::Available;
        rig.clock.advanceBy(every);
        QVERIFY(ai.serverReady());

        // Another page, then no window: nothing is asked any more.
        rig.window->showSection(SettingsSectionID::General);
        QTRY_VERIFY(!ai.isRefreshing());
        const qsizetype asked = rig.clock.pauses.size();
        rig.clock.advanceBy(10 * every);
        QCOMPARE(rig.clock.pauses.size(), asked);
        rig.window->showSection(SettingsSectionID::Ai);
        QTRY_VERIFY(ai.isRefreshing());
        // Closing the window stops it as well, again with no pauses over ten periods.
        rig.window->window()->close();
        QTRY_VERIFY(!rig.window->window());
        QVERIFY(!ai.isRefreshing());
        const qsizetype askedOpen = rig.clock.pauses.size();
        rig.clock.advanceBy(10 * every);
        QCOMPARE(rig.clock.pauses.size(), askedOpen);
    }

    // A refusal's reason goes once a good address is taken.
    void refusalClearsOnAGoodAddress()
    {
        SettingsRig rig;
        AICleanupSectionModel &ai = *rig.window->ai();
        QVERIFY(!ai.applyServer(QStringLiteral("http://10.0.0.1:8080"), QString()));
        QVERIFY(!ai.serverError().isEmpty());
        QVERIFY(ai.applyServer(QStringLiteral("http://127.0.0.1:8090"), QString()));
        QCOMPARE(ai.serverError(), QString());
        QCOMPARE(ai.serverModel(), QString());
    }
};

ORVINTA_TEST_MAIN(SettingsModelsTest)
#include "tst_settingsmodels.moc"
