#include "onboarding/steps/DemoStepModel.h"

#include "core/StringCatalog.h"
#include "engine/dictation/DictationTexts.h"
#include "engine/settings/AppSettings.h"
#include "shared-ui/ColorPalette.h"
#include "onboarding/steps/StepHost.h"

DemoStepModel::DemoStepModel(StepHost *host, AppSettings *settings, QObject *parent)
    : QObject(parent), m_host(host), m_settings(settings)
{
    connect(m_host, &StepHost::demoChanged, this, &DemoStepModel::changed);
    connect(m_settings, &AppSettings::hotkeyBindingChanged, this, &DemoStepModel::changed);
}

DemoStepModel::~DemoStepModel()
{
    release();
}

DemoPhase DemoStepModel::output() const
{
    return m_host->demoPhase();
}

QString DemoStepModel::outputText() const
{
    switch (output()) {
    case DemoPhase::Done: {
        const QString transcript = m_host->demoTranscript();
        return transcript.isEmpty() ? emptyResultText() : transcript;
    }
    case DemoPhase::Error: return errorText(m_host->demoErrorMessage());
    case DemoPhase::ModelMissing: return m_host->demoErrorMessage();
    default: return QString();
    }
}

bool DemoStepModel::microphoneLost() const
{
    return output() == DemoPhase::Recording && m_host->demoCutShort();
}

QString DemoStepModel::microphoneLostText()
{
    return DictationTexts::hudMicrophoneLost();
}

QString DemoStepModel::cutShortNote() const
{
    return output() == DemoPhase::Done && m_host->demoCutShort() ? DictationTexts::hudCutShort() : QString();
}

bool DemoStepModel::showsWarmup() const
{
    // Only the process's first transcriber run is slow.
    return output() == DemoPhase::Transcribing && !m_host->didWhisperWarmup();
}

bool DemoStepModel::buttonRecording() const
{
    // A lost microphone ends the listening, though the press goes on.
    return output() == DemoPhase::Recording && !m_host->demoCutShort();
}

bool DemoStepModel::buttonDone() const
{
    return output() == DemoPhase::Done;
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
    m_host->startDemoRecording();
}

void DemoStepModel::release()
{
    if (!m_buttonHeld)
        return;
    m_buttonHeld = false;
    m_host->stopDemoRecording();
}

void DemoStepModel::leave()
{
    release();
}
