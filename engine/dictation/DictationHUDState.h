#pragma once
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
    Q_PROPERTY(NoticeTone tone READ tone CONSTANT)
    Q_PROPERTY(PermissionKind permissionKind READ permissionKind CONSTANT)

public:
    enum class Kind { Hidden, Listening, Transcribing, Translating, Notice, PermissionRequired };
    Q_ENUM(Kind)
    enum class NoticeTone { Info, Warn };
    Q_ENUM(NoticeTone)
    enum class PermissionKind { Microphone, Accessibility };
    Q_ENUM(PermissionKind)

    DictationHUDState() = default;

    static DictationHUDState hidden() { return {}; }
    static DictationHUDState listening(const QDateTime &startedAt);
    static DictationHUDState transcribing();
    static DictationHUDState translating(const QString &targetDisplayName);
    static DictationHUDState notice(const QString &text, NoticeTone tone);
    static DictationHUDState permissionRequired(PermissionKind kind);

    Kind kind() const { return m_kind; }
    // Payloads; each is meaningful only for its own kind.
    QDateTime startedAt() const { return m_startedAt; }
    QString targetDisplayName() const { return m_text; }
    QString text() const { return m_text; }
    NoticeTone tone() const { return m_tone; }
    PermissionKind permissionKind() const { return m_permissionKind; }

    friend bool operator==(const DictationHUDState &a, const DictationHUDState &b);
    friend bool operator!=(const DictationHUDState &a, const DictationHUDState &b) { return !(a == b); }

private:
    Kind m_kind = Kind::Hidden;
    QDateTime m_startedAt;
    QString m_text;
    NoticeTone m_tone = NoticeTone::Info;
    PermissionKind m_permissionKind = PermissionKind::Microphone;
};

QDebug operator<<(QDebug debug, const DictationHUDState &state);
