#pragma once
#include <QSet>
#include <QString>

class HotkeyTap;
class KeyboardGrab;
class QObject;
class QWindow;
class SoundPlayer;

// What the app lends every shortcut recorder, made once for all of them (the
// settings pages and the guide): the refusal sound; the two live shortcuts,
// which let go of their keys while a recorder is armed and say whether a
// chord given to them could be taken; and the keyboard, which an armed
// recorder takes so that a chord another application holds on the desktop
// reaches it too. GUI thread only.
class RecorderServices
{
public:
    // The sound a refused key plays.
    static inline const QString refusalSound = QStringLiteral("Basso");

    // Every part outlives this.
    RecorderServices(SoundPlayer &sounds, HotkeyTap &hotkey, HotkeyTap &translate, KeyboardGrab &keyboard);
    // A recorder still armed gives the keys back.
    ~RecorderServices();
    RecorderServices(const RecorderServices &) = delete;
    RecorderServices &operator=(const RecorderServices &) = delete;

    // The dictation hotkey and the translate shortcut.
    HotkeyTap *hotkey() const { return &m_hotkey; }
    HotkeyTap *translate() const { return &m_translate; }

    // A refused key.
    void beep() const;
    // `recorder` is armed in `window` and has the keyboard (true), or no
    // longer. While any recorder is, the live shortcuts let go of their keys
    // and the keyboard belongs to the window of the last one that became so.
    void setLive(const QObject *recorder, QWindow *window, bool live);
    bool isLive() const { return !m_live.isEmpty(); }

private:
    SoundPlayer &m_sounds;
    HotkeyTap &m_hotkey;
    HotkeyTap &m_translate;
    KeyboardGrab &m_keyboard;
    QSet<const QObject *> m_live;
};
