#pragma once
#include <QString>

// How the local model's cleanup should sound. Stored by its raw string.
enum class CleanupTone { Off, Conversational, Casual, Professional };

inline QString rawValue(CleanupTone tone)
{
    switch (tone) {
    case CleanupTone::Off: return QStringLiteral("off");
    case CleanupTone::Conversational: return QStringLiteral("conversational");
    case CleanupTone::Casual: return QStringLiteral("casual");
    case CleanupTone::Professional: return QStringLiteral("professional");
    }
    return QStringLiteral("conversational");
}

// Anything but a known raw value gives the default, `conversational`.
inline CleanupTone cleanupToneFromRaw(const QString &raw)
{
    for (CleanupTone tone : {CleanupTone::Off, CleanupTone::Conversational, CleanupTone::Casual, CleanupTone::Professional})
        if (raw == rawValue(tone))
            return tone;
    return CleanupTone::Conversational;
}
