#include "settings/AICleanupSectionModel.h"

#include "engine/app/ReadinessMonitor.h"
#include "engine/core/StringCatalog.h"
#include "engine/settings/AppSettings.h"
#include "platform/SystemSettingsLinks.h"

namespace {
const QString siriSettingsLink = QStringLiteral("x-apple.systempreferences:com.apple.Siri-Settings.extension");
const QString warningSymbol = QStringLiteral("exclamationmark.triangle");
} // namespace

AICleanupSectionModel::AICleanupSectionModel(AppSettings *settings, ReadinessMonitor *readiness,
                                             SystemSettingsLinks *links, QObject *parent)
    : QObject(parent), m_settings(settings), m_readiness(readiness), m_links(links)
{
    // Texts are made here, with or without a window.
    StringCatalog::ensureInstalled();
    connect(m_settings, &AppSettings::aiCleanupEnabledChanged, this, &AICleanupSectionModel::changed);
    connect(m_settings, &AppSettings::cleanupToneChanged, this, &AICleanupSectionModel::changed);
    connect(m_readiness, &ReadinessMonitor::aiStateChanged, this, &AICleanupSectionModel::changed);
}

AICleanupSectionModel::Card AICleanupSectionModel::card(AIAvailabilityState state)
{
    switch (state) {
    case AIAvailabilityState::Available:
        //% "Cleanup runs on-device via the local model. Nothing leaves your computer."
        return {QStringLiteral("info.circle"), qtTrId("settings.aiCleanup.infoCard.available"), false, false};
    case AIAvailabilityState::IntelligenceOff:
        //% "The local model is off — enable it in Settings to use cleanup."
        return {warningSymbol, qtTrId("settings.aiCleanup.infoCard.intelligenceOff"), true, true};
    case AIAvailabilityState::DeviceNotEligible:
        //% "The local model isn't available on this computer."
        return {warningSymbol, qtTrId("settings.aiCleanup.infoCard.deviceNotEligible"), true, false};
    case AIAvailabilityState::ModelNotReady:
        //% "The local model is still getting ready. Try again in a few minutes."
        return {warningSymbol, qtTrId("settings.aiCleanup.infoCard.modelNotReady"), true, true};
    case AIAvailabilityState::UnsupportedOS:
        //% "Cleanup requires a newer version of Linux."
        return {warningSymbol, qtTrId("settings.aiCleanup.infoCard.unsupportedOS"), true, false};
    }
    return {};
}

bool AICleanupSectionModel::switchEnabled(bool toneOff, AIAvailabilityState state)
{
    return !toneOff && state == AIAvailabilityState::Available;
}

AIAvailabilityState AICleanupSectionModel::state() const
{
    return m_readiness->aiState();
}

bool AICleanupSectionModel::cleanupEnabled() const
{
    return m_settings->aiCleanupEnabled();
}

void AICleanupSectionModel::setCleanupEnabled(bool on)
{
    // A disabled switch ignores clicks; it never rewrites the stored value.
    if (switchEnabled())
        m_settings->setAiCleanupEnabled(on);
}

bool AICleanupSectionModel::switchEnabled() const
{
    return switchEnabled(m_settings->cleanupTone() == CleanupTone::Off, state());
}

QStringList AICleanupSectionModel::toneNames() const
{
    return {
        //% "Off"
        qtTrId("settings.aiCleanup.tone.off"),
        //% "Conversational"
        qtTrId("settings.aiCleanup.tone.conversational"),
        //% "Casual"
        qtTrId("settings.aiCleanup.tone.casual"),
        //% "Professional"
        qtTrId("settings.aiCleanup.tone.professional"),
    };
}

int AICleanupSectionModel::toneIndex() const
{
    return int(m_settings->cleanupTone());
}

void AICleanupSectionModel::chooseTone(int index)
{
    if (index >= 0 && index <= int(CleanupTone::Professional))
        m_settings->setCleanupTone(CleanupTone(index));
}

void AICleanupSectionModel::openSettings()
{
    if (m_links)
        m_links->open(siriSettingsLink);
}
