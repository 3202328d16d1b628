#include "onboarding/steps/StepModels.h"

#include "core/StringCatalog.h"
#include "engine/startup/ReadinessMonitor.h"
#include "engine/settings/AppSettings.h"
#include "onboarding/steps/DemoStepModel.h"
#include "onboarding/steps/EverywhereStepModel.h"
#include "onboarding/steps/HotkeyStepModel.h"
#include "onboarding/steps/StepHost.h"

StepModels::StepModels(StepHost &host, AppSettings &settings, Scheduler scheduler, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_settings(settings)
    , m_scheduler(std::move(scheduler))
    , m_everywhere(new EverywhereStepModel(m_scheduler, this))
    , m_hotkey(new HotkeyStepModel(m_host, m_settings, this))
    , m_demo(new DemoStepModel(m_host, m_settings, this))
{
    connect(&m_settings, &AppSettings::hotkeyTapToToggleChanged, this, &StepModels::hotkeyModeChanged);
}

QString StepModels::welcomeBody() const
{
    StringCatalog::ensureInstalled();
    if (m_settings.hotkeyTapToToggle()) {
        //% "Press a key, say what you mean, press it again, and Orvinta types it wherever your cursor is. Everything runs on this computer."
        return qtTrId("onboarding.welcome.body.tap");
    }
    //% "Hold a key, say what you mean, and Orvinta types it wherever your cursor is. Everything runs on this computer."
    return qtTrId("onboarding.welcome.body");
}

QString StepModels::microphoneWhy() const
{
    StringCatalog::ensureInstalled();
    if (m_settings.hotkeyTapToToggle()) {
        //% "Orvinta listens only from one press of your hotkey to the next. Audio stays on your computer and is deleted the moment transcription finishes."
        return qtTrId("onboarding.permissions.mic.why.tap");
    }
    //% "Orvinta listens only when you hold your hotkey. Audio stays on your computer and is deleted the moment transcription finishes."
    return qtTrId("onboarding.permissions.mic.why");
}

StepModels::~StepModels() = default;
