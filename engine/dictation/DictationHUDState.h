#pragma once
#include "engine/delivery/NoticeDisplay.h"

#include <QDateTime>
#include <QObject>
#include <QString>

// What the HUD shows. A value: two states are equal when they have the same
// kind and equal payloads (dates compared to the millisecond).
class DictationHUDState
{
    Q_GADGET
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QDateTime startedAt READ startedAt CONSTANT)
    Q_PROPERTY(QString targetDisplayName READ targetDisplayName CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(NoticeDisplay::Tone tone READ tone CONSTANT)
    Q_PROPERTY(bool foreignText READ foreignText CONSTANT)
    Q_PROPERTY(PermissionKind permissionKind READ permissionKind CONSTANT)
    Q_PROPERTY(bool canOpenSettings READ canOpenSettings CONSTANT)

public:
    enum class Kind { Hidden, Listening, Transcribing, Translating, CleaningUp, Notice, PermissionRequired };
    Q_ENUM(Kind)
    using NoticeTone = NoticeDisplay::Tone;
    // X11WindowsOnly: a Wayland session, where the hotkey and typing reach
    // X11 windows only; nothing in Settings changes that.
    enum class PermissionKind { Microphone, Accessibility, X11WindowsOnly };
    Q_ENUM(PermissionKind)

    DictationHUDState() = default;

    static DictationHUDState hidden() { return {}; }
    static DictationHUDState listening(const QDateTime &startedAt);
    static DictationHUDState transcribing();
    static DictationHUDState translating(const QString &targetDisplayName);
    // The local model cleans up the transcript: no language is named.
    static DictationHUDState cleaningUp();
    // `foreignText`: the notice carries a text the app did not write (a
    // server's error), which may run to any length and is cut after two
    // lines; the app's own notices are shown whole.
    static DictationHUDState notice(const QString &text, NoticeTone tone, bool foreignText = false);
    // `detail`, when given, is the card's line under its title in place of
    // the kind's own; without `canOpenSettings` the card has no button that
    // opens Settings, because the desktop has no page that would help.
    static DictationHUDState permissionRequired(PermissionKind kind, const QString &detail = QString(),
                                                bool canOpenSettings = true);

    Kind kind() const { return m_kind; }
    // Payloads; each is meaningful only for its own kind.
    QDateTime startedAt() const { return m_startedAt; }
    QString targetDisplayName() const { return m_text; }
    QString text() const { return m_text; }
    NoticeTone tone() const { return m_tone; }
    bool foreignText() const { return m_foreignText; }
    PermissionKind permissionKind() const { return m_permissionKind; }
    bool canOpenSettings() const { return m_canOpenSettings; }

    friend bool operator==(const DictationHUDState &a, const DictationHUDState &b);
    friend bool operator!=(const DictationHUDState &a, const DictationHUDState &b) { return !(a == b); }

private:
    Kind m_kind = Kind::Hidden;
    QDateTime m_startedAt;
    QString m_text;
    NoticeTone m_tone = NoticeTone::Info;
    bool m_foreignText = false;
    PermissionKind m_permissionKind = PermissionKind::Microphone;
    bool m_canOpenSettings = true;
};

QDebug operator<<(QDebug debug, const DictationHUDState &state);
