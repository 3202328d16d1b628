#pragma once
#include "engine/dictation/DictationHUDState.h"
#include "engine/core/Scheduler.h"
#include "engine/delivery/FocusSnapshot.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AccessibilityTrust;
class AppSettings;
class AudioRecorder;
class DictationEnd;
class DictationHud;
class DictationState;
class MicrophoneAccess;
class ModelStore;
class SoundPlayer;

// The recording half of a dictation: which presses of the hotkey may start
// one (the guide, the lock, the model, the permissions), the hold before a
// held key records, the recording itself, and the stop with its length
// gates. A stop worth processing is handed on; the rest end here.
class DictationRecording : public QObject
{
    Q_OBJECT

public:
    // What the onboarding guide decides about the hotkey, read on every press
    // and release.
    struct Onboarding {
        std::function<bool()> suspendHotkey;
        std::function<bool()> captureHotkey;
        std::function<bool()> demoIsRecording;
        std::function<void()> startDemoRecording;
        std::function<void()> stopDemoRecording;
        std::function<void()> showWindow;
    };

    // The press under way, kept by the delegate that owns it.
    struct Press {
        explicit Press(Scheduler scheduler) : pendingRecordStart(std::move(scheduler)) {}
        // The recording's file, named when a press is let through.
        QString currentWav;
        // Monotonic milliseconds.
        std::optional<qint64> startedAtMs;
        // A held key's recording start, waiting for the hold delay.
        PendingCall pendingRecordStart;
        // The application in front right after the recorder started; unset
        // while its capture pauses (focusPending).
        std::optional<FocusSnapshot> focusSnapshot;
        bool focusPending = false;
        // A stop that came while the capture paused; it goes on with the snapshot.
        std::function<void()> afterFocus;
        // Held while the capture of this press is wanted: a capture of a press
        // that ended meanwhile finds its ticket expired.
        std::shared_ptr<char> focusTicket;
        // The guide's demo took this press, so its release is the demo's.
        bool guideTookPress = false;
    };

    // All required; the pointers must outlive this object.
    struct Services {
        AppSettings *settings = nullptr;
        // Takes the microphone's level while recording.
        DictationHud *hud = nullptr;
        ModelStore *models = nullptr;
        DictationState *state = nullptr;
        DictationEnd *end = nullptr;
        AudioRecorder *recorder = nullptr;
        MicrophoneAccess *microphone = nullptr;
        AccessibilityTrust *accessibility = nullptr;
        SoundPlayer *sounds = nullptr;
        Onboarding onboarding;
        // Takes the snapshot of the application in front, handing it over at
        // once or after a pause; never blocks.
        std::function<void(FocusSnapshot::Taken)> captureFocus;
        // Monotonic milliseconds, for the press length.
        std::function<qint64()> clockMs;
        // Shows the permission card for what is missing.
        std::function<void(DictationHUDState::PermissionKind)> showPermissionCard;
        // A stopped recording worth processing; called once its file is complete.
        std::function<void(const QString &wav, double audioSeconds)> process;
    };

    static constexpr double minPressDuration = 0.2;
    static constexpr double holdToRecordDelay = 0.6;
    static constexpr double minAudioSeconds = 0.3;

    DictationRecording(Services services, Press &press, QObject *parent = nullptr);

    // The hotkey's handlers.
    void handlePressStart();
    void handlePressEnd();

    void pressStartHold();
    void startRecordingToggle();
    bool ensureDictationPermissions();
    void beginRecording();
    void stopAndProcess();

private:
    // The admission both kinds of press share; names the recording when it
    // lets the press through.
    bool admitPress();
    // Forgets the press; its file goes too.
    void dropPress();
    // Starts the capture of the focus snapshot for the recording that starts.
    void captureFocus();
    // The capture's answer is no longer wanted.
    void forgetFocus();

    Services m_services;
    Press &m_press;
};
