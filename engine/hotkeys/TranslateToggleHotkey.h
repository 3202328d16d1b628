#pragma once
#include "engine/hotkeys/HotkeyTap.h"

#include <QMutex>

// The optional translate shortcut: one trigger per press of its chord. The
// chord is kept from the other applications, auto-repeat included; a held
// special key as binding never triggers.
class TranslateToggleHotkey : public HotkeyTap
{
    Q_OBJECT

public:
    // Listens on `source`, which outlives it. No shortcut until one is set.
    explicit TranslateToggleHotkey(GlobalKeySource &source, QObject *parent = nullptr);

    void setBinding(const std::optional<HotkeyBinding> &binding);
    std::optional<HotkeyBinding> binding() const;

signals:
    // Emitted from the event loop, never inside the key event.
    void triggered();

protected:
    std::optional<HotkeyBinding> watchedBinding() const override;

private:
    void chordKeyDown(quint16 keyCode, quint64 flags, bool isRepeat);

    mutable QMutex bindingLock;
    std::optional<HotkeyBinding> m_binding;
};
