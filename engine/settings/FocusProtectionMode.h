#pragma once
#include <QString>

// What the inserter does when the focus moved away from the application that
// was in front when recording began. Stored by its raw string.
enum class FocusProtectionMode { Reactivate, ClipboardOnly };

inline QString rawValue(FocusProtectionMode mode)
{
    return mode == FocusProtectionMode::ClipboardOnly ? QStringLiteral("clipboardOnly") : QStringLiteral("reactivate");
}

// Anything but a known raw value gives the default, `reactivate`.
inline FocusProtectionMode focusProtectionModeFromRaw(const QString &raw)
{
    return raw == QLatin1String("clipboardOnly") ? FocusProtectionMode::ClipboardOnly : FocusProtectionMode::Reactivate;
}
