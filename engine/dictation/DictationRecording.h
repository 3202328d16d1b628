#pragma once
#include "engine/dictation/DictationHUDState.h"
#include "engine/dictation/HotkeyHolder.h"
#include "core/Scheduler.h"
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
class DictationHUD;
class DictationState;
class MicrophoneAccess;
class ModelStore;
class SoundPlayer;

// The recording half of a dictation: which presses of the hotkey may start
// one (the hotkey's holder, the lock, the model, the permissions), the hold
// before a held key records, the recording itself, and the stop with its
// length gates. A stop worth processing is handed on (recorded()); the rest
// end here. While a HotkeyHolder takes the presses, the recordings are made
// the same way but handed to it instead.
class DictationRecording : public QObject, public HeldRecorder
{
    Q_OBJECT

public:
    // What the recording works with; they must outlive this object.
    struct Services {
        AppSettings &settings;
        // Takes the microphone's level while recording.
        DictationHUD &hud;
        ModelStore &models;
        DictationState &state;
        DictationEnd &end;
        AudioRecorder &recorder;
        MicrophoneAccess &microphone;
        AccessibilityTrust &accessibility;
        SoundPlayer &sounds;
        FocusCapture &focus;
        // Monotonic milliseconds, for the press length. A plain function: the
        // one thing asked of a clock is the time.
        std::function<qint64()> clockMs;
        // Times the hold delay.
        Scheduler scheduler;
        // How late the hotkey's last key event is being handled, in
        // milliseconds (null: never late).
        std::function<qint64()> keyLateMs = {};
    };

    static constexpr double minPressDuration = 0.2;
    static constexpr double holdToRecordDelay = 0.6;
    static constexpr double minAudioSeconds = 0.3;

    explicit DictationRecording(Services services, QObject *parent = nullptr);
    ~DictationRecording() override;

    // Who else may hold the hotkey (null: nobody); it must outlive this
    // object or be replaced first.
    // A held recording under way is dropped when its holder goes.
    void setHolder(HotkeyHolder *holder);

    // The hotkey's handlers.
    void handlePressStart();
    void handlePressEnd();

    // The application quits: no press starts anything any more, a start
    // waiting for the hold delay is dropped, and a dictation being recorded
    // stops as its release would stop it.
    void quit();

    void startHeldRecording() override;
    void stopHeldRecording() override;
    void discardHeldRecording() override;

signals:
    // A stopped recording worth processing, once its file is complete, with
    // the application in front when it started (unset: none was found).
    void recorded(const QString &wav, double audioSeconds, const std::optional<FocusSnapshot> &focus);
    // A press found no speech model to dictate with.
    void modelMissing();
    // A press found a permission missing.
    void permissionMissing(DictationHUDState::PermissionKind kind);

private:
    class StopByKey;

    void pressStartHold();
    void startRecordingToggle();
    bool ensureDictationPermissions();
    void beginRecording();
    void stopAndProcess();
    bool isHeldRecording() const { return !m_heldWav.isEmpty(); }

    // The press under way.
    struct Press {
        explicit Press(Scheduler scheduler) : pendingRecordStart(std::move(scheduler)) {}
        // The recording's file, named when a press is let through.
        QString currentWav;
        // Monotonic milliseconds, of the press and of the recorder's start.
        std::optional<qint64> startedAtMs;
        std::optional<qint64> recordingStartedAtMs;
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
        // The hotkey's holder took this press, so its release is the holder's.
        bool holderTookPress = false;
    };

    // The admission both kinds of press share; names the recording when it
    // lets the press through.
    bool admitPress();
    // Forgets the press; its file goes too.
    void dropPress();
    // Starts the capture of the focus snapshot for the recording that starts.
    void captureFocus();
    // The capture's answer is no longer wanted.
    void forgetFocus();
    void endHeld(const HeldRecording &recording);
    // The microphone did not start: the dictation, or the holder's
    // recording, ends as when it refuses at once.
    void endUnavailable();
    void endHeldUnavailable();

    Services m_services;
    Press m_press;
    // While the hotkey's key stops a recording: how late it is handled.
    qint64 m_stopLateMs = 0;
    HotkeyHolder *m_holder = nullptr;
    // The file of the held recording under way; empty when none runs.
    QString m_heldWav;
    bool m_quitting = false;
    qint64 m_heldStartedAtMs = 0;
};
