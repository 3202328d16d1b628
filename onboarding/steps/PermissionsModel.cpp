/*
 * Turns the host's microphone and display-access state into card states, status texts and session
 * flags for the permissions step, and passes the step's buttons on to the host or its readiness
 * monitor. No value is cached: every property reads the host or monitor when asked. The host's
 * permissionsChanged and the monitor's readinessChanged both re-emit as the single changed signal,
 * so QML re-reads every property together. stepShown asks for the microphone only while its status
 * is still NotDetermined.
 */
#include "onboarding/steps/PermissionsModel.h"

#include "core/StringCatalog.h"
#include "engine/startup/ReadinessMonitor.h"
#include "engine/dictation/DictationTexts.h"
#include "onboarding/steps/StepHost.h"

PermissionsModel::PermissionsModel(StepHost &host, QObject *parent) : QObject(parent), m_host(host)
{
    connect(&m_host, &StepHost::permissionsChanged, this, &PermissionsModel::changed);
    connect(&m_host.readiness(), &ReadinessMonitor::readinessChanged, this, &PermissionsModel::changed);
}

PermissionsModel::CardState PermissionsModel::micCardState() const
{
    // Denied and Restricted both show as Denied; NotDetermined breaks out to NotRequested.
    switch (m_host.micStatus()) {
    case MicrophoneAccess::Status::Authorized: return Granted;
    case MicrophoneAccess::Status::Denied:
    case MicrophoneAccess::Status::Restricted: return Denied;
    case MicrophoneAccess::Status::NotDetermined: break;
    }
    return NotRequested;
}

PermissionsModel::CardState PermissionsModel::axCardState() const
{
    return m_host.axTrusted() ? Granted : Denied;
}

bool PermissionsModel::anyMissing() const
{
    return !m_host.permissionsGranted();
}

bool PermissionsModel::allThere() const
{
    // A granted set of permissions still falls short of allThere when hotkeys and typing reach
    // only X11 windows.
    return !anyMissing() && !x11WindowsOnly();
}

QString PermissionsModel::micStatusText() const
{
    // Empty for any status but Authorized, so the card's button stands in for the text.
    if (m_host.micStatus() != MicrophoneAccess::Status::Authorized)
        return QString();
    StringCatalog::ensureInstalled();
    //% "Allowed: on this computer every app may use the microphone."
    return qtTrId("onboarding.permissions.mic.status.allowed");
}

QString PermissionsModel::axStatusText() const
{
    // An untrusted display lists what the readiness monitor found missing instead.
    if (!m_host.axTrusted())
        return DictationTexts::displayLacksAndHelps(m_host.readiness().axMissing());
    StringCatalog::ensureInstalled();
    //% "Available: this X server lets Orvinta listen for keys and type."
    return qtTrId("onboarding.permissions.ax.status.available");
}

bool PermissionsModel::micSettingsAvailable() const
{
    return m_host.readiness().hasMicrophoneSettings();
}

bool PermissionsModel::x11WindowsOnly() const
{
    return m_host.readiness().x11WindowsOnly();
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
    m_host.requestMic();
}

void PermissionsModel::openMicrophoneSettings()
{
    m_host.readiness().openMicrophoneSettings();
}

void PermissionsModel::stepShown()
{
    // Once the status is decided, a later visit asks nothing.
    if (m_host.micStatus() == MicrophoneAccess::Status::NotDetermined)
        m_host.requestMic();
}
