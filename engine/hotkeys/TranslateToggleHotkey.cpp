/*
 * Fires triggered once per non-repeated key-down of its chord. watchedBinding passes only a chord
 * to the tap, so a missing or held-key binding leaves the source watching nothing. The binding is
 * guarded by bindingLock.
 */
#include "engine/hotkeys/TranslateToggleHotkey.h"

#include "platform/GlobalKeySource.h"

TranslateToggleHotkey::TranslateToggleHotkey(GlobalKeySource &source, QObject *parent)
    : HotkeyTap("TranslateToggleHotkey", source, parent)
{
    connect(this->source(), &GlobalKeySource::chordKeyDown, this, &TranslateToggleHotkey::chordKeyDown);
}

std::optional<HotkeyBinding> TranslateToggleHotkey::binding() const
{
    QMutexLocker locker(&bindingLock);
    return m_binding;
}

void TranslateToggleHotkey::setBinding(const std::optional<HotkeyBinding> &binding)
{
    {
        QMutexLocker locker(&bindingLock);
        m_binding = binding;
    }
    rewatch();
}

std::optional<HotkeyBinding> TranslateToggleHotkey::watchedBinding() const
{
    const std::optional<HotkeyBinding> current = binding();
    // Held-key bindings are filtered out here, so this shortcut never grabs a special key.
    if (current && current->isChord())
        return current;
    return std::nullopt;
}

void TranslateToggleHotkey::chordKeyDown(quint16 keyCode, quint64 flags, bool isRepeat)
{
    const std::optional<HotkeyBinding> current = binding();
    // Repeats are dropped, so holding the chord triggers once. Modifiers beyond the bound ones
    // still match.
    if (isRepeat || !current || !current->isChord() || keyCode != current->keyCode()
        || (flags & current->modifiers()) != current->modifiers())
        return;
    queue([this] { emit triggered(); });
}
