/*
 * Lends recorders the app's refusal sound and control of the live shortcuts. setLive keeps a set
 * of live recorders; only when isLive() changes do both shortcuts let go of their keys or take
 * them again. The keyboard grab follows each recorder going live on its window and is released
 * once none is live. Destruction undoes both while any recorder is still live.
 */
#include "hud/foundation/RecorderServices.h"

#include "engine/hotkeys/HotkeyTap.h"
#include "platform/KeyboardGrab.h"
#include "platform/Logging.h"
#include "platform/SoundPlayer.h"

RecorderServices::RecorderServices(Parts parts) : m_parts(std::move(parts))
{
    if (!m_parts.hotkey || !m_parts.translate || !m_parts.keyboard)
        qFatal("RecorderServices: the two shortcuts and the keyboard are required");
}

RecorderServices::~RecorderServices()
{
    if (isLive()) {
        m_parts.keyboard->release();
        m_parts.hotkey->setLetGo(false);
        m_parts.translate->setLetGo(false);
    }
}

void RecorderServices::beep() const
{
    if (m_parts.sounds)
        m_parts.sounds->play(m_parts.refusalSound);
}

void RecorderServices::setLive(const QObject *recorder, QWindow *window, bool live)
{
    const bool wasLive = isLive();
    if (live)
        m_live.insert(recorder);
    else
        m_live.remove(recorder);
    // Two recorders going live in turn switch the shortcuts only once.
    if (isLive() != wasLive) {
        qCInfo(lcHud) << (live ? "live hotkeys released for the recorder" : "live hotkeys taken back");
        m_parts.hotkey->setLetGo(live);
        m_parts.translate->setLetGo(live);
    }
    // Without the grab the recorder still hears every chord that no other
    // application holds; the platform says why it had none.
    if (live)
        m_parts.keyboard->take(window);
    else if (!isLive())
        m_parts.keyboard->release();
}
