#pragma once
#include "engine/hotkeys/HotkeyBinding.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

// A page that records a shortcut: it owns whether its recorder should be
// armed, and decides what a captured binding becomes.
class RecorderHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a page model")
    Q_PROPERTY(bool recording READ recording WRITE setRecording NOTIFY recordingChanged)
    Q_PROPERTY(QString refusal READ refusal NOTIFY recordingChanged)
    Q_PROPERTY(QString fnRefusal READ fnRefusal NOTIFY fnRefusalChanged)
public:
    using QObject::QObject;

    bool recording() const { return m_recording; }
    void setRecording(bool on)
    {
        if (m_recording == on)
            return;
        m_recording = on;
        // A new recording, or none, forgets why the last chord was refused.
        m_refusal.clear();
        emit recordingChanged();
    }
    // Why the last captured chord was not taken; empty when it was.
    QString refusal() const { return m_refusal; }
    // Why Fn hold was not taken when last chosen (the keyboard does not
    // report Fn); empty since a choice was taken.
    QString fnRefusal() const { return m_fnRefusal; }
    virtual void onCapture(const HotkeyBinding &binding) = 0;

    // What the app lends a recorder: a short refusal sound, and a switch that
    // makes the live hotkeys let go of their keys (true) or take them again.
    struct Services {
        std::function<void()> beep;
        std::function<void(bool)> holdHotkeys;
        // Whether the live hotkey could take the binding just stored (the
        // desktop may already hold a chord for another application).
        std::function<bool()> bindingTaken;
    };
    void setServices(Services services) { m_services = std::move(services); }

    // A key the field refuses.
    void refuse()
    {
        if (m_services.beep)
            m_services.beep();
    }
    // The field is armed and has the keyboard (true), or no longer.
    void reportLive(bool live)
    {
        if (m_services.holdHotkeys)
            m_services.holdHotkeys(live);
    }

protected:
    // After a chord was stored: when the live hotkey could not take it, the
    // previous binding comes back, the recorder stays open and says why.
    // True when the chord was taken.
    bool keepIfTaken(const HotkeyBinding &chord, const std::function<void()> &restore);
    // Stores a captured dictation hotkey the one way every page that records
    // it does: Fn hold only where the keyboard reports Fn, and a chord only
    // when the live hotkey could take it; otherwise `previous` stays.
    void storeHotkey(const HotkeyBinding &binding, const HotkeyBinding &previous,
                     const std::function<void(const HotkeyBinding &)> &store);
    // Before a choice is stored: Fn hold on a keyboard that does not report
    // Fn would leave dictation without a hotkey, so it is refused, saying so
    // and naming `kept`, the hotkey that stays. True when `binding` may be
    // stored.
    bool fnUsable(const HotkeyBinding &binding, const HotkeyBinding &kept);

signals:
    void recordingChanged();
    void fnRefusalChanged();

private:
    bool m_recording = false;
    QString m_refusal;
    QString m_fnRefusal;
    Services m_services;
};
