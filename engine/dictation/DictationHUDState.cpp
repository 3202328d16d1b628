/*
 * Each named constructor starts from a default, hidden state and fills only its own kind's
 * payload, leaving the other fields at their defaults. Equality first compares kinds, then only
 * the fields that kind uses, so leftover fields never make two states differ. Debug output prints
 * the kind alone.
 */
#include "engine/dictation/DictationHUDState.h"

#include <QDebug>

DictationHUDState DictationHUDState::listening(const QDateTime &startedAt)
{
    DictationHUDState s;
    s.m_kind = Kind::Listening;
    s.m_startedAt = startedAt;
    return s;
}

DictationHUDState DictationHUDState::transcribing()
{
    DictationHUDState s;
    s.m_kind = Kind::Transcribing;
    return s;
}

DictationHUDState DictationHUDState::translating(const QString &targetDisplayName)
{
    DictationHUDState s;
    s.m_kind = Kind::Translating;
    s.m_text = targetDisplayName;
    return s;
}

DictationHUDState DictationHUDState::cleaningUp()
{
    DictationHUDState s;
    s.m_kind = Kind::CleaningUp;
    return s;
}

DictationHUDState DictationHUDState::notice(const QString &text, NoticeTone tone, bool foreignText)
{
    DictationHUDState s;
    s.m_kind = Kind::Notice;
    s.m_text = text;
    s.m_tone = tone;
    s.m_foreignText = foreignText;
    return s;
}

DictationHUDState DictationHUDState::permissionRequired(PermissionKind kind, const QString &detail,
                                                        bool canOpenSettings)
{
    DictationHUDState s;
    s.m_kind = Kind::PermissionRequired;
    s.m_permissionKind = kind;
    s.m_text = detail;
    s.m_canOpenSettings = canOpenSettings;
    return s;
}

// For example, two Transcribing states are equal whatever their text. Two Notices with equal text
// and tone but different `foreignText` are not.
bool operator==(const DictationHUDState &a, const DictationHUDState &b)
{
    if (a.m_kind != b.m_kind)
        return false;
    switch (a.m_kind) {
    case DictationHUDState::Kind::Hidden:
    case DictationHUDState::Kind::Transcribing:
    case DictationHUDState::Kind::CleaningUp: return true;
    case DictationHUDState::Kind::Listening: return a.m_startedAt == b.m_startedAt;
    case DictationHUDState::Kind::Translating: return a.m_text == b.m_text;
    case DictationHUDState::Kind::Notice:
        return a.m_text == b.m_text && a.m_tone == b.m_tone && a.m_foreignText == b.m_foreignText;
    case DictationHUDState::Kind::PermissionRequired:
        return a.m_permissionKind == b.m_permissionKind && a.m_text == b.m_text
               && a.m_canOpenSettings == b.m_canOpenSettings;
    }
    // Reached only for a kind value outside the enum's listed cases.
    return false;
}

QDebug operator<<(QDebug debug, const DictationHUDState &state)
{
    // Notice texts can quote the user's own words, so only the kind is printed.
    QDebugStateSaver saver(debug);
    debug.nospace() << "DictationHUDState(" << state.kind() << ')';
    return debug;
}
