#pragma once
#include "engine/dictation/HotkeyHolder.h"
#include "engine/transcription/WhisperRunner.h"
#include "onboarding/steps/DemoPhase.h"
#include "onboarding/steps/DownloadStepModel.h"
#include "onboarding/steps/PermissionsModel.h"
#include "platform/MicrophoneAccess.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

#include <functional>
#include <memory>

class AppSettings;
class ModelProvisioning;
class ReadinessMonitor;
class RecorderServices;
class StepHost;
class Warmup;

// The model of the first-run guide: the step on screen, the two flags through
// which the guide holds the dictation hotkey (HotkeyHolder), and the live
// demo, whose recordings the dictation road makes and hands over and which
// transcribes them as dictation does. The app makes one and keeps it;
// everything happens on the GUI thread except the transcriber runs.
class OnboardingController : public QObject, public HotkeyHolder
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one controller, made by the app")
    Q_PROPERTY(int step READ step WRITE setStep NOTIFY stepChanged)
    Q_PROPERTY(PermissionsModel *permissions READ permissions CONSTANT)
    Q_PROPERTY(DownloadStepModel *download READ download CONSTANT)

public:
    using RunnerFactory = std::function<WhisperRunner()>;

    // Steps: 0 welcome, 1 everywhere, 2 permissions, 3 download, 4 hotkey, 5 demo.
    static constexpr int stepCount = 6;
    static constexpr int permissionsStep = 2;
    static constexpr int downloadStep = 3;
    static constexpr int demoStep = 5;

    // What the user reads when the transcriber fails: its errors carry no
    // text of their own.
    static QString transcriptionFailedText();
    // What the user reads when the demo's recording has nowhere private to go.
    static QString recordingNotSavedText();
    // What the demo says when it finds the speech model missing, while its
    // download runs and once it has failed.
    static QString modelDownloadingText();
    static QString modelDownloadFailedText();

    // `settings` (which must outlive the controller): the demo's language and
    // where finishing the guide is remembered. `recorder` (which must outlive
    // the controller): the dictation road, which records for the demo's
    // button; the road's answers come through HotkeyHolder, to which the app
    // attaches the controller. `makeRunner`: the engine's transcriber, made
    // for each demo. `models` (which must outlive the controller; null: no
    // download, as in tests of the other steps): the engine's model download,
    // which the download step shows and starts again. `warmup` (which must
    // outlive the controller, may be null): mirrored. `readiness` (which must
    // outlive the controller, may be null: both permissions count as granted):
    // the permissions mirrored for the steps, the microphone request and the
    // settings pages.
    OnboardingController(AppSettings &settings, HeldRecorder &recorder, RunnerFactory makeRunner,
                         ModelProvisioning *models = nullptr, Warmup *warmup = nullptr,
                         ReadinessMonitor *readiness = nullptr, QObject *parent = nullptr);
    ~OnboardingController() override;

    int step() const { return m_step; }
    // Moves to a step without entering it (the Back button): the hotkey
    // flags stay as they are, except that leaving the demo step hands the
    // hotkey back to dictation and drops a recording under way, so the
    // microphone never opens behind another step.
    void setStep(int step);

    // Mirrors of the readiness monitor, announced (permissionsChanged) only
    // when they change.
    MicrophoneAccess::Status micStatus() const { return m_micStatus; }
    bool axTrusted() const { return m_axTrusted; }
    // The microphone and Accessibility both granted.
    bool permissionsGranted() const;
    bool didWhisperWarmup() const { return m_didWhisperWarmup; }
    // Asks for microphone access whatever the status, then reads the status
    // again and asks for the guide's window in front (micRequestAnswered).
    Q_INVOKABLE void requestMic();
    ReadinessMonitor *readiness() const { return m_readiness; }

    PermissionsModel *permissions() const { return m_permissions; }
    // What the steps' models see of the guide.
    StepHost *stepHost() const { return m_stepHost; }
    DownloadStepModel *download() const { return m_download; }

    // Owned by the hotkey step while it records a custom shortcut.
    void setSuspendHotkey(bool suspend);
    void setCaptureHotkey(bool capture);
    // What the hotkey step's recorder is lent, the same as the settings
    // pages' (which must outlive the controller; none: nothing); kept here
    // because each window makes its steps afresh.
    void setRecorderServices(RecorderServices *services) { m_recorderServices = services; }
    RecorderServices *recorderServices() const { return m_recorderServices; }

    // Error: demoErrorMessage says why; ModelMissing: it says where the
    // model's download stands.
    DemoPhase demoPhase() const { return m_demoPhase; }
    // The failure's text while the phase is Error, where the model's
    // download stands while it is ModelMissing, otherwise empty.
    QString demoErrorMessage() const;
    QString demoTranscript() const { return m_demoTranscript; }
    // The microphone went away during the demo's recording (the recording
    // under way, or the one whose result is shown): what was heard stops there.
    bool demoCutShort() const { return m_demoCutShort; }

    ModelProvisioning *models() const { return m_models; }

    // A press found the speech model missing: the guide moves to its
    // download step and enters it (the download starts again if it
    // stopped), and the demo's last result, made with the model that went,
    // is forgotten, so the steps after the download run as on a first run.
    void showModelDownload();

    // Forward one step and enter it; on the last step, finish the guide:
    // drop a demo recording under way, release the hotkey, remember that the
    // user has onboarded and announce `finished` (the window closes).
    Q_INVOKABLE void next();

    // Stops a demo recording under way without transcribing it and deletes
    // its file; the phase goes back to idle. Anything else is left alone.
    Q_INVOKABLE void discardDemo();
    // The guide's window was closed before the end: the hotkey goes back to
    // dictation and a demo recording under way is dropped.
    void guideClosed();

    // The demo's own button. Both return at once; a press while busy and a
    // release while not recording are ignored.
    Q_INVOKABLE void startDemoRecording();
    Q_INVOKABLE void stopDemoRecording();

    // The hotkey: ignored while a shortcut is recorded or the demo
    // transcribes, the demo's while its step holds it.
    Hold hotkeyHold() const override;
    void heldRecordingStarted() override;
    void heldMicrophoneLost() override;
    void heldRecordingEnded(const HeldRecording &recording) override;

