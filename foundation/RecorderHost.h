#pragma once
#include "engine/hotkeys/HotkeyBinding.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

class AppSettings;
class HotkeyTap;
class QWindow;
class RecorderServices;

// A page that records a shortcut: it owns whether its recorder should be
// armed, and decides what a captured binding becomes.
class RecorderHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a page model")
    Q_PROPERTY(bool recording READ recording WRITE setRecording NOTIFY recordingChanged)
    Q_PROPERTY(QString refusal READ refusal NOTIFY recordingChanged)
    Q_PROPERTY(QString refusedPreset READ refusedPreset NOTIFY presetRefusalChanged)
    Q_PROPERTY(QString presetRefusal READ presetRefusal NOTIFY presetRefusalChanged)
public:
    using QObject::QObject;
    ~RecorderHost() override;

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
    // The preset (by id) whose choice was last refused, and why: Fn hold on
    // a keyboard that does not report Fn, a chord that already is the
    // translate shortcut, or a chord another application holds. Empty since
    // a choice was taken.
    QString refusedPreset() const { return m_refusedPreset; }
    QString presetRefusal() const { return m_presetRefusal; }
    virtual void onCapture(const HotkeyBinding &binding) = 0;

    // What the app lends the recorder (none: no sound, no live shortcuts to
    // let go, every chord taken), and the live shortcut it records for,
    // which says whether a chord could be taken.
    void setServices(RecorderServices *services, HotkeyTap *recorded);

    // A key the field refuses.
    void refuse();
    // The field is armed in `window` and has the keyboard (true), or no longer.
    void reportLive(bool live, QWindow *window);

protected:
    // Orvinta's two shortcuts, which are never the same chord.
    enum class Shortcut { Dictation, Translate };
    // Why `chord`, captured for `recorded`, cannot be it: it already is the
    // other of Orvinta's shortcuts in `settings`. Empty when it is not.
    static QString ownChordText(const AppSettings &settings, const HotkeyBinding &chord, Shortcut recorded);
    // A chord that already is Orvinta's other shortcut is refused before any
    // grab is tried: nothing is stored, the recorder stays open and says
    // which shortcut holds it. True when it was refused.
    bool refusedAsOwn(const AppSettings &settings, const HotkeyBinding &chord, Shortcut recorded);
    // After a chord was stored: when the live shortcut could not take it, the
    // previous binding comes back, the recorder stays open and says why.
    // True when the chord was taken.
    bool keepIfTaken(const HotkeyBinding &chord, const std::function<void()> &restore);
    // Where a dictation hotkey was chosen: a preset's refusal is told beside
    // the preset, a recorded chord's in the reopened recorder.
    enum class Choice { Preset, Recorded };
    // Stores a chosen dictation hotkey in `settings` the one way every page
    // does: Fn hold only where the keyboard reports Fn, and a chord only when
    // it is not the translate shortcut and the live hotkey could take it; otherwise the stored one stays, the
    // refusal sounds and says why. True when `binding` was taken.
    bool storeHotkey(AppSettings &settings, const HotkeyBinding &binding, Choice choice);

signals:
    void recordingChanged();
    void presetRefusalChanged();

private:
    bool taken() const;
    void reopenRefused(const QString &why);
    void setPresetRefusal(const QString &preset, const QString &refusal);

    bool m_recording = false;
    QString m_refusal;
    QString m_refusedPreset;
    QString m_presetRefusal;
    RecorderServices *m_services = nullptr;
    HotkeyTap *m_recorded = nullptr;
};
