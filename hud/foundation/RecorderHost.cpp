/*
 * Checks a newly recorded hotkey. It refuses Fn when the keyboard does not report it, and after
 * storing a chord it rolls the chord back to the previous one when the bindingTaken check answers
 * false. Each refusal text is exposed to the view, and refuse() is called for it.
 */
#include "hud/foundation/RecorderHost.h"

#include "engine/core/StringCatalog.h"
#include "platform/KeyboardLayout.h"

bool RecorderHost::keepIfTaken(const HotkeyBinding &chord, const std::function<void()> &restore)
{
    // With no check installed the binding is kept.
    if (!m_services.bindingTaken || m_services.bindingTaken())
        return true;
    restore();
    setRecording(true);
    // The catalog must be installed before qtTrId looks the id up.
    StringCatalog::ensureInstalled();
    //% "%1 is already used by another application. Pick another shortcut."
    m_refusal = qtTrId("settings.recorder.chordTaken").arg(chord.displayName());
    emit recordingChanged();
    refuse();
    return false;
}

void RecorderHost::storeHotkey(const HotkeyBinding &binding, const HotkeyBinding &previous,
                               const std::function<void(const HotkeyBinding &)> &store)
{
    if (!fnUsable(binding, previous))
        return;
    store(binding);
    if (binding.isChord())
        keepIfTaken(binding, [&store, previous] { store(previous); });
}

bool RecorderHost::fnUsable(const HotkeyBinding &binding, const HotkeyBinding &kept)
{
    QString refusal;
    // For any other binding the refusal stays empty, which clears an earlier Fn refusal. The
    // signal fires only when the text changes.
    if (binding == HotkeyBinding::holdSpecial(HotkeyBinding::SpecialKey::Fn)
        && !KeyboardLayout::current()->reportsFn()) {
        StringCatalog::ensureInstalled();
        //% "This keyboard does not report Fn to the desktop, so %1 stays the hotkey."
        refusal = qtTrId("settings.hotkey.fnNotReported").arg(kept.displayName());
        refuse();
    }
    if (refusal != m_fnRefusal) {
        m_fnRefusal = refusal;
        emit fnRefusalChanged();
    }
    return refusal.isEmpty();
}
