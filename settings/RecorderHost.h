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
public:
    using QObject::QObject;

    bool recording() const { return m_recording; }
    void setRecording(bool on)
    {
        if (m_recording == on)
            return;
        m_recording = on;
        emit recordingChanged();
    }
    virtual void onCapture(const HotkeyBinding &binding) = 0;

    // What the app lends a recorder: a short refusal sound, and a switch that
    // makes the live hotkeys let go of their keys (true) or take them again.
    struct Services
    {
        std::function<void()> beep;
        std::function<void(bool)> holdHotkeys;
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

signals:
    void recordingChanged();

private:
    bool m_recording = false;
    Services m_services;
};
