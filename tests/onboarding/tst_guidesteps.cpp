#include "GuideHold.h"
#include "GuideRig.h"
#include "KeyboardFn.h"
#include "ManualClock.h"
#include "TestSupport.h"

#include "core/StringCatalog.h"
#include "engine/transcription/WhisperRunner.h"
#include "onboarding/OnboardingController.h"
#include "onboarding/steps/DemoStepModel.h"
#include "onboarding/steps/EverywhereStepModel.h"
#include "onboarding/steps/HotkeyStepModel.h"
#include "onboarding/steps/StepModels.h"
#include "platform/AppPaths.h"
#include "platform/KeyMap.h"
#include "platform/fake/FakeAudioInput.h"
#include "platform/fake/FakeGlobalKeySource.h"
#include "foundation/HotkeyRecorder.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextDocumentFragment>

using Key = HotkeyBinding::SpecialKey;
using Output = DemoPhase;

namespace {
// X keycodes (evdev + 8) and X modifier bits as Xvfb's default map has them.
constexpr quint32 xK = 45, xEscape = 9, xSpace = 65, xAltR = 108, xSuperR = 134, xCaps = 66;
constexpr quint32 shift = 0x01, control = 0x04, alt = 0x08;

const HotkeyBinding ctrlAltSpace = HotkeyBinding::chord(HotkeyBinding::controlMask | HotkeyBinding::optionMask, 49);
} // namespace

// The guide's hotkey, everywhere and demo steps as their views see them:
// the preset table and what a choice or a captured shortcut stores, when the
// dictation hotkey is suspended, the sample applications' rhythm on a clock
// the test moves, and the demo's output through a real recording cycle with
// a scriptable microphone and the fake transcriber.
class GuideStepsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::FakeWhisper> m_whisper;
    std::unique_ptr<GuideRig> m_rig;
    OnboardingController *m_controller = nullptr;
    AppSettings *m_settings = nullptr;
    FakeAudioInput *m_input = nullptr;

    void speak(double seconds) { QVERIFY(m_input->deliver(TestSupport::loudSamples(seconds))); }

    static QStringList demoFiles()
    {
        return TestSupport::filesIn(AppPaths::temporaryDir()).filter(QStringLiteral("orvinta-demo-"));
    }

    // A key press as X delivers it to the recorder field.
    static void pressKey(HotkeyRecorder *field, quint32 keycode, quint32 state, bool isFn = false)
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, keycode, isFn ? KeyMap::fnKeysym : 0, state);
        QCoreApplication::sendEvent(field, &press);
    }

