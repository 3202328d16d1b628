#include "onboarding/steps/StepModels.h"

#include "engine/app/ReadinessMonitor.h"
#include "onboarding/OnboardingController.h"
#include "onboarding/steps/DemoStepModel.h"
#include "onboarding/steps/EverywhereStepModel.h"
#include "onboarding/steps/HotkeyStepModel.h"

StepModels::StepModels(OnboardingController *controller, AppSettings *settings, Scheduler scheduler, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_settings(settings)
    , m_scheduler(std::move(scheduler))
    , m_everywhere(new EverywhereStepModel(m_scheduler, this))
    , m_hotkey(new HotkeyStepModel(m_controller, m_settings,
                                   m_controller->readiness() ? m_controller->readiness()->settingsLinks() : nullptr,
                                   this))
    , m_demo(new DemoStepModel(m_controller, m_settings, this))
{
}

StepModels::~StepModels() = default;
