#pragma once
#include "engine/dictation/HotkeyHolder.h"
#include "onboarding/LiveDemo.h"
#include "onboarding/steps/DownloadStepModel.h"
#include "onboarding/steps/PermissionsModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppSettings;
class ModelDownloadRelay;
class ModelProvisioning;
class PermissionMirror;
class ReadinessMonitor;
class RecorderServices;
class StepHost;
class Warmup;
class WhisperRunner;

// The model of the first-run guide: the step on screen and the two flags
// through which the guide holds the dictation hotkey (HotkeyHolder). It
// composes the guide's other parts, which it makes and keeps: the live demo
// (LiveDemo), which the road's recordings for the hotkey are handed to, the
// mirror of the permissions (PermissionMirror) and the hand on the model's
// download (ModelDownloadRelay). The app makes one and keeps it; everything
// happens on the GUI thread except the transcriber runs.
class OnboardingController : public QObject, public HotkeyHolder
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one controller, made by the app")
    Q_PROPERTY(int step READ step WRITE setStep NOTIFY stepChanged)
    Q_PROPERTY(PermissionsModel *permissions READ permissions CONSTANT)
    Q_PROPERTY(DownloadStepModel *download READ download CONSTANT)

public:
    // Steps: 0 welcome, 1 everywhere, 2 permissions, 3 download, 4 hotkey, 5 demo.
    static constexpr int stepCount = 6;
    static constexpr int permissionsStep = 2;
    static constexpr int downloadStep = 3;
    static constexpr int demoStep = 5;

    // What the guide is handed; each must outlive the controller.
    struct Services {
        // The demo's language and where finishing the guide is remembered.
        AppSettings &settings;
        // The dictation road, which records for the demo's button; the
        // road's answers come through HotkeyHolder, to which the app
        // attaches the controller.
        HeldRecorder &recorder;
        // The engine's transcriber, which the demo runs.
        const WhisperRunner &runner;
        // The engine's model download, which the download step shows and
        // starts again.
        ModelProvisioning &models;
        // The transcriber's warm-up, which the demo mirrors and marks.
        Warmup &warmup;
        // The permissions mirrored for the steps, the microphone request and
        // the settings pages.
        ReadinessMonitor &readiness;
    };

    explicit OnboardingController(Services services, QObject *parent = nullptr);
    ~OnboardingController() override;

    int step() const { return m_step; }
    // Moves to a step without entering it (the Back button): the hotkey
    // flags stay as they are, except that leaving the demo step hands the
    // hotkey back to dictation and drops a recording under way, so the
    // microphone never opens behind another step.
    void setStep(int step);

    LiveDemo &demo() const { return *m_demo; }
    PermissionMirror &permissionMirror() const { return *m_permissionMirror; }
    PermissionsModel *permissions() const { return m_permissions; }
    // What the steps' models see of the guide.
    StepHost *stepHost() const { return m_stepHost; }
    DownloadStepModel *download() const;

    // Owned by the hotkey step while it records a custom shortcut.
    void setSuspendHotkey(bool suspend);
    void setCaptureHotkey(bool capture);
    // What the hotkey step's recorder is lent, the same as the settings
    // pages' (which must outlive the controller; none: nothing); kept here
    // because each window makes its steps afresh.
    void setRecorderServices(RecorderServices *services) { m_recorderServices = services; }
    RecorderServices *recorderServices() const { return m_recorderServices; }

    // A press found the speech model missing: the guide moves to its
    // download step and enters it (the download starts again if it
    // stopped), and the demo's last result, made with the model that went,
    // is forgotten, so the steps after the download run as on a first run.
    void showModelDownload();

    // Forward one step and enter it; on the last step, finish the guide:
    // drop a demo recording under way, release the hotkey, remember that the
    // user has onboarded and announce `finished` (the window closes).
    Q_INVOKABLE void next();

    // The guide's window was closed before the end: the hotkey goes back to
    // dictation and a demo recording under way is dropped.
    void guideClosed();

    // The hotkey: ignored while a shortcut is recorded or the demo
    // transcribes, the demo's while its step holds it.
    Hold hotkeyHold() const override;
    void heldRecordingStarted() override;
    void heldMicrophoneLost() override;
    void heldRecordingEnded(const HeldRecording &recording) override;

signals:
    void stepChanged(int step);
    void finished();

private:
    void stepEntered();

    AppSettings &m_settings;
    ModelDownloadRelay *m_download = nullptr;
    PermissionMirror *m_permissionMirror = nullptr;
    LiveDemo *m_demo = nullptr;
    StepHost *m_stepHost = nullptr;
    PermissionsModel *m_permissions = nullptr;
    int m_step = 0;
    bool m_suspendHotkey = false;
    bool m_captureHotkey = false;
    RecorderServices *m_recorderServices = nullptr;
};
