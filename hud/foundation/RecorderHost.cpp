#include "hud/foundation/RecorderHost.h"

#include "engine/core/StringCatalog.h"

bool RecorderHost::keepIfTaken(const HotkeyBinding &chord, const std::function<void()> &restore)
{
    if (!m_services.bindingTaken || m_services.bindingTaken())
        return true;
    restore();
    setRecording(true);
    StringCatalog::ensureInstalled();
    //% "%1 is already used by another application. Pick another shortcut."
    m_refusal = qtTrId("settings.recorder.chordTaken").arg(chord.displayName());
    emit recordingChanged();
    refuse();
    return false;
}
