#include "onboarding/steps/StepModels.h"

#include "engine/app/ReadinessMonitor.h"
#include "onboarding/steps/DemoStepModel.h"
#include "onboarding/steps/EverywhereStepModel.h"
#include "onboarding/steps/HotkeyStepModel.h"
#include "onboarding/steps/StepHost.h"

StepModels::StepModels(StepHost *host, AppSettings *settings, Scheduler scheduler, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_settings(settings)
    , m_scheduler(std::move(scheduler))
    , m_everywhere(new EverywhereStepModel(m_scheduler, this))
    , m_hotkey(new HotkeyStepModel(m_host, m_settings, this))
    , m_demo(new DemoStepModel(m_host, m_settings, this))
{
}

StepModels::~StepModels() = default;
