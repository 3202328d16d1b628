/*
 * Tracks the live recorders in a set, and switches the two live shortcuts and the keyboard grab
 * only when that set turns from empty to not empty or back. The first recorder to go live makes
 * both shortcuts let go of their keys; the last one to leave takes them back.
 */
#include "foundation/RecorderServices.h"

#include "engine/hotkeys/HotkeyTap.h"
#include "platform/KeyboardGrab.h"
#include "platform/Logging.h"
#include "platform/SoundPlayer.h"

RecorderServices::RecorderServices(SoundPlayer &sounds, HotkeyTap &hotkey, HotkeyTap &translate, KeyboardGrab &keyboard)
    : m_sounds(sounds), m_hotkey(hotkey), m_translate(translate), m_keyboard(keyboard)
{
}

RecorderServices::~RecorderServices()
{
    if (isLive()) {
        m_keyboard.release();
        m_hotkey.setLetGo(false);
        m_translate.setLetGo(false);
    }
}

void RecorderServices::beep() const
{
    m_sounds.play(refusalSound);
}

void RecorderServices::setLive(const QObject *recorder, QWindow *window, bool live)
{
    const bool wasLive = isLive();
    if (live)
        m_live.insert(recorder);
    else
        m_live.remove(recorder);
    // Only a change between no live recorder and some flips the shortcuts: a second recorder
    // joining, or one of two leaving, leaves them as they are.
    if (isLive() != wasLive) {
        qCInfo(lcHud) << (live ? "live hotkeys released for the recorder" : "live hotkeys taken back");
        m_hotkey.setLetGo(live);
        m_translate.setLetGo(live);
    }
    // Without the grab the recorder still hears every chord that no other
    // application holds; the platform says why it had none.
    if (live)
        m_keyboard.take(window);
    else if (!isLive())
        m_keyboard.release();
}
