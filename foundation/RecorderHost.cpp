#include "foundation/RecorderHost.h"

#include "core/StringCatalog.h"
#include "engine/hotkeys/HotkeyPreset.h"
#include "engine/hotkeys/HotkeyTap.h"
#include "engine/settings/AppSettings.h"
#include "foundation/RecorderServices.h"
#include "platform/KeyboardLayout.h"

namespace {

QString chordTakenText(const HotkeyBinding &chord)
{
    StringCatalog::ensureInstalled();
    //% "%1 is already used by another application. Pick another shortcut."
    return qtTrId("settings.recorder.chordTaken").arg(chord.displayName());
}

} // namespace

RecorderHost::~RecorderHost()
{
    // A page that goes before its field gives the keys back.
    if (m_services)
        m_services->setLive(this, nullptr, false);
}

void RecorderHost::setServices(RecorderServices *services, HotkeyTap *recorded)
{
    m_services = services;
    m_recorded = recorded;
}

void RecorderHost::refuse()
{
    if (m_services)
        m_services->beep();
}

void RecorderHost::reportLive(bool live, QWindow *window)
{
    if (m_services)
        m_services->setLive(this, window, live);
}

bool RecorderHost::taken() const
{
    return !m_recorded || m_recorded->takesBinding();
}

QString RecorderHost::ownChordText(const AppSettings &settings, const HotkeyBinding &chord, Shortcut recorded)
{
    if (!chord.isChord())
        return {};
    StringCatalog::ensureInstalled();
    if (recorded == Shortcut::Dictation) {
        if (settings.translateToggleBinding() != chord)
            return {};
        //% "%1 is already Orvinta's translate shortcut. Pick another shortcut."
        return qtTrId("settings.recorder.chordIsTranslate").arg(chord.displayName());
    }
    if (settings.hotkeyBinding() != chord)
        return {};
    //% "%1 is already Orvinta's dictation hotkey. Pick another shortcut."
    return qtTrId("settings.recorder.chordIsHotkey").arg(chord.displayName());
}

bool RecorderHost::refusedAsOwn(const AppSettings &settings, const HotkeyBinding &chord, Shortcut recorded)
{
    const QString own = ownChordText(settings, chord, recorded);
    if (own.isEmpty())
        return false;
    reopenRefused(own);
    return true;
}

void RecorderHost::reopenRefused(const QString &why)
{
    setRecording(true);
    m_refusal = why;
    emit recordingChanged();
    refuse();
}

bool RecorderHost::keepIfTaken(const HotkeyBinding &chord, const std::function<void()> &restore)
{
    if (taken())
        return true;
    restore();
    reopenRefused(chordTakenText(chord));
    return false;
}

bool RecorderHost::storeHotkey(AppSettings &settings, const HotkeyBinding &binding, Choice choice)
{
    const HotkeyBinding previous = settings.hotkeyBinding();
    const auto store = [&settings](const HotkeyBinding &stored) { settings.setHotkeyBinding(stored); };
    // The translate shortcut's chord is never stored here, not even for a
    // moment: it would take the keys from the live translate shortcut.
    const QString own = ownChordText(settings, binding, Shortcut::Dictation);
    QString refusal;
    if (binding == HotkeyBinding::holdSpecial(HotkeyBinding::SpecialKey::Fn)
        && !KeyboardLayout::current()->reportsFn()) {
        // Fn hold on a keyboard that does not report Fn would leave
        // dictation without a hotkey. The kept hotkey is named by its keys:
        // the words stay true when tap-to-toggle changes while they show.
        StringCatalog::ensureInstalled();
        //% "This keyboard does not report Fn to the desktop, so %1 stays the hotkey."
        refusal = qtTrId("settings.hotkey.fnNotReported").arg(previous.keysName());
    } else if (!own.isEmpty()) {
        if (choice == Choice::Preset)
            refusal = own;
    } else {
        store(binding);
        if (binding.isChord() && choice == Choice::Preset && !taken()) {
            store(previous);
            refusal = chordTakenText(binding);
        }
    }
    QString preset;
    if (!refusal.isEmpty())
        for (const HotkeyPreset &candidate : HotkeyPreset::all())
            if (candidate.binding == binding)
                preset = candidate.id;
    setPresetRefusal(preset, refusal);
    if (!refusal.isEmpty()) {
        refuse();
        return false;
    }
    if (!own.isEmpty()) {
        reopenRefused(own);
        return false;
    }
    if (binding.isChord() && choice == Choice::Recorded)
        return keepIfTaken(binding, [&store, previous] { store(previous); });
    return true;
}

void RecorderHost::setPresetRefusal(const QString &preset, const QString &refusal)
{
    if (preset == m_refusedPreset && refusal == m_presetRefusal)
        return;
    m_refusedPreset = preset;
    m_presetRefusal = refusal;
    emit presetRefusalChanged();
}
