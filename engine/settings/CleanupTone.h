/*
 * Names the four cleanup tones and converts each to and from its stored raw string.
 * cleanupToneFromRaw walks allCleanupTones, so a new tone needs both a list entry and a raw
 * string.
 */
#pragma once
#include <QList>
#include <QString>

#include <optional>

// How the local model rewrites a transcript; `Off` gives no tone instruction.
// Stored by its raw string.
enum class CleanupTone { Off, Conversational, Casual, Professional };

inline QList<CleanupTone> allCleanupTones()
{
    return {CleanupTone::Off, CleanupTone::Conversational, CleanupTone::Casual, CleanupTone::Professional};
}

inline QString rawValue(CleanupTone tone)
{
    switch (tone) {
    case CleanupTone::Off: return QStringLiteral("off");
    case CleanupTone::Conversational: return QStringLiteral("conversational");
    case CleanupTone::Casual: return QStringLiteral("casual");
    case CleanupTone::Professional: return QStringLiteral("professional");
    }
    return {};
}

inline std::optional<CleanupTone> cleanupToneFromRaw(const QString &raw)
{
    for (const CleanupTone tone : allCleanupTones())
        if (rawValue(tone) == raw)
            return tone;
    // Unknown text gives none, leaving the caller to choose its own fallback tone.
    return std::nullopt;
}
