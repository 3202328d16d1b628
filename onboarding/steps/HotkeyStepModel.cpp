#include "onboarding/steps/HotkeyStepModel.h"

#include "core/StringCatalog.h"
#include "engine/hotkeys/HotkeyPreset.h"
#include "engine/settings/AppSettings.h"
#include "foundation/RecorderServices.h"
#include "onboarding/steps/StepHost.h"

#include <QVariantMap>

HotkeyStepModel::HotkeyStepModel(StepHost &host, AppSettings &settings, QObject *parent)
    : RecorderHost(parent), m_host(host), m_settings(settings), m_presets(makePresets())
{
    RecorderServices *services = m_host.recorderServices();
    setServices(services, services ? services->hotkey() : nullptr);
    connect(&m_settings, &AppSettings::hotkeyBindingChanged, this, &HotkeyStepModel::changed);
    connect(&m_settings, &AppSettings::hotkeyTapToToggleChanged, this, &HotkeyStepModel::changed);
    connect(this, &RecorderHost::recordingChanged, this, &HotkeyStepModel::followRecording);
}

HotkeyStepModel::~HotkeyStepModel()
{
    // A step torn down with its window while recording must not leave
    // dictation dead.
    if (m_shown)
        m_host.setSuspendHotkey(false);
}

QList<HotkeyStepModel::Preset> HotkeyStepModel::makePresets()
{
    StringCatalog::ensureInstalled();
    // The same four hotkeys as the settings page, with the guide's texts.
    QList<Preset> presets;
    for (const HotkeyPreset &preset : HotkeyPreset::all())
        presets << Preset{preset.id, preset.keys, QString(), QString(), preset.recommended, preset.binding, QString()};
    for (Preset &preset : presets) {
        if (preset.id == QLatin1String("rcmd")) {
            //% "Right Super"
            preset.label = qtTrId("onboarding.hotkey.preset.rcmd.label");
            //% "Hold right Super. Many laptops lack it."
            preset.description = qtTrId("onboarding.hotkey.preset.rcmd.desc");
            //% "Tap right Super. Many laptops lack it."
            preset.tapDescription = qtTrId("onboarding.hotkey.preset.rcmd.desc.tap");
        } else if (preset.id == QLatin1String("fn")) {
            //% "Fn"
            preset.label = qtTrId("onboarding.hotkey.preset.fn.label");
            //% "Hold the Fn key, where the keyboard reports it to the desktop."
            preset.description = qtTrId("onboarding.hotkey.preset.fn.desc");
            //% "Tap the Fn key, where the keyboard reports it to the desktop."
            preset.tapDescription = qtTrId("onboarding.hotkey.preset.fn.desc.tap");
        } else if (preset.id == QLatin1String("default")) {
            //% "Ctrl + Alt + Space"
            preset.label = qtTrId("onboarding.hotkey.preset.default.label");
            //% "Classic chord. Press and hold."
            preset.description = qtTrId("onboarding.hotkey.preset.default.desc");
            //% "Classic chord. Press once to start, again to stop."
            preset.tapDescription = qtTrId("onboarding.hotkey.preset.default.desc.tap");
        } else if (preset.id == QLatin1String("caps")) {
            //% "Caps Lock"
            preset.label = qtTrId("onboarding.hotkey.preset.caps.label");
            //% "Repurposes Caps Lock."
            preset.description = qtTrId("onboarding.hotkey.preset.caps.desc");
            // Says nothing of how the key is used.
            preset.tapDescription = preset.description;
        }
    }
    return presets;
}

QVariantList HotkeyStepModel::presets() const
{
    QVariantList list;
    for (const Preset &preset : m_presets) {
        list << QVariantMap{{QStringLiteral("id"), preset.id},
                            {QStringLiteral("keys"), preset.keys},
                            {QStringLiteral("label"), preset.label},
                            {QStringLiteral("recommended"), preset.recommended}};
    }
    return list;
}

QStringList HotkeyStepModel::descriptions() const
{
    const bool tap = m_settings.hotkeyTapToToggle();
    QStringList list;
    for (const Preset &preset : m_presets)
        list << (tap ? preset.tapDescription : preset.description);
    return list;
}

QString HotkeyStepModel::body() const
{
    StringCatalog::ensureInstalled();
    if (m_settings.hotkeyTapToToggle()) {
        //% "Press it once to start speaking, and again to insert the text."
        return qtTrId("onboarding.hotkey.body.tap");
    }
    //% "Hold it while you speak, and let go to insert the text."
    return qtTrId("onboarding.hotkey.body");
}

QString HotkeyStepModel::selectedPresetId() const
{
    // The first match in display order.
    for (const Preset &preset : m_presets)
        if (preset.binding == m_settings.hotkeyBinding())
            return preset.id;
    return QStringLiteral("custom");
}

bool HotkeyStepModel::fnWarningShown() const
{
    return selectedPresetId() == QLatin1String("fn");
}

bool HotkeyStepModel::customSelected() const
{
    return selectedPresetId() == QLatin1String("custom");
}

QString HotkeyStepModel::customText() const
{
    if (customSelected()) {
        //% "Custom chord (current)"
        return qtTrId("onboarding.hotkey.custom.current");
    }
    //% "Record a custom chord"
    return qtTrId("onboarding.hotkey.custom.record");
}

void HotkeyStepModel::select(int index)
{
    if (index >= 0 && index < m_presets.size())
        storeHotkey(m_settings, m_presets.at(index).binding, Choice::Preset);
}

void HotkeyStepModel::recordCustom()
{
    setRecording(true);
}

void HotkeyStepModel::enter()
{
    // The recorder of an earlier visit is forgotten; the hotkey flag is left
    // as it is until the user opens the recorder.
    m_shown = false;
    setRecording(false);
    m_shown = true;
}

void HotkeyStepModel::leave()
{
    m_shown = false;
    setRecording(false);
    m_host.setSuspendHotkey(false);
}

void HotkeyStepModel::onCapture(const HotkeyBinding &binding)
{
    storeHotkey(m_settings, binding, Choice::Recorded);
}

void HotkeyStepModel::followRecording()
{
    if (m_shown)
        m_host.setSuspendHotkey(recording());
}
