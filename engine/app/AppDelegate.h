#pragma once
#include "engine/delivery/FocusSnapshot.h"
#include "engine/settings/Languages.h"
#include "engine/delivery/TextInserter.h"
#include "engine/transcription/WhisperRunner.h"
#include "engine/app/DictationHud.h"
#include "platform/AccessibilityTrust.h"
#include "platform/AudioInput.h"
#include "platform/GlobalKeySource.h"
#include "platform/LanguageRecognizer.h"
#include "platform/MicrophoneAccess.h"
#include "platform/SoundPlayer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class AIStream;
class AppSettings;
class AudioRecorder;
class HotkeyManager;
class LanguageModelError;
class LocalLanguageModel;
class MenuBarController;
class ModelStore;
class ReadinessMonitor;
class StatsStore;
class TranslateToggleHotkey;
struct AIFailureKind;

// Owns the engine's long-lived parts (menu-bar state, recorder, both hotkeys,
// the transcriber runner) and carries one dictation at a time from the press
// of the hotkey to the delivered text. Lives on the GUI thread; every step of
// a dictation runs there, and only the transcriber runs and the typing leave it.
class AppDelegate : public QObject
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

    // Everything the delegate works with. The HUD is required; the others,
    // left empty, are the process-wide instance or the platform's own, and
    // without a guide no press is held back for it. Tests hand in fakes.
    struct Services {
        AppSettings *settings = nullptr;
        DictationHud *hud = nullptr;
        TextInserter *inserter = nullptr;
        StatsStore *stats = nullptr;
        ModelStore *models = nullptr;
        ReadinessMonitor *readiness = nullptr;
        LocalLanguageModel *languageModel = nullptr;
        std::optional<Onboarding> onboarding;
        std::unique_ptr<MicrophoneAccess> microphone;
        std::unique_ptr<AccessibilityTrust> accessibility;
        std::unique_ptr<AudioInput> audioInput;
        std::unique_ptr<GlobalKeySource> hotkeySource;
        std::unique_ptr<GlobalKeySource> translateToggleSource;
        std::unique_ptr<LanguageRecognizer> languageRecognizer;
        std::unique_ptr<SoundPlayer> sounds;
        std::function<WhisperRunner()> makeRunner;
        std::function<std::optional<FocusSnapshot>()> captureFocus;
        // Monotonic milliseconds, for the press length.
        std::function<qint64()> clockMs;
    };

    // The values one dictation is processed with, fixed once at its stop.
    struct RouteValues {
        QString wav;
        double audioSeconds = 0;
        TextInserter::ResolvedMode mode = TextInserter::ResolvedMode::Paste;
        TargetLanguage target;
        QString sourceCode;
        bool aiAvailable = false;
        bool useCleanup = false;
        bool useAI = false;
    };

    static constexpr double minPressDuration = 0.2;
    static constexpr double holdToRecordDelay = 0.6;
    static constexpr double minAudioSeconds = 0.3;

    explicit AppDelegate(Services services, QObject *parent = nullptr);
    ~AppDelegate() override;

    MenuBarController *menuBar() const { return m_menuBar; }
    AudioRecorder *recorder() const { return m_recorder; }
    HotkeyManager *hotkey() const { return m_hotkey; }
    TranslateToggleHotkey *translateToggle() const { return m_translateToggle; }
    // Created on first use, then kept.
    const WhisperRunner &whisper();

    // Hands the hotkeys their handlers and bindings (and keeps the bindings
    // in step with the settings) and starts watching the keyboard.
    void installHotkeys();

    // The hotkey's handlers.
    void handlePressStart();
    void handlePressEnd();

    // The steps of a dictation.
    void pressStartHold();
    void startRecordingToggle();
    bool ensureDictationPermissions();
    void beginRecording();
    void stopAndProcess();
    void discardRecording(const QString &wav);

    // The permission card's two handlers.
    void permissionCardDismissed();
    void permissionCardOpenSettings(DictationHUDState::PermissionKind kind);
    bool proactivePermissionHUDDismissed() const { return m_proactivePermissionHUDDismissed; }

    // The translate-toggle shortcut's action: translation off, or back on to
    // the last target.
    static void toggleTranslation(AppSettings *settings);

    // Where an English-target dictation's speech came from: the configured
    // language, or the one recognised in the transcript ("auto" when none).
    QString resolveEnglishTargetSource(const QString &configured, const QString &transcript) const;

    // A dictation's record from its text, as it is saved.
    static qint64 wordCount(const QString &text);

    QString currentWav() const { return m_currentWav; }
    bool hasPendingRecordStart() const { return m_pendingRecordStart != nullptr; }
    const std::optional<FocusSnapshot> &focusSnapshot() const { return m_focusSnapshot; }

signals:
    // The dictation has ended, one way or another (tests wait for it).
    void dictationEnded();

private:
    using Continue = std::function<void(const QString &)>;

    Onboarding onboarding() const;
    // The admission both kinds of press share; names the recording when it
    // lets the press through.
    bool admitPress();
    void processRecording(const RouteValues &route);
    void runTranscriber(const RouteValues &route, WhisperMode mode, Continue onText);
    void translateDirectToEnglish(const RouteValues &route);
    void transcribePlain(const RouteValues &route);
    void handleTranscript(const QString &transcript, const RouteValues &route);
    void deliverEnglishTarget(const QString &transcript, const RouteValues &route);
    void translateTranscriptToEnglish(const QString &transcript, const RouteValues &route);
    void translateWithAI(const QString &transcript, const RouteValues &route);
    void translateTwoHop(const QString &transcript, const RouteValues &route);
    void cleanupWithAI(const QString &transcript, const RouteValues &route);
    void whisperTranslateFallback(const QString &transcript, const RouteValues &route);

    // Streams the model's answer for `text` into the application in front.
    // `onFailure` gets the error's kind and whether any piece had arrived.
    void streamModel(const QString &instructions, const QString &text, const QString &sourceText,
                     const RouteValues &route, std::function<bool(const AIFailureKind &, bool)> beforeFirstPiece);

    void deliver(const QString &text, const RouteValues &route);
    void saveDictationSession(const QString &text, const RouteValues &route, bool directEnglish);
    void finishDictation(const QString &wav);
    void reportTranscriptionFailure(const QString &wav);
    void reportAIFailure(const AIFailureKind &kind, const QString &wav);
    void showFocusNotice(const TextInserter::FocusNotice &notice);
    void showHudNotice(const QString &text, DictationHUDState::NoticeTone tone, double seconds);
    void setHudTranslating(const QString &name);

    Services m_services;
    MenuBarController *m_menuBar;
    AudioRecorder *m_recorder;
    HotkeyManager *m_hotkey;
    TranslateToggleHotkey *m_translateToggle;
    std::optional<WhisperRunner> m_whisper;

    QString m_currentWav;
    std::optional<qint64> m_pressStartedAtMs;
    QPointer<QTimer> m_pendingRecordStart;
    std::optional<FocusSnapshot> m_focusSnapshot;
    bool m_proactivePermissionHUDDismissed = false;
};
