/*
 * Turns the shared GlobalKeySource's key events into pressStarted and pressEnded for the current
 * binding. A chord is matched on key code plus its required modifier bits, and a held key on its
 * special key code. m_isPressed gates every transition, so starts and ends alternate. The signals
 * are queued through HotkeyTap::queue instead of being emitted inside the key callback, and the
 * binding is always read under bindingLock.
 */
#include "engine/hotkeys/HotkeyManager.h"

#include "platform/GlobalKeySource.h"

HotkeyManager::HotkeyManager(GlobalKeySource &source, QObject *parent)
    : HotkeyTap("HotkeyManager", source, parent)
    , m_binding(HotkeyBinding::chord(HotkeyBinding::controlMask | HotkeyBinding::optionMask, 49))
{
    // Auto-repeat needs no handling: the key is ours while the chord is held,
    // and a press is reported once until its release.
    connect(this->source(), &GlobalKeySource::chordKeyDown, this,
            [this](quint16 keyCode, quint64 flags, bool) { chordKeyDown(keyCode, flags); });
    connect(this->source(), &GlobalKeySource::chordKeyUp, this,
            [this](quint16 keyCode, quint64) { chordKeyUp(keyCode); });
    connect(this->source(), &GlobalKeySource::heldKeyChanged, this, &HotkeyManager::heldKeyChanged);
}

HotkeyBinding HotkeyManager::binding() const
{
    QMutexLocker locker(&bindingLock);
    return m_binding;
}

void HotkeyManager::setBinding(const HotkeyBinding &binding)
{
    // A press under the old binding ends before the swap; otherwise its release would no longer
    // match and pressEnded would never come.
    if (m_isPressed)
        release();
    {
        QMutexLocker locker(&bindingLock);
        m_binding = binding;
    }
    rewatch();
}

void HotkeyManager::press()
{
    m_isPressed = true;
    queue([this] { emit pressStarted(); });
}

void HotkeyManager::release()
{
    m_isPressed = false;
    queue([this] { emit pressEnded(); });
}

void HotkeyManager::chordKeyDown(quint16 keyCode, quint64 flags)
{
    const HotkeyBinding current = binding();
    // Extra modifiers are allowed: with Ctrl+Alt bound, flags carrying Ctrl+Alt+Shift still match,
    // because only the bound bits are masked out and compared.
    if (!current.isChord() || keyCode != current.keyCode() || (flags & current.modifiers()) != current.modifiers())
        return;
    if (!m_isPressed)
        press();
}

void HotkeyManager::chordKeyUp(quint16 keyCode)
{
    // The modifiers may already be up: the key's own release ends the press.
    const HotkeyBinding current = binding();
    if (current.isChord() && keyCode == current.keyCode() && m_isPressed)
        release();
}

void HotkeyManager::heldKeyChanged(quint16 keyCode, bool down)
{
    const HotkeyBinding current = binding();
    if (current.isChord() || keyCode != HotkeyBinding::specialKeyCode(current.specialKey()))
        return;
    // m_isPressed filters out a repeated down or up report for the same state.
    if (down && !m_isPressed)
        press();
    else if (!down && m_isPressed)
        release();
}
