#pragma once
#include "platform/MicrophoneAccess.h"

#include <QObject>

class ReadinessMonitor;

// The guide's mirror of the two permissions the readiness monitor watches:
// announced (permissionsChanged) only when one of them changes, so the steps
// redraw only then. Also makes the guide's microphone request. On the GUI
// thread.
class PermissionMirror : public QObject
{
    Q_OBJECT

public:
    // `readiness` must outlive the mirror.
    explicit PermissionMirror(ReadinessMonitor &readiness, QObject *parent = nullptr);

    MicrophoneAccess::Status micStatus() const { return m_micStatus; }
    bool axTrusted() const { return m_axTrusted; }
    // The microphone and Accessibility both granted.
    bool permissionsGranted() const;
    // Asks for microphone access whatever the status, then reads the status
    // again and announces the answer (micRequestAnswered).
    void requestMic();
    ReadinessMonitor &readiness() const { return m_readiness; }

signals:
    void permissionsChanged();
    // The microphone request was answered; the guide's window comes forward.
    void micRequestAnswered();

private:
    void mirror();
    void setMicStatus(MicrophoneAccess::Status status);
    void setAxTrusted(bool trusted);

    ReadinessMonitor &m_readiness;
    MicrophoneAccess::Status m_micStatus = MicrophoneAccess::Status::Authorized;
    bool m_axTrusted = true;
};
