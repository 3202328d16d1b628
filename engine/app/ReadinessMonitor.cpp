#include "engine/app/ReadinessMonitor.h"

#include "engine/ai/LocalLanguageModel.h"
#include "platform/AccessibilityTrust.h"
#include "platform/InputMonitoringAccess.h"
#include "platform/SystemSettingsLinks.h"

#include <QGuiApplication>

std::unique_ptr<ReadinessMonitor> ReadinessMonitor::overModel(Sources sources, LocalLanguageModel *model,
                                                              int pollIntervalMs)
{
    // The cached state answers now; the probe it starts reports back through
    // availabilityChanged below.
    sources.aiState = [model] {
        model->refreshAvailability();
        return model->availability();
    };
    auto monitor = std::make_unique<ReadinessMonitor>(std::move(sources), nullptr, pollIntervalMs);
    QObject::connect(model, &LocalLanguageModel::availabilityChanged, monitor.get(), &ReadinessMonitor::refresh,
                     Qt::QueuedConnection);
    return monitor;
}

namespace {

ReadinessMonitor::Sources required(ReadinessMonitor::Sources sources)
{
    if (!sources.microphone || !sources.accessibility || !sources.inputMonitoring || !sources.aiState
        || !sources.settingsLinks)
        qFatal("ReadinessMonitor: microphone, accessibility, input monitoring, model state and settings links are "
               "required");
    return sources;
}

} // namespace

ReadinessMonitor::ReadinessMonitor(Sources sources, QObject *parent, int pollIntervalMs)
    : QObject(parent)
    , m_sources(required(std::move(sources)))
    , m_micStatus(m_sources.microphone->status())
    , m_axTrusted(m_sources.accessibility->isTrusted())
    , m_x11WindowsOnly(m_sources.accessibility->isWaylandSession())
    , m_inputMonitoringGranted(m_sources.inputMonitoring->isGranted())
    , m_aiState(m_sources.aiState())
{
    m_pollTimer.setInterval(pollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &ReadinessMonitor::refresh);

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
    return m_sources.accessibility->missing();
}

void ReadinessMonitor::refresh()
{
    const MicrophoneAccess::Status mic = m_sources.microphone->status();
    const bool ax = m_sources.accessibility->isTrusted();
    const bool x11WindowsOnly = m_sources.accessibility->isWaylandSession();
    const bool inputMonitoring = m_sources.inputMonitoring->isGranted();
    const AIAvailabilityState ai = m_sources.aiState();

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
    // at any moment; an ineligible computer cannot, and neither can the kind
    // of session the app was started in: a Wayland session stays one until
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
    m_sources.settingsLinks->open(SystemSettingsLinks::microphonePrivacy);
}

bool ReadinessMonitor::hasMicrophoneSettings() const
{
    return m_sources.settingsLinks->hasPage(SystemSettingsLinks::microphonePrivacy);
}

QFuture<bool> ReadinessMonitor::request()
{
    return m_sources.microphone->request();
}
