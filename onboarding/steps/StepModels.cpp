#include "onboarding/steps/StepModels.h"

#include "onboarding/OnboardingController.h"

StepModels::StepModels(OnboardingController *controller, AppSettings *settings, Scheduler scheduler,
                       QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_settings(settings)
    , m_scheduler(std::move(scheduler))
{
}

StepModels::~StepModels() = default;