private slots:
    void init()
    {
        m_whisper = std::make_unique<TestSupport::FakeWhisper>();
        m_rig = std::make_unique<GuideRig>();
        // The fake reads no model; any existing file will do.
        m_rig->runner = WhisperRunner(m_whisper->binary(), m_whisper->binary());
        m_controller = m_rig->controller.get();
        m_settings = m_rig->settings.get();
        m_input = m_rig->input;
    }

    void cleanup()
    {
        QTRY_VERIFY(m_controller->demo().phase() != DemoPhase::Transcribing);
        m_rig.reset();
        m_whisper.reset();
        QCOMPARE(demoFiles(), QStringList());
    }

    void hotkeyPresets()
    {
        const QList<HotkeyStepModel::Preset> presets = HotkeyStepModel::makePresets();
        QCOMPARE(presets.size(), 4);
        const QList<HotkeyBinding> bindings{HotkeyBinding::holdSpecial(Key::RightCommand),
                                            HotkeyBinding::holdSpecial(Key::Fn), ctrlAltSpace,
                                            HotkeyBinding::holdSpecial(Key::CapsLock)};
        const QStringList ids{"rcmd", "fn", "default", "caps"};
        const QList<QStringList> keys{{"Right Super"}, {"Fn"}, {"Ctrl", "Alt", "Space"}, {"\u21EA"}};
        const QStringList labels{"Right Super", "Fn", "Ctrl + Alt + Space", "Caps Lock"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(presets.at(i).id, ids.at(i));
            QCOMPARE(presets.at(i).keys, keys.at(i));
            QCOMPARE(presets.at(i).label, labels.at(i));
            QCOMPARE(presets.at(i).binding, bindings.at(i));
            QCOMPARE(presets.at(i).recommended, i == 0);
            QVERIFY(!presets.at(i).description.isEmpty());
        }
        // PC keyboards: the right Super row says that many laptops lack the key.
        QVERIFY(presets.at(0).description.contains(QStringLiteral("Many laptops lack it")));
        // No Mac words left in any row.
        for (const HotkeyStepModel::Preset &preset : presets)
            for (const char *word : {"\u2318", "\u2325", "\u2303", "Command", "Option", "Globe", "Apple", "Mac"})
                QVERIFY2(!(preset.label + preset.description + preset.tapDescription + preset.keys.join(' '))
                              .contains(QString::fromUtf8(word)),
                         qPrintable(preset.id + " says " + QString::fromUtf8(word)));

        // The key caps read in the interface language, as the labels do.
        QVERIFY(StringCatalog::install(QStringLiteral("de")));
        const auto english = qScopeGuard([] { StringCatalog::install(); });
        const QList<HotkeyStepModel::Preset> german = HotkeyStepModel::makePresets();
        QCOMPARE(german.at(0).keys, QStringList{QStringLiteral("Rechte Super-Taste")});
        QCOMPARE(german.at(2).keys, (QStringList{"Strg", "Alt", "Leertaste"}));
    }

    void hotkeySelection_data()
    {
        QTest::addColumn<HotkeyBinding>("binding");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("fnWarning");
        QTest::addColumn<QString>("customText");
        QTest::newRow("right Super, the first start's hotkey")
            << HotkeyBinding::holdSpecial(Key::RightCommand) << "rcmd" << false << "Record a custom chord";
        QTest::newRow("Fn") << HotkeyBinding::holdSpecial(Key::Fn) << "fn" << true << "Record a custom chord";
        QTest::newRow("Ctrl+Alt+Space") << ctrlAltSpace << "default" << false << "Record a custom chord";
        QTest::newRow("Caps Lock") << HotkeyBinding::holdSpecial(Key::CapsLock) << "caps" << false
                                   << "Record a custom chord";
        QTest::newRow("right Alt") << HotkeyBinding::holdSpecial(Key::RightOption) << "custom" << false
                                   << "Custom chord (current)";
        QTest::newRow("Ctrl+Shift+D") << HotkeyBinding::chord(0x60000, 2) << "custom" << false
                                      << "Custom chord (current)";
        QTest::newRow("Ctrl+Alt+Shift+Space")
            << HotkeyBinding::chord(0xE0000, 49) << "custom" << false << "Custom chord (current)";
    }

    void hotkeySelection()
    {
        QFETCH(HotkeyBinding, binding);
        QFETCH(QString, selected);
        QFETCH(bool, fnWarning);
        QFETCH(QString, customText);

        KeyboardFn keyboard(true);
        HotkeyStepModel step(*m_controller->stepHost(), *m_settings);
        m_settings->setHotkeyBinding(binding);
        QCOMPARE(step.selectedPresetId(), selected);
        QCOMPARE(step.fnWarningShown(), fnWarning);
        QCOMPARE(step.customSelected(), selected == QLatin1String("custom"));
        QCOMPARE(step.customText(), customText);

        // Choosing each row stores its binding.
        for (int i = 0; i < 4; ++i) {
            step.select(i);
            QCOMPARE(m_settings->hotkeyBinding(), HotkeyStepModel::makePresets().at(i).binding);
        }
    }

    // The guide's Fn tile on a keyboard that does not report Fn keeps the
    // hotkey that works and says so; the next tile taken clears the word.
    void fnTileOnAKeyboardWithoutFn()
    {
        KeyboardFn keyboard(false);
        m_settings->setHotkeyBinding(ctrlAltSpace);
        HotkeyStepModel step(*m_controller->stepHost(), *m_settings);
        QSignalSpy refusal(&step, &HotkeyStepModel::presetRefusalChanged);
        step.select(1);
        QCOMPARE(m_settings->hotkeyBinding(), ctrlAltSpace);
        QCOMPARE(step.selectedPresetId(), QStringLiteral("default"));
        QCOMPARE(step.presetRefusal(),
                 QStringLiteral("This keyboard does not report Fn to the desktop, so Ctrl+Alt+Space "
                                "stays the hotkey."));
        QCOMPARE(refusal.count(), 1);
        step.select(3);
        QCOMPARE(m_settings->hotkeyBinding(), HotkeyBinding::holdSpecial(Key::CapsLock));
        QCOMPARE(step.presetRefusal(), QString());
    }

    // The guide's hotkey is never the translate shortcut's chord, recorded
    // or a preset: the previous hotkey stays, the refusal sounds and names
    // the translate shortcut, before any grab is tried.
    void theTranslateShortcutIsRefused_data()
    {
        QTest::addColumn<bool>("preset");
        QTest::newRow("recorded") << false;
        QTest::newRow("preset") << true;
    }
    void theTranslateShortcutIsRefused()
    {
        QFETCH(bool, preset);
        const QString own = QStringLiteral("Ctrl+Alt+Space is already Orvinta's translate shortcut. Pick another "
                                           "shortcut.");
        const HotkeyBinding caps = HotkeyBinding::holdSpecial(Key::CapsLock);
        m_settings->setHotkeyBinding(caps);
        m_settings->setTranslateToggleBinding(ctrlAltSpace);
        FakeGlobalKeySource &keys = m_rig->shortcuts->hotkeyKeys();
        keys.watches.clear();
        HotkeyStepModel step(*m_controller->stepHost(), *m_settings);
        step.enter();
        if (preset) {
            step.select(2);
        } else {
            step.recordCustom();
            step.setRecording(false); // as the recorder does before handing over
            step.onCapture(ctrlAltSpace);
        }
        QCOMPARE(m_settings->hotkeyBinding(), caps);
        QCOMPARE(m_settings->translateToggleBinding(), std::optional(ctrlAltSpace));
        QCOMPARE(step.recording(), !preset);
        QCOMPARE(step.refusal(), preset ? QString() : own);
        QCOMPARE(step.presetRefusal(), preset ? own : QString());
        QCOMPARE(m_rig->sounds.played, QStringList{"Basso"});
        QVERIFY(!keys.watches.contains(
            {FakeGlobalKeySource::Watch::Kind::Chord, ctrlAltSpace.modifiers(), ctrlAltSpace.keyCode()}));
    }

    // The guide checks a chord as the settings page does: one the desktop
    // already holds for another application leaves the previous hotkey in
    // force, sounds and says why: a recorded chord in the recorder, which
    // stays open (the dictation hotkey still suspended), a preset beside it,
    // also while the armed recorder has the live hotkeys let go. A held key
    // needs no grab.
    void aChordTheDesktopHoldsIsRefused()
    {
        const HotkeyBinding chord = HotkeyBinding::chord(0x60000, 40);
        const QString taken = QStringLiteral(" is already used by another application. Pick another shortcut.");
        FakeGlobalKeySource &keys = m_rig->shortcuts->hotkeyKeys();
        keys.watchSucceeds = false;
        m_settings->setHotkeyBinding(ctrlAltSpace);
        HotkeyStepModel step(*m_controller->stepHost(), *m_settings);
        step.enter();
        step.recordCustom();
        step.setRecording(false); // as the recorder does before handing over
        step.onCapture(chord);
        QCOMPARE(m_settings->hotkeyBinding(), ctrlAltSpace);
        QVERIFY(step.recording());
        QVERIFY(GuideHold::of(*m_controller).suspended);
        QCOMPARE(step.refusal(), chord.displayName() + taken);
        QCOMPARE(m_rig->sounds.played, QStringList{"Basso"});

        step.setRecording(false);
        step.onCapture(HotkeyBinding::holdSpecial(Key::CapsLock));
        QCOMPARE(m_settings->hotkeyBinding(), HotkeyBinding::holdSpecial(Key::CapsLock));
        QVERIFY(step.refusal().isEmpty());
        QVERIFY(!GuideHold::of(*m_controller).suspended);
        QCOMPARE(m_rig->sounds.played.size(), 1);

        step.recordCustom();
        step.reportLive(true, nullptr); // as the armed field with the keyboard does
        QVERIFY(m_rig->shortcuts->hotkey.isLetGo());
        step.select(2);
        QCOMPARE(m_settings->hotkeyBinding(), HotkeyBinding::holdSpecial(Key::CapsLock));
        QCOMPARE(step.selectedPresetId(), QStringLiteral("caps"));
        QCOMPARE(step.refusedPreset(), QStringLiteral("default"));
        QCOMPARE(step.presetRefusal(), ctrlAltSpace.displayName() + taken);
        QCOMPARE(m_rig->sounds.played.size(), 2);
        QVERIFY(step.recording());
        QVERIFY(m_rig->shortcuts->hotkey.isLetGo());

        keys.watchSucceeds = true;
        step.select(2);
        QCOMPARE(m_settings->hotkeyBinding(), ctrlAltSpace);
        QCOMPARE(step.presetRefusal(), QString());
        QCOMPARE(m_rig->sounds.played.size(), 2);
        step.reportLive(false, nullptr);
        QCOMPARE(keys.current()->kind, FakeGlobalKeySource::Watch::Kind::Chord);
    }

    void hotkeyCapture_data()
    {
        QTest::addColumn<quint32>("keycode");
        QTest::addColumn<quint32>("state");
        QTest::addColumn<bool>("isFn");
        QTest::addColumn<std::optional<HotkeyBinding>>("stored");
        QTest::addColumn<QString>("selected");
        const std::optional<HotkeyBinding> unchanged;
        QTest::newRow("right Super held")
            << xSuperR << 0u << false << std::optional(HotkeyBinding::holdSpecial(Key::RightCommand)) << "rcmd";
        QTest::newRow("Fn held") << 0u << 0u << true << std::optional(HotkeyBinding::holdSpecial(Key::Fn)) << "fn";
        QTest::newRow("Caps Lock held") << xCaps << 0u << false
                                        << std::optional(HotkeyBinding::holdSpecial(Key::CapsLock)) << "caps";
        QTest::newRow("right Alt held") << xAltR << 0u << false
                                        << std::optional(HotkeyBinding::holdSpecial(Key::RightOption)) << "custom";
        QTest::newRow("Ctrl+Alt+Space") << xSpace << (control | alt) << false << std::optional(ctrlAltSpace)
                                        << "default";
        QTest::newRow("Ctrl+Shift+K") << xK << (control | shift) << false
                                      << std::optional(HotkeyBinding::chord(0x60000, 40)) << "custom";
        QTest::newRow("K alone is refused") << xK << 0u << false << unchanged << "default";
        QTest::newRow("Escape disarms only") << xEscape << 0u << false << unchanged << "default";
    }

    void hotkeyCapture()
    {
        QFETCH(quint32, keycode);
        QFETCH(quint32, state);
        QFETCH(bool, isFn);
        QFETCH(std::optional<HotkeyBinding>, stored);
        QFETCH(QString, selected);

        KeyboardFn keyboard(true);
        m_settings->setHotkeyBinding(ctrlAltSpace);
        HotkeyStepModel step(*m_controller->stepHost(), *m_settings);
        QQuickWindow window;
        auto *field = new HotkeyRecorder(window.contentItem());
        field->setHost(&step);
        window.show();

        step.enter();
        step.recordCustom();
        QVERIFY(field->isArmed());
        QVERIFY(GuideHold::of(*m_controller).suspended);

        pressKey(field, keycode, state, isFn);
        QCOMPARE(m_settings->hotkeyBinding(), stored.value_or(ctrlAltSpace));
        QCOMPARE(step.selectedPresetId(), selected);
        // A capture closes the recorder and gives the hotkey back; a refused
        // key or Escape leaves both as they were.
        QCOMPARE(step.recording(), !stored.has_value());
        QCOMPARE(GuideHold::of(*m_controller).suspended, !stored.has_value());
        QCOMPARE(field->isArmed(), !stored.has_value() && keycode != xEscape);
    }

    void hotkeySuspension()
    {
        auto step = std::make_unique<HotkeyStepModel>(*m_controller->stepHost(), *m_settings);
        step->enter();
        QVERIFY(!GuideHold::of(*m_controller).suspended);

        // Open recorder: suspended, also across a preset chosen meanwhile.
        step->recordCustom();
        QVERIFY(GuideHold::of(*m_controller).suspended);
        step->select(2);
        QCOMPARE(m_settings->hotkeyBinding(), ctrlAltSpace);
        QVERIFY(step->recording());
        QVERIFY(GuideHold::of(*m_controller).suspended);

        // Leaving the step while recording gives the hotkey back.
        step->leave();
        QVERIFY(!step->recording());
        QVERIFY(!GuideHold::of(*m_controller).suspended);

        // Coming back shows the recorder closed and leaves the flag alone.
        step->setRecording(true); // an earlier visit's recorder, unseen
        QVERIFY(!GuideHold::of(*m_controller).suspended);
        m_controller->setSuspendHotkey(true);
        step->enter();
        QVERIFY(!step->recording());
        QVERIFY(GuideHold::of(*m_controller).suspended);
        m_controller->setSuspendHotkey(false);

        // A step torn down with its window mid-recording gives it back too.
        step->recordCustom();
        QVERIFY(GuideHold::of(*m_controller).suspended);
        step.reset();
        QVERIFY(!GuideHold::of(*m_controller).suspended);
    }

    // Kinds of application a Linux desktop has, each named and dictated to
    // in the interface language; the terminal and the code editor in the
    // monospaced face.
    void everywhereSamples_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"es", "fr", "ru", "uk", "ja", "de", "pl", "pt-BR", "pt-PT", "zh-Hans"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void everywhereSamples()
    {
        QFETCH(QString, language);
        const QList<EverywhereStepModel::Sample> english = EverywhereStepModel::samples();
        QStringList names;
        QList<bool> mono;
        for (const EverywhereStepModel::Sample &sample : english) {
            names << sample.name;
            mono << sample.monospaced;
        }
        QCOMPARE(names, (QStringList{"Terminal", "Chat", "Email", "Text editor", "Browser", "Code editor"}));
        QCOMPARE(mono, (QList<bool>{true, false, false, false, false, true}));
        QCOMPARE(english.at(0).text.size(), 59);
        for (int i : {2, 3, 4})
            QVERIFY(english.at(i).text.contains(QChar(0x2014)));

        // Made in the interface language: a step made after it is installed
        // shows no English sentence, and each text types a command or a
        // sentence of that language.
        QVERIFY(StringCatalog::install(language));
        const auto restore = qScopeGuard([] { StringCatalog::install(); });
        ManualClock clock;
        EverywhereStepModel step(clock.scheduler());
        const QVariantList shown = step.sampleList();
        QCOMPARE(shown.size(), english.size());
        for (int i = 0; i < english.size(); ++i) {
            const QVariantMap sample = shown.at(i).toMap();
            const QString text = sample.value(QStringLiteral("text")).toString();
            QVERIFY2(!text.isEmpty() && text != english.at(i).text, qPrintable(text));
            QCOMPARE(sample.value(QStringLiteral("monospaced")).toBool(), english.at(i).monospaced);
            QCOMPARE(sample.value(QStringLiteral("icon")).toString(), english.at(i).icon);
        }
        QVERIFY(shown.at(0)
                    .toMap()
                    .value(QStringLiteral("text"))
                    .toString()
                    .startsWith(QLatin1String("$ git commit -m \"")));
        QVERIFY(shown.at(5).toMap().value(QStringLiteral("text")).toString().startsWith(QLatin1String("// ")));
        // Tile names in a script of their own say the same of the names.
        if (language == QLatin1String("ru") || language == QLatin1String("uk") || language == QLatin1String("ja")
            || language == QLatin1String("zh-Hans"))
            for (int i = 0; i < english.size(); ++i)
                QVERIFY(shown.at(i).toMap().value(QStringLiteral("name")).toString() != english.at(i).name);
    }

    void everywhereCycles()
    {
        ManualClock clock;
        EverywhereStepModel step(clock.scheduler());
        step.reset();
        QCOMPARE(step.active(), 0);

        // Nothing moves until the step is on screen.
        clock.advanceTo(10000);
        QCOMPARE(step.active(), 0);
        step.setCycling(true);
        QList<int> seen;
        for (int i = 0; i < 7; ++i) {
            clock.advanceBy(EverywhereStepModel::cycleMs);
            seen << step.active();
        }
        QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 5, 0, 1}));
        QCOMPARE(step.current().value(QStringLiteral("name")).toString(), QStringLiteral("Chat"));

        // A click switches at once and keeps the rhythm: the next advance
        // comes at the next tick and moves on from the clicked tile.
        const qint64 lastTick = clock.now;
        clock.advanceBy(1000);
        QSignalSpy changed(&step, &EverywhereStepModel::activeChanged);
        step.select(1); // the active tile: no change at all
        QCOMPARE(changed.count(), 0);
        step.select(4);
        QCOMPARE(step.active(), 4);
        clock.advanceTo(lastTick + EverywhereStepModel::cycleMs - 1);
        QCOMPARE(step.active(), 4);
        clock.advanceTo(lastTick + EverywhereStepModel::cycleMs);
        QCOMPARE(step.active(), 5);

        // Off screen the samples stand still.
        step.setCycling(false);
        clock.advanceBy(60000);
        QCOMPARE(step.active(), 5);
        QCOMPARE(clock.pending(), 0);
    }

    void demoOutput_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QByteArray>("whisperMode");
        QTest::addColumn<QByteArray>("whisperText");
        QTest::addColumn<Output>("output");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("whisperCalls");
        QTest::newRow("0.3 s transcribed")
            << 0.3 << QByteArray("text") << QByteArray("Hello there.") << Output::Done << "Hello there." << 1;
        QTest::newRow("0.2 s back to idle")
            << 0.2 << QByteArray("text") << QByteArray("unused") << Output::Idle << "" << 0;
        QTest::newRow("empty result") << 1.0 << QByteArray("text") << QByteArray("") << Output::Done
                                      << "(nothing recognized \u2014 try again)" << 1;
        QTest::newRow("transcriber fails") << 1.0 << QByteArray("fail") << QByteArray() << Output::Error
                                           << "Error: " + LiveDemo::transcriptionFailedText() << 1;
        QTest::newRow("a text like a key") << 0.5 << QByteArray("text") << QByteArray("onboarding.demo.title")
                                           << Output::Done << "onboarding.demo.title" << 1;
    }

    void demoOutput()
    {
        QFETCH(double, seconds);
        QFETCH(QByteArray, whisperMode);
        QFETCH(QByteArray, whisperText);
        QFETCH(Output, output);
        QFETCH(QString, text);
        QFETCH(int, whisperCalls);

        m_whisper->set(QStringLiteral("mode"), whisperMode);
        if (!whisperText.isNull())
            m_whisper->set(QStringLiteral("text"), whisperText);
        DemoStepModel demo(*m_controller->stepHost(), *m_settings);
        QCOMPARE(demo.output(), Output::Idle);
        QCOMPARE(demo.outputText(), QString());

        demo.press();
        QCOMPARE(demo.output(), Output::Recording);
        QVERIFY(demo.buttonRecording());
        QVERIFY(!demo.buttonDone());
        speak(seconds);
        demo.release();
        QCOMPARE(m_input->stops(), 1);
        if (whisperCalls > 0) {
            QCOMPARE(demo.output(), Output::Transcribing);
            QVERIFY(demo.showsWarmup());
            QVERIFY(!demo.buttonRecording());
        }
        QTRY_COMPARE(demo.output(), output);
        QCOMPARE(demo.outputText(), text);
        QVERIFY(!demo.showsWarmup());
        QCOMPARE(demo.buttonDone(), output == Output::Done);
        QVERIFY(!demo.buttonRecording());
        QCOMPARE(m_whisper->calls(), whisperCalls);
        QCOMPARE(demoFiles(), QStringList());
    }

    void demoButtonWhileBusy()
    {
        m_whisper->set(QStringLiteral("mode"), "hang");
        m_rig->runner = WhisperRunner(m_whisper->binary(), m_whisper->binary(), 400);
        DemoStepModel demo(*m_controller->stepHost(), *m_settings);
        demo.press();
        demo.press(); // the same press reported twice starts nothing more
        speak(0.5);
        demo.release();
        demo.release();
        QCOMPARE(m_input->starts(), 1);
        QCOMPARE(m_input->stops(), 1);
        QCOMPARE(demo.output(), Output::Transcribing);

        // A press while transcribing is ignored; its release stops nothing.
        demo.press();
        demo.release();
        QCOMPARE(m_input->starts(), 1);
        QCOMPARE(demo.output(), Output::Transcribing);
        // The run under way still reports: the hanging transcriber times out.
        QTRY_COMPARE(demo.output(), Output::Error);
        QVERIFY(demo.outputText().startsWith(QStringLiteral("Error: ")));
        QCOMPARE(m_whisper->calls(), 1);
    }

    // The microphone goes mid-press: the button stops listening at once
    // (no moving bars, no "Listening…") as the card says the microphone was
    // lost, and says so once more; the release still brings what was heard.
    void demoButtonStopsListeningWithTheMicrophone()
    {
        m_whisper->set(QStringLiteral("text"), "heard before the loss");
        DemoStepModel demo(*m_controller->stepHost(), *m_settings);
        QSignalSpy changed(&demo, &DemoStepModel::changed);
        demo.press();
        speak(0.5);
        QVERIFY(demo.buttonRecording());
        changed.clear();
        QVERIFY(m_input->loseSource());
        QTRY_VERIFY(demo.microphoneLost());
        QVERIFY(changed.count() > 0);
        QCOMPARE(demo.output(), Output::Recording);
        QVERIFY(!demo.buttonRecording());
        QVERIFY(!demo.buttonDone());
        demo.release();
        QTRY_COMPARE(demo.output(), Output::Done);
        QCOMPARE(demo.outputText(), QStringLiteral("heard before the loss"));
        QVERIFY(demo.buttonDone());
    }

    void demoStepLeftMidPress()
    {
        DemoStepModel demo(*m_controller->stepHost(), *m_settings);
        demo.press();
        QVERIFY(m_input->capturing());
        demo.leave();
        // The microphone is closed: a press never stays recording.
        QVERIFY(!m_input->capturing());
        QCOMPARE(m_input->stops(), 1);
        QVERIFY(demo.output() != Output::Recording);
        demo.leave();
        QCOMPARE(m_input->stops(), 1);
    }

    void demoHotkeyLabel()
    {
        DemoStepModel demo(*m_controller->stepHost(), *m_settings);
        QSignalSpy changed(&demo, &DemoStepModel::changed);
        m_settings->setHotkeyBinding(ctrlAltSpace);
        QCOMPARE(demo.hotkeyLabel(), QStringLiteral("Ctrl+Alt+Space"));
        QVERIFY(changed.count() > 0);
        // The key cap names the key; the button's words say how it is used.
        m_settings->setHotkeyBinding(HotkeyBinding::holdSpecial(Key::RightCommand));
        QCOMPARE(demo.hotkeyLabel(), QStringLiteral("Right Super"));
        m_settings->setHotkeyTapToToggle(true);
        QCOMPARE(demo.hotkeyLabel(), QStringLiteral("Right Super"));
        m_settings->setHotkeyTapToToggle(false);
        // The instruction says "hold" itself: it names only the keys.
        const QString instruction = QTextDocumentFragment::fromHtml(demo.instructionMarkup()).toPlainText();
        QVERIFY2(instruction.startsWith(QStringLiteral("Press and hold Right Super anywhere on your keyboard")),
                 qPrintable(instruction));
        m_settings->setHotkeyBinding(ctrlAltSpace);
        QVERIFY(QTextDocumentFragment::fromHtml(demo.instructionMarkup())
                    .toPlainText()
                    .startsWith(QStringLiteral("Press and hold Ctrl+Alt+Space anywhere")));
    }

    // Every text of the guide that tells how the hotkey is used follows its
    // mode, and a change of mode while the guide shows: held and let go, or
    // pressed once to start and again to stop.
    void guideTextsFollowTheHotkeyMode_data()
    {
        QTest::addColumn<bool>("tapToToggle");
        QTest::addColumn<QString>("welcome");
        QTest::addColumn<QString>("microphone");
        QTest::addColumn<QString>("hotkeyBody");
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("demoMicrophone");
        QTest::newRow("held")
            << false
            << "Hold a key, say what you mean, and Orvinta types it wherever your cursor is. Everything runs on "
               "this computer."
            << "Orvinta listens only when you hold your hotkey. Audio stays on your computer and is deleted the "
               "moment transcription finishes."
            << "Hold it while you speak, and let go to insert the text."
            << QStringList{"Hold right Super. Many laptops lack it.",
                           "Hold the Fn key, where the keyboard reports it to the desktop.",
                           "Classic chord. Press and hold.", "Repurposes Caps Lock."}
            << "Press and hold Right Super anywhere on your keyboard, or hold the button below. Speak, release, and "
               "your words land right here."
            << "Needed to capture what you say while you hold the hotkey.";
        QTest::newRow("tapped")
            << true
            << "Press a key, say what you mean, press it again, and Orvinta types it wherever your cursor is. "
               "Everything runs on this computer."
            << "Orvinta listens only from one press of your hotkey to the next. Audio stays on your computer and is "
               "deleted the moment transcription finishes."
            << "Press it once to start speaking, and again to insert the text."
            << QStringList{"Tap right Super. Many laptops lack it.",
                           "Tap the Fn key, where the keyboard reports it to the desktop.",
                           "Classic chord. Press once to start, again to stop.", "Repurposes Caps Lock."}
            << "Press Right Super anywhere on your keyboard, speak, and press it again: your words land right here. "
               "Or hold the button below while you speak."
            << "Needed to capture what you say after you press the hotkey.";
    }
    void guideTextsFollowTheHotkeyMode()
    {
        QFETCH(bool, tapToToggle);
        m_settings->setHotkeyTapToToggle(!tapToToggle);
        StepModels models(*m_controller->stepHost(), *m_settings, m_rig->clock.scheduler());
        QSignalSpy modelsChanged(&models, &StepModels::hotkeyModeChanged);
        QSignalSpy hotkeyChanged(models.hotkey(), &HotkeyStepModel::changed);
        QSignalSpy demoChanged(models.demo(), &DemoStepModel::changed);
        m_settings->setHotkeyTapToToggle(tapToToggle);
        // Announced, so the views read the texts again.
        QCOMPARE(modelsChanged.count(), 1);
        QVERIFY(!hotkeyChanged.isEmpty());
        QVERIFY(!demoChanged.isEmpty());

        QTEST(models.welcomeBody(), "welcome");
        QTEST(models.microphoneWhy(), "microphone");
        QTEST(models.hotkey()->body(), "hotkeyBody");
        QTEST(models.hotkey()->descriptions(), "descriptions");
        QTEST(QTextDocumentFragment::fromHtml(models.demo()->instructionMarkup()).toPlainText(), "instruction");
        QTEST(models.demo()->microphoneNeed(), "demoMicrophone");
        // The hotkey's name in the instruction stays in the accent colour.
        QVERIFY(models.demo()->instructionMarkup().contains(QStringLiteral(">Right Super</font>")));
    }

    // While the demo records, its card says what ends the recording: the
    // release of what is held (the hotkey in hold mode, or the on-screen
    // button in either mode), or, after a tap of the hotkey in tap mode, the
    // next tap.
    void demoRecordingSaysWhatEndsIt_data()
    {
        QTest::addColumn<bool>("tapToToggle");
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<QString>("text");
        const QString release = QStringLiteral("Listening\u2026 release to transcribe.");
        QTest::newRow("hotkey held") << false << false << release;
        QTest::newRow("button held") << false << true << release;
        QTest::newRow("hotkey tapped") << true << false
                                       << QStringLiteral("Listening\u2026 press Right Super again to transcribe.");
        QTest::newRow("button held in tap mode") << true << true << release;
    }
    void demoRecordingSaysWhatEndsIt()
    {
        QFETCH(bool, tapToToggle);
        QFETCH(bool, byButton);
        m_settings->setHotkeyTapToToggle(tapToToggle);
        // The demo step in view takes the hotkey's presses.
        m_controller->setCaptureHotkey(true);
        QVERIFY(GuideHold::of(*m_controller).captured);
        DemoStepModel demo(*m_controller->stepHost(), *m_settings);
        if (byButton)
            demo.press();
        else
            m_rig->road->recording.handlePressStart();
        QCOMPARE(demo.output(), Output::Recording);
        QTEST(demo.recordingText(), "text");

        // What ends it, ends it.
        if (byButton)
            demo.release();
        else if (tapToToggle)
            m_rig->road->recording.handlePressStart();
        else
            m_rig->road->recording.handlePressEnd();
        QVERIFY(demo.output() != Output::Recording);
        QVERIFY(!m_input->capturing());
    }
};

ORVINTA_TEST_MAIN(GuideStepsTest)
#include "tst_guidesteps.moc"
