/*
 * Keeps the guide's copy of the readiness monitor's microphone status and Accessibility trust,
 * filled at construction and read again on each of the monitor's two change signals; the setters
 * compare before storing, so permissionsChanged fires only when a value really moves.
 */
#include "onboarding/PermissionMirror.h"

#include "engine/startup/ReadinessMonitor.h"

PermissionMirror::PermissionMirror(ReadinessMonitor &readiness, QObject *parent)
    : QObject(parent), m_readiness(readiness)
{
    mirror();
    connect(&m_readiness, &ReadinessMonitor::micStatusChanged, this, &PermissionMirror::mirror);
    connect(&m_readiness, &ReadinessMonitor::axTrustedChanged, this, &PermissionMirror::mirror);
}

void PermissionMirror::mirror()
{
    setMicStatus(m_readiness.micStatus());
    setAxTrusted(m_readiness.axTrusted());
}

bool PermissionMirror::permissionsGranted() const
{
    return m_micStatus == MicrophoneAccess::Status::Authorized && m_axTrusted;
}

void PermissionMirror::setMicStatus(MicrophoneAccess::Status status)
{
    if (status == m_micStatus)
        return;
    m_micStatus = status;
    emit permissionsChanged();
}

void PermissionMirror::setAxTrusted(bool trusted)
{
    if (trusted == m_axTrusted)
        return;
    m_axTrusted = trusted;
    emit permissionsChanged();
}

void PermissionMirror::requestMic()
{
    // The answer itself tells nothing the fresh status does not.
    m_readiness.request().then(this, [this](bool) {
        // The monitor is refreshed before its status is read, so the mirror takes the post-answer
        // status, and micRequestAnswered comes after that update.
        m_readiness.refresh();
        setMicStatus(m_readiness.micStatus());
        emit micRequestAnswered();
    });
}
