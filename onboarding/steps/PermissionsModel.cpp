#include "onboarding/steps/PermissionsModel.h"

#include "engine/app/ReadinessMonitor.h"
#include "engine/dictation/DictationTexts.h"
#include "onboarding/OnboardingController.h"

PermissionsModel::PermissionsModel(OnboardingController *controller, QObject *parent)
    : QObject(parent), m_controller(controller)
{
    connect(m_controller, &OnboardingController::permissionsChanged, this, &PermissionsModel::changed);
    connect(m_controller, &OnboardingController::micStatusChanged, this, &PermissionsModel::changed);
    if (ReadinessMonitor *readiness = m_controller->readiness())
        connect(readiness, &ReadinessMonitor::readinessChanged, this, &PermissionsModel::changed);
}

PermissionsModel::CardState PermissionsModel::micCardState() const
{
    switch (m_controller->micStatus()) {
    case MicrophoneAccess::Status::Authorized: return Granted;
    case MicrophoneAccess::Status::Denied:
    case MicrophoneAccess::Status::Restricted: return Denied;
    case MicrophoneAccess::Status::NotDetermined: break;
    }
    return NotRequested;
}

PermissionsModel::CardState PermissionsModel::axCardState() const
{
    return m_controller->axTrusted() ? Granted : NotRequested;
}

bool PermissionsModel::anyMissing() const
{
    return !m_controller->permissionsGranted();
}

bool PermissionsModel::micSettingsAvailable() const
{
    return m_controller->readiness() && m_controller->readiness()->hasMicrophoneSettings();
}

bool PermissionsModel::x11WindowsOnly() const
{
    return m_controller->readiness() && m_controller->readiness()->x11WindowsOnly();
}

QString PermissionsModel::sessionText() const
{
    return DictationTexts::x11WindowsOnly();
}

QString PermissionsModel::sessionHint() const
{
    return DictationTexts::x11SessionHelps();
}

void PermissionsModel::allowMicrophone()
{
    m_controller->requestMic();
}

void PermissionsModel::openMicrophoneSettings()
{
    if (ReadinessMonitor *readiness = m_controller->readiness())
        readiness->openMicrophoneSettings();
}

void PermissionsModel::stepShown()
{
    if (m_controller->micStatus() == MicrophoneAccess::Status::NotDetermined)
        m_controller->requestMic();
}
