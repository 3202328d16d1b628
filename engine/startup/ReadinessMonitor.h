#pragma once
#include "engine/ai/AIAvailabilityState.h"
#include "platform/AccessibilityTrust.h"
#include "platform/MicrophoneAccess.h"

#include <QFuture>
#include <QObject>
#include <QTimer>

#include <memory>

class InputMonitoringAccess;
class LanguageModelStatus;
class SystemSettingsLinks;

// Whether dictation can work: the microphone, Accessibility (global keys and
// synthetic typing), the session (on Wayland they reach X11 windows only),
// Input Monitoring and the local language model. Reads
// them again when the application becomes active and every 2 s while
// something that can still change in this session is missing (not the
// session's kind); publishes real changes only.
class ReadinessMonitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MicrophoneAccess::Status micStatus READ micStatus NOTIFY micStatusChanged)
    Q_PROPERTY(bool axTrusted READ axTrusted NOTIFY axTrustedChanged)
    Q_PROPERTY(bool x11WindowsOnly READ x11WindowsOnly NOTIFY readinessChanged)
    Q_PROPERTY(bool inputMonitoringGranted READ inputMonitoringGranted NOTIFY inputMonitoringGrantedChanged)
    Q_PROPERTY(AIAvailabilityState aiState READ aiState NOTIFY aiStateChanged)
    Q_PROPERTY(bool isReady READ isReady NOTIFY readinessChanged)
    Q_PROPERTY(int missingCount READ missingCount NOTIFY readinessChanged)

public:
    // Everything the monitor reads; all of it outlives the monitor.
    struct Sources {
        MicrophoneAccess &microphone;
        AccessibilityTrust &accessibility;
        InputMonitoringAccess &inputMonitoring;
        SystemSettingsLinks &settingsLinks;
        LanguageModelStatus &languageModel;
    };

    static constexpr int defaultPollIntervalMs = 2000;

    // `pollIntervalMs`: the pause between readings while something is missing.
    explicit ReadinessMonitor(Sources sources, QObject *parent = nullptr, int pollIntervalMs = defaultPollIntervalMs);
    ~ReadinessMonitor() override;

    MicrophoneAccess::Status micStatus() const { return m_micStatus; }
    bool axTrusted() const { return m_axTrusted; }
    // What the display lacks while Accessibility is missing (read afresh).
    AccessibilityTrust::Missing axMissing() const;
    // A Wayland session: the hotkey and typing reach X11 windows only.
    bool x11WindowsOnly() const { return m_x11WindowsOnly; }
    bool inputMonitoringGranted() const { return m_inputMonitoringGranted; }
    AIAvailabilityState aiState() const { return m_aiState; }

    // The microphone, Accessibility and an X11 session; Input Monitoring and
    // the local model do not count.
    bool isReady() const { return missingCount() == 0; }
    int missingCount() const;

    void openMicrophoneSettings();
    // Whether this desktop has a page openMicrophoneSettings() would open.
    bool hasMicrophoneSettings() const;
    // The desktop's settings pages, for the other pages the guide opens.
    SystemSettingsLinks *settingsLinks() const { return &m_sources.settingsLinks; }
    // Asks for microphone access; resolves with whether it was granted. The
    // published status follows at the next refresh.
    QFuture<bool> request();

public slots:
    // Reads everything again, and asks the local model's server again.
    void refresh();

signals:
    void micStatusChanged(MicrophoneAccess::Status status);
    void axTrustedChanged(bool trusted);
    void inputMonitoringGrantedChanged(bool granted);
    void aiStateChanged(AIAvailabilityState state);
    // isReady or missingCount changed.
    void readinessChanged();

private:
    // `askModel`: whether the model's server is asked again too; its own
    // answer arriving is read as it is.
    void read(bool askModel);
    void updatePolling();

    Sources m_sources;
    MicrophoneAccess::Status m_micStatus;
    bool m_axTrusted;
    bool m_x11WindowsOnly;
    bool m_inputMonitoringGranted;
    AIAvailabilityState m_aiState;
    QTimer m_pollTimer;
};
