#include "engine/startup/ReadinessMonitor.h"

#include "engine/ai/LanguageModelStatus.h"
#include "platform/AccessibilityTrust.h"
#include "platform/InputMonitoringAccess.h"
#include "platform/SystemSettingsLinks.h"

#include <QGuiApplication>

ReadinessMonitor::ReadinessMonitor(Sources sources, QObject *parent, int pollIntervalMs)
    : QObject(parent)
    , m_sources(sources)
    , m_micStatus(m_sources.microphone.status())
    , m_axTrusted(m_sources.accessibility.isTrusted())
    , m_x11WindowsOnly(m_sources.accessibility.isWaylandSession())
    , m_inputMonitoringGranted(m_sources.inputMonitoring.isGranted())
    // The model asks its server when it is made; its answer comes below.
    , m_aiState(m_sources.languageModel.availability())
{
    m_pollTimer.setInterval(pollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &ReadinessMonitor::refresh);
    // A probe's answer is read, not asked for again: that would probe the
    // server once more for every answer.
    connect(
        &m_sources.languageModel, &LanguageModelStatus::availabilityChanged, this, [this] { read(false); },
        Qt::QueuedConnection);

    // Coming back to the application is when a user has just changed a
    // setting elsewhere. The refresh runs on a later turn of the event loop,
    // never inside the notification itself.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                QMetaObject::invokeMethod(this, &ReadinessMonitor::refresh, Qt::QueuedConnection);
        });
    }
    updatePolling();
}

ReadinessMonitor::~ReadinessMonitor() = default;

int ReadinessMonitor::missingCount() const
{
    return (m_micStatus == MicrophoneAccess::Status::Authorized ? 0 : 1) + (m_axTrusted ? 0 : 1)
           + (m_x11WindowsOnly ? 1 : 0);
}

AccessibilityTrust::Missing ReadinessMonitor::axMissing() const
{
    return m_sources.accessibility.missing();
}

void ReadinessMonitor::refresh()
{
    read(true);
}

void ReadinessMonitor::read(bool askModel)
{
    const MicrophoneAccess::Status mic = m_sources.microphone.status();
    const bool ax = m_sources.accessibility.isTrusted();
    const bool x11WindowsOnly = m_sources.accessibility.isWaylandSession();
    const bool inputMonitoring = m_sources.inputMonitoring.isGranted();
    // The cached state answers now; the probe this starts reports back
    // through availabilityChanged.
    if (askModel)
        m_sources.languageModel.refreshAvailability();
    const AIAvailabilityState ai = m_sources.languageModel.availability();

    const int missingBefore = missingCount();
    if (mic != m_micStatus) {
        m_micStatus = mic;
        emit micStatusChanged(mic);
    }
    if (ax != m_axTrusted) {
        m_axTrusted = ax;
        emit axTrustedChanged(ax);
    }
    m_x11WindowsOnly = x11WindowsOnly;
    if (inputMonitoring != m_inputMonitoringGranted) {
        m_inputMonitoringGranted = inputMonitoring;
        emit inputMonitoringGrantedChanged(inputMonitoring);
    }
    if (ai != m_aiState) {
        m_aiState = ai;
        emit aiStateChanged(ai);
    }
    if (missingCount() != missingBefore)
        emit readinessChanged();
    updatePolling();
}

void ReadinessMonitor::updatePolling()
{
    // A missing permission or a model that is off or still loading can change
    // at any moment; the kind of session the app was started in: a Wayland session stays one until
    // the user logs out, so it keeps no timer going on its own.
    const bool permissionMissing = m_micStatus != MicrophoneAccess::Status::Authorized || !m_axTrusted;
    const bool needed = permissionMissing || m_aiState == AIAvailabilityState::ModelNotReady
                        || m_aiState == AIAvailabilityState::IntelligenceOff;
    if (needed && !m_pollTimer.isActive())
        m_pollTimer.start();
    else if (!needed)
        m_pollTimer.stop();
}

void ReadinessMonitor::openMicrophoneSettings()
{
    m_sources.settingsLinks.open(SystemSettingsLinks::microphonePrivacy);
}

bool ReadinessMonitor::hasMicrophoneSettings() const
{
    return m_sources.settingsLinks.hasPage(SystemSettingsLinks::microphonePrivacy);
}

QFuture<bool> ReadinessMonitor::request()
{
    return m_sources.microphone.request();
}
