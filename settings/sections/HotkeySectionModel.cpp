#include "settings/sections/HotkeySectionModel.h"

#include "core/StringCatalog.h"
#include "engine/settings/AppSettings.h"

#include <QVariantMap>

namespace {
const HotkeyBinding fnHold = HotkeyBinding::holdSpecial(HotkeyBinding::SpecialKey::Fn);
} // namespace

HotkeySectionModel::HotkeySectionModel(AppSettings &settings, QObject *parent)
    : RecorderHost(parent), m_settings(settings), m_presets(HotkeyPreset::all())
{
    // Every change of the binding while the page shows, whoever made it,
    // goes through the Fn rule; the binding found as it opens does not.
    connect(&m_settings, &AppSettings::hotkeyBindingChanged, this, &HotkeySectionModel::applyFnRule);
    connect(&m_settings, &AppSettings::hotkeyBindingChanged, this, &HotkeySectionModel::changed);
    connect(&m_settings, &AppSettings::hotkeyTapToToggleChanged, this, &HotkeySectionModel::changed);
}

QString HotkeySectionModel::currentName() const
{
    return m_settings.hotkeyBinding().displayName(m_settings.hotkeyTapToToggle());
}

QVariantList HotkeySectionModel::presets() const
{
    QVariantList list;
    for (const Preset &preset : m_presets) {
        list << QVariantMap{{QStringLiteral("id"), preset.id},
                            {QStringLiteral("keys"), preset.keys},
                            {QStringLiteral("label"), preset.labelFor(m_settings.hotkeyTapToToggle())},
                            {QStringLiteral("recommended"), preset.recommended},
                            {QStringLiteral("selected"), preset.binding == m_settings.hotkeyBinding()}};
    }
    return list;
}

bool HotkeySectionModel::isFnHold() const
{
    return m_settings.hotkeyBinding() == fnHold;
}

bool HotkeySectionModel::isCustom() const
{
    for (const Preset &preset : m_presets)
        if (preset.binding == m_settings.hotkeyBinding())
            return false;
    return true;
}

QString HotkeySectionModel::customLabel() const
{
    if (isCustom()) {
        //% "Custom: %1"
        return qtTrId("settings.hotkey.customActive").arg(currentName());
    }
    //% "Custom…"
    return qtTrId("settings.hotkey.customEllipsis");
}

bool HotkeySectionModel::tapToToggle() const
{
    return m_settings.hotkeyTapToToggle();
}

void HotkeySectionModel::setTapToToggle(bool on)
{
    // The switch is disabled for Fn; a write that still arrives is refused.
    if (!isFnHold())
        m_settings.setHotkeyTapToToggle(on);
}

QString HotkeySectionModel::tapToToggleSubtitle() const
{
    if (isFnHold()) {
        //% "Unavailable for Fn, which works only while held."
        return qtTrId("settings.hotkey.fnWarning.tapToggleDisabled");
    }
    //% "Off: hold the hotkey while you speak. On: tap once to start, tap again to stop."
    return qtTrId("settings.hotkey.tapToToggle.subtitle");
}

QString HotkeySectionModel::subtitle() const
{
    if (tapToToggle()) {
        //% "Press once to record. Press again to transcribe and paste."
        return qtTrId("settings.hotkey.subtitle.tap");
    }
    //% "Press and hold to record. Release to transcribe and paste."
    return qtTrId("settings.hotkey.subtitle");
}

void HotkeySectionModel::select(int index)
{
    if (index < 0 || index >= m_presets.size())
        return;
    storeHotkey(m_settings, m_presets.at(index).binding, Choice::Preset);
    setRecording(false);
}

void HotkeySectionModel::onCapture(const HotkeyBinding &binding)
{
    storeHotkey(m_settings, binding, Choice::Recorded);
}

void HotkeySectionModel::reset()
{
    setRecording(false);
    m_displayed = true;
}

void HotkeySectionModel::leave()
{
    setRecording(false);
    m_displayed = false;
}

void HotkeySectionModel::applyFnRule(const HotkeyBinding &binding)
{
    if (m_displayed && binding == fnHold && m_settings.hotkeyTapToToggle())
        m_settings.setHotkeyTapToToggle(false);
}
