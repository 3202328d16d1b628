#include "onboarding/OnboardingController.h"

#include "engine/settings/AppSettings.h"
#include "onboarding/LiveDemo.h"
#include "onboarding/ModelDownloadRelay.h"
#include "onboarding/PermissionMirror.h"
#include "onboarding/steps/StepHost.h"
#include "platform/Logging.h"

#include <algorithm>

namespace {

// The guide as its steps see it: the demo, the permission mirror and the
// controller's hold on the hotkey, each of their changes passed on as the
// one change a step listens for.
class ControllerStepHost : public StepHost
{
public:
    ControllerStepHost(OnboardingController *controller, LiveDemo &demo, PermissionMirror &permissions)
        : StepHost(controller), m_controller(controller), m_demo(demo), m_permissions(permissions)
    {
        connect(&demo, &LiveDemo::phaseChanged, this, &StepHost::demoChanged);
        connect(&demo, &LiveDemo::transcriptChanged, this, &StepHost::demoChanged);
        connect(&demo, &LiveDemo::didWhisperWarmupChanged, this, &StepHost::demoChanged);
        connect(&permissions, &PermissionMirror::permissionsChanged, this, &StepHost::permissionsChanged);
    }

    DemoPhase demoPhase() const override { return m_demo.phase(); }
    QString demoTranscript() const override { return m_demo.transcript(); }
    bool demoCutShort() const override { return m_demo.cutShort(); }
    QString demoErrorMessage() const override { return m_demo.errorMessage(); }
    bool didWhisperWarmup() const override { return m_demo.didWhisperWarmup(); }
    void startDemoRecording() override { m_demo.startRecording(); }
    void stopDemoRecording() override { m_demo.stopRecording(); }

    MicrophoneAccess::Status micStatus() const override { return m_permissions.micStatus(); }
    bool axTrusted() const override { return m_permissions.axTrusted(); }
    bool permissionsGranted() const override { return m_permissions.permissionsGranted(); }
    void requestMic() override { m_permissions.requestMic(); }
    ReadinessMonitor &readiness() const override { return m_permissions.readiness(); }

    RecorderServices *recorderServices() const override { return m_controller->recorderServices(); }
    void setSuspendHotkey(bool suspend) override { m_controller->setSuspendHotkey(suspend); }

private:
    OnboardingController *m_controller;
    LiveDemo &m_demo;
    PermissionMirror &m_permissions;
};

} // namespace

OnboardingController::OnboardingController(Services services, QObject *parent)
    : QObject(parent), m_settings(services.settings)
{
    m_download = new ModelDownloadRelay(services.models, this);
    m_permissionMirror = new PermissionMirror(services.readiness, this);
    m_demo = new LiveDemo(services.settings, services.recorder, services.runner, *m_download, services.warmup, this);
    m_stepHost = new ControllerStepHost(this, *m_demo, *m_permissionMirror);
    m_permissions = new PermissionsModel(*m_stepHost, this);
}

OnboardingController::~OnboardingController() = default;

DownloadStepModel *OnboardingController::download() const
{
    return m_download->stepModel();
}

void OnboardingController::setStep(int step)
{
    step = std::clamp(step, 0, stepCount - 1);
    if (step == m_step)
        return;
    // Only the demo step may hold the hotkey: on any other a press would
    // record with nothing on screen to show it.
    if (m_step == demoStep) {
        m_demo->discard();
        setCaptureHotkey(false);
    }
    m_step = step;
    qCInfo(lcOnboarding) << "step" << m_step + 1 << "of" << stepCount;
    emit stepChanged(m_step);
}

void OnboardingController::setSuspendHotkey(bool suspend)
{
    m_suspendHotkey = suspend;
}

void OnboardingController::setCaptureHotkey(bool capture)
{
    m_captureHotkey = capture;
}

void OnboardingController::next()
{
    if (m_step >= stepCount - 1) {
        m_demo->discard();
        setCaptureHotkey(false);
        m_settings.setHasOnboarded(true);
        qCInfo(lcOnboarding) << "onboarding finished";
        emit finished();
        return;
    }
    setStep(m_step + 1);
    stepEntered();
}

void OnboardingController::guideClosed()
{
    m_demo->discard();
    setCaptureHotkey(false);
    setSuspendHotkey(false);
}

void OnboardingController::stepEntered()
{
    switch (m_step) {
    case demoStep: setCaptureHotkey(true); break;
    case downloadStep:
        // The hotkey keeps whatever the user left it with; a download that
        // stopped starts again.
        m_download->resume();
        break;
    default: setCaptureHotkey(false); break;
    }
}

void OnboardingController::showModelDownload()
{
    // Leaving the demo step drops a recording under way and hands the hotkey
    // back to dictation.
    setStep(downloadStep);
    stepEntered();
    m_demo->forget();
}

HotkeyHolder::Hold OnboardingController::hotkeyHold() const
{
    if (m_suspendHotkey)
        return Hold::Ignored;
    if (!m_captureHotkey)
        return Hold::None;
    // A press while the demo transcribes starts nothing, and its release
    // stops nothing.
    return m_demo->phase() == DemoPhase::Transcribing ? Hold::Ignored : Hold::Recordings;
}

void OnboardingController::heldRecordingStarted()
{
    m_demo->recordingStarted();
}

void OnboardingController::heldMicrophoneLost()
{
    m_demo->microphoneLost();
}

void OnboardingController::heldRecordingEnded(const HeldRecording &recording)
{
    m_demo->recordingEnded(recording);
}
