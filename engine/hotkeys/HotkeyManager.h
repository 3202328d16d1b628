#pragma once
#include "engine/hotkeys/HotkeyTap.h"

#include <QMutex>

// The dictation hotkey: reports when it goes down and when it comes up, each
// exactly once and strictly alternating. A chord is kept from the other
// applications; a held special key is only watched.
class HotkeyManager : public HotkeyTap
{
    Q_OBJECT

public:
    // Listens on `source`, which outlives it. Starts with Ctrl+Alt+Space until the
    // settings hand over the user's binding.
    explicit HotkeyManager(GlobalKeySource &source, QObject *parent = nullptr);

    // A hotkey held while its binding changes is reported released at once.
    void setBinding(const HotkeyBinding &binding);
    HotkeyBinding binding() const;
    bool isPressed() const { return m_isPressed; }

signals:
    // Emitted from the event loop, never inside the key event.
    void pressStarted();
    void pressEnded();

protected:
    std::optional<HotkeyBinding> watchedBinding() const override { return binding(); }
    void lettingGo() override
    {
        if (m_isPressed)
            release();
    }

private:
    void chordKeyDown(quint16 keyCode, quint64 flags);
    void chordKeyUp(quint16 keyCode);
    void heldKeyChanged(quint16 keyCode, bool down);
    void press();
    void release();

    bool m_isPressed = false;
    mutable QMutex bindingLock;
    HotkeyBinding m_binding;
};
