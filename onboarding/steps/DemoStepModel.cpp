#include "onboarding/steps/DemoStepModel.h"

#include "engine/core/StringCatalog.h"
#include "engine/settings/AppSettings.h"
#include "hud/foundation/ColorPalette.h"
#include "onboarding/OnboardingController.h"

using Phase = OnboardingController::DemoPhase;

DemoStepModel::DemoStepModel(OnboardingController *controller, AppSettings *settings, QObject *parent)
    : QObject(parent), m_controller(controller), m_settings(settings)
{
    connect(m_controller, &OnboardingController::demoPhaseChanged, this, &DemoStepModel::changed);
    connect(m_controller, &OnboardingController::demoTranscriptChanged, this, &DemoStepModel::changed);
    connect(m_controller, &OnboardingController::didWhisperWarmupChanged, this, &DemoStepModel::changed);
    connect(m_settings, &AppSettings::hotkeyBindingChanged, this, &DemoStepModel::changed);
}

DemoStepModel::~DemoStepModel()
{
    release();
}

DemoStepModel::Output DemoStepModel::output() const
{
    switch (m_controller->demoPhase()) {
    case Phase::Idle: return Output::Idle;
    case Phase::Recording: return Output::Recording;
    case Phase::Transcribing: return Output::Transcribing;
    case Phase::Done: return Output::Done;
    case Phase::Error: break;
    }
    return Output::Error;
}

QString DemoStepModel::outputText() const
{
    switch (output()) {
    case Output::Done: {
        const QString transcript = m_controller->demoTranscript();
        return transcript.isEmpty() ? emptyResultText() : transcript;
    }
    case Output::Error: return errorText(m_controller->demoErrorMessage());
    default: return QString();
    }
}

bool DemoStepModel::showsWarmup() const
{
    // Only the process's first transcriber run is slow.
    return output() == Output::Transcribing && !m_controller->didWhisperWarmup();
}

bool DemoStepModel::buttonRecording() const
{
    return output() == Output::Recording;
}

bool DemoStepModel::buttonDone() const
{
    return output() == Output::Done;
}

QString DemoStepModel::hotkeyLabel() const
{
    return m_settings->hotkeyBinding().displayName();
}

QString DemoStepModel::instructionMarkup() const
{
    StringCatalog::ensureInstalled();
    //% "Press and hold "
    const QString before = qtTrId("onboarding.demo.body.before");
    //% " anywhere on your keyboard, or hold the button below. Speak, release, and your words land right here."
    const QString after = qtTrId("onboarding.demo.body.after");
    const auto escaped = [](const QString &text) { return text.toHtmlEscaped(); };
    return escaped(before) + QStringLiteral("<font color=\"%1\">").arg(ColorPalette::accent().name())
           + escaped(m_settings->hotkeyBinding().keysName()) + QStringLiteral("</font>") + escaped(after);
}

QString DemoStepModel::emptyResultText()
{
    StringCatalog::ensureInstalled();
    //% "(nothing recognized — try again)"
    return qtTrId("onboarding.demo.output.empty");
}

QString DemoStepModel::errorText(const QString &message)
{
    StringCatalog::ensureInstalled();
    //% "Error: %1"
    return qtTrId("onboarding.demo.output.error").arg(message);
}

void DemoStepModel::press()
{
    if (m_buttonHeld)
        return;
    m_buttonHeld = true;
    m_controller->startDemoRecording();
}

void DemoStepModel::release()
{
    if (!m_buttonHeld)
        return;
    m_buttonHeld = false;
    m_controller->stopDemoRecording();
}

void DemoStepModel::leave()
{
    release();
}
