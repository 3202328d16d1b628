#pragma once
#include <QString>

#include <memory>

// Opens the desktop's settings page nearest to a settings link. Links are
// identifiers such as
// "x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone";
// a link this desktop has no page for opens nothing.
class SystemSettingsLinks
{
public:
    virtual ~SystemSettingsLinks() = default;
    // True when a settings application was started.
    virtual bool open(const QString &link) = 0;
    // Whether this desktop has a page for `link`, so a button that opens it
    // is worth showing.
    virtual bool hasPage(const QString &link) const = 0;

    static inline const QString microphonePrivacy =
        QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone");
};