signals:
    void stepChanged(int step);
    void demoPhaseChanged();
    void demoTranscriptChanged(const QString &transcript);
    void finished();
    void permissionsChanged();
    void didWhisperWarmupChanged();
    // The microphone request was answered; the guide's window comes forward.
    void micRequestAnswered();

private:
    void stepEntered();
    void setDemoPhase(DemoPhase phase, const QString &errorMessage = {});
    void setDemoTranscript(const QString &transcript);
    void setDemoCutShort(bool cutShort);
    // The model's download moved on while the demo waits for the model.
    void modelDownloadChanged();
    // Transcribes the demo's saved recording as dictation does, then removes it.
    void transcribeDemo(const QString &wav);
    void setMicStatus(MicrophoneAccess::Status status);
    void setAxTrusted(bool trusted);
    void setDidWhisperWarmup(bool warm);
    void mirrorReadiness();

    AppSettings *m_settings;
    HeldRecorder *m_recorder;
    RunnerFactory m_makeRunner;
    ModelProvisioning *m_models;
    Warmup *m_warmup;
    ReadinessMonitor *m_readiness;
    StepHost *m_stepHost = nullptr;
    PermissionsModel *m_permissions = nullptr;
    DownloadStepModel *m_download = nullptr;
    int m_step = 0;
    MicrophoneAccess::Status m_micStatus = MicrophoneAccess::Status::Authorized;
    bool m_axTrusted = true;
    bool m_didWhisperWarmup = false;
    bool m_suspendHotkey = false;
    bool m_captureHotkey = false;
    RecorderServices *m_recorderServices = nullptr;
    DemoPhase m_demoPhase = DemoPhase::Idle;
    QString m_demoErrorMessage;
    QString m_demoTranscript;
    bool m_demoCutShort = false;
};
