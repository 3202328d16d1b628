#pragma once
#include "engine/dictation/DictationHUDState.h"
#include "engine/dictation/DictationRecording.h"
#include "core/Scheduler.h"
#include "engine/delivery/FocusSnapshot.h"
#include "engine/transcription/WhisperRunner.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AccessibilityTrust;
class AppSettings;
class AudioInput;
class FocusProbe;
class GlobalKeySource;
class LanguageRecognizer;
class MicrophoneAccess;
struct PlatformServices;
class SoundPlayer;
class AudioRecorder;
class DictationEnd;
class DictationHUD;
class DictationState;
class HotkeyManager;
class LocalLanguageModel;
class ModelStore;
class RouteRunner;
class StatsStore;
class SystemSettingsLinks;
class TextInserter;
class TranslateToggleHotkey;

// Owns the engine's long-lived parts (the recorder, both hotkeys) and wires the two halves of a dictation:
// DictationRecording from the press to the stop, RouteRunner from the stop
// to the delivered text. Both move the dictation's state, which the delegate
// is handed. Lives on the GUI thread.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    // The engine's objects the delegate works with, the transcriber among
    // them (start-up or the test makes them, and they outlive the delegate);
    // the last three may be left unset.
    struct Services {
        AppSettings &settings;
        // Where the dictation stands and what the HUD shows; the road changes it.
        DictationState &state;
        // Takes the microphone's level while recording.
        DictationHUD &hud;
        TextInserter &inserter;
        StatsStore &stats;
        ModelStore &models;
        LocalLanguageModel &languageModel;
        const WhisperRunner &transcriber;
        // Takes the focus snapshot at recording start (null: one over the
        // platform's focus on a real timer).
        FocusCapture *focusCapture = nullptr;
        // Monotonic milliseconds, for the press length (unset: the process's
        // monotonic clock).
        std::function<qint64()> clockMs = {};
        // Times the hold delay (unset: a real timer).
        Scheduler scheduler = {};
    };

    // The platform services the delegate works with, from the process's
    // bundle (or a test's fakes); they outlive the delegate.
    struct Platform {
        MicrophoneAccess &microphone;
        AccessibilityTrust &accessibility;
        AudioInput &audioInput;
        GlobalKeySource &hotkeyKeys;
        GlobalKeySource &translateToggleKeys;
        LanguageRecognizer &languageRecognizer;
        SoundPlayer &sounds;
        // The desktop's focus, asked at recording start (FocusSnapshot).
        FocusProbe &focus;
        // Opens the desktop's settings for the microphone's input: the one
        // permission card with a Settings button, shown only where the desktop
        // has that page. The other cards never have one, as no setting adds
        // an X extension or changes the session.
        SystemSettingsLinks &settingsLinks;

        static Platform of(const PlatformServices &platform);
    };

    // How long a quit waits for the dictation under way to reach its text:
    // a session's end allows a few seconds.
    static constexpr int quitWaitMs = 5000;

    AppDelegate(Services services, Platform platform, QObject *parent = nullptr);
    ~AppDelegate() override;

    AudioRecorder *recorder() const { return m_recorder; }
    HotkeyManager *hotkey() const { return m_hotkey; }
    TranslateToggleHotkey *translateToggle() const { return m_translateToggle; }

    // Who else may hold the dictation hotkey (null: nobody); it must outlive
    // the delegate or be replaced first.
    void setHotkeyHolder(HotkeyHolder *holder);
    // Where a holder starts and stops recordings of its own.
    HeldRecorder *heldRecorder() const;

    // Hands the hotkeys their handlers and bindings (and keeps the bindings
    // in step with the settings) and starts watching the keyboard.
    void installHotkeys();

    // Shows the card for what is missing: what it says, and a Settings
    // button only where a desktop page can help.
    void showPermissionCard(DictationHUDState::PermissionKind kind);
    bool proactivePermissionHUDDismissed() const { return m_proactivePermissionHUDDismissed; }
    void setProactivePermissionHUDDismissed(bool dismissed) { m_proactivePermissionHUDDismissed = dismissed; }

    // The application quits: no press starts anything any more, and the
    // dictation under way (being recorded, saved or transcribed) gets up to
    // `maxWaitMs` to reach its text, on a local event loop; `keep` gets that
    // text instead of the delivery. A recording still with the transcriber
    // then is copied to a new private file in `folder`
    // ("unfinished-recording-<local time>.wav"), which the settings name for
    // the next start and which is returned; empty when none was kept. The
    // transcription itself is stopped by the quit.
    QString finishAtQuit(int maxWaitMs, const QString &folder, std::function<void(const QString &text)> keep);

    // The translate-toggle shortcut's action: translation off, or back on to
    // the last target.
    static void toggleTranslation(AppSettings &settings);

signals:
    // The dictation has ended, one way or another (tests wait for it).
    void dictationEnded();
    // A press found no speech model to dictate with.
    void modelMissing();

private:
    // The permission card's two buttons, after the card has hidden itself.
    void permissionCardDismissed(DictationHUDState::PermissionKind kind);
    void permissionCardOpenSettings();

    Services m_services;
    Platform m_platform;
    AudioRecorder *m_recorder;
    HotkeyManager *m_hotkey;
    TranslateToggleHotkey *m_translateToggle;
    std::unique_ptr<FocusCapture> m_ownFocusCapture;

    bool m_proactivePermissionHUDDismissed = false;

    DictationEnd *m_end;
    RouteRunner *m_runner;
    DictationRecording *m_recording;
};
