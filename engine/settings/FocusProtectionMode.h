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

// The two settings the text inserter reads each time it decides where a text
// goes, so a change applies from the next text on.
class FocusProtectionSettings
{
public:
    virtual ~FocusProtectionSettings() = default;
    // Whether a text waits for, or goes back to, the application recorded for.
    virtual bool protectFocusTarget() const = 0;
    virtual FocusProtectionMode focusProtectionMode() const = 0;
};
