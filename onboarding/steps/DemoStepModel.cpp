#include "onboarding/steps/DemoStepModel.h"

#include "core/StringCatalog.h"
#include "engine/dictation/DictationTexts.h"
#include "engine/settings/AppSettings.h"
#include "foundation/ColorPalette.h"
#include "onboarding/steps/StepHost.h"

DemoStepModel::DemoStepModel(StepHost &host, AppSettings &settings, QObject *parent)
    : QObject(parent), m_host(host), m_settings(settings)
{
    connect(&m_host, &StepHost::demoChanged, this, &DemoStepModel::changed);
    connect(&m_settings, &AppSettings::hotkeyBindingChanged, this, &DemoStepModel::changed);
    connect(&m_settings, &AppSettings::hotkeyTapToToggleChanged, this, &DemoStepModel::changed);
}

DemoStepModel::~DemoStepModel()
{
    release();
}

DemoPhase DemoStepModel::output() const
{
    return m_host.demoPhase();
}

QString DemoStepModel::outputText() const
{
    switch (output()) {
    case DemoPhase::Done: {
        const QString transcript = m_host.demoTranscript();
        return transcript.isEmpty() ? emptyResultText() : transcript;
    }
    case DemoPhase::Error: return errorText(m_host.demoErrorMessage());
    case DemoPhase::ModelMissing: return m_host.demoErrorMessage();
    default: return QString();
    }
}

bool DemoStepModel::microphoneLost() const
{
    return output() == DemoPhase::Recording && m_host.demoCutShort();
}

QString DemoStepModel::microphoneLostText()
{
    return DictationTexts::hudMicrophoneLost();
}

QString DemoStepModel::recordingText() const
{
    if (microphoneLost())
        return microphoneLostText();
    StringCatalog::ensureInstalled();
    // The button is held even in tap-to-toggle mode: its release ends what
    // it holds, whoever started it.
    if (m_settings.hotkeyTapToToggle() && !m_buttonHeld) {
        //% "Listening… press %1 again to transcribe."
        return qtTrId("onboarding.demo.output.recording.tap").arg(m_settings.hotkeyBinding().keysName());
    }
    //% "Listening… release to transcribe."
    return qtTrId("onboarding.demo.output.recording");
}

QString DemoStepModel::microphoneNeed() const
{
    StringCatalog::ensureInstalled();
    if (m_settings.hotkeyTapToToggle()) {
        //% "Needed to capture what you say after you press the hotkey."
        return qtTrId("onboarding.demo.missing.mic.subtitle.tap");
    }
    //% "Needed to capture what you say while you hold the hotkey."
    return qtTrId("onboarding.demo.missing.mic.subtitle");
}

QString DemoStepModel::cutShortNote() const
{
    return output() == DemoPhase::Done && m_host.demoCutShort() ? DictationTexts::hudCutShort() : QString();
}

bool DemoStepModel::showsWarmup() const
{
    // Only the process's first transcriber run is slow.
    return output() == DemoPhase::Transcribing && !m_host.didWhisperWarmup();
}

bool DemoStepModel::buttonRecording() const
{
    // A lost microphone ends the listening, though the press goes on.
    return output() == DemoPhase::Recording && !m_host.demoCutShort();
}

bool DemoStepModel::buttonDone() const
{
    return output() == DemoPhase::Done;
}

QString DemoStepModel::hotkeyLabel() const
{
    return m_settings.hotkeyBinding().keysName();
}

QString DemoStepModel::instructionMarkup() const
{
    StringCatalog::ensureInstalled();
    const QString keys = QStringLiteral("<font color=\"%1\">").arg(ColorPalette::accent().name())
                         + m_settings.hotkeyBinding().keysName().toHtmlEscaped() + QStringLiteral("</font>");
    if (m_settings.hotkeyTapToToggle()) {
        //% "Press %1 anywhere on your keyboard, speak, and press it again: your words land right here. Or hold the button below while you speak."
        const QString text = qtTrId("onboarding.demo.body.tap");
        // The keys go in after escaping, so their markup stays markup.
        return text.toHtmlEscaped().replace(QStringLiteral("%1"), keys);
    }
    //% "Press and hold "
    const QString before = qtTrId("onboarding.demo.body.before");
    //% " anywhere on your keyboard, or hold the button below. Speak, release, and your words land right here."
    const QString after = qtTrId("onboarding.demo.body.after");
    return before.toHtmlEscaped() + keys + after.toHtmlEscaped();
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
    m_host.startDemoRecording();
    emit changed();
}

void DemoStepModel::release()
{
    if (!m_buttonHeld)
        return;
    m_buttonHeld = false;
    m_host.stopDemoRecording();
    emit changed();
}

void DemoStepModel::leave()
{
    release();
}
