#pragma once
#include <QString>
#include <memory>
#include <optional>

// The app's entry among the programs the desktop starts at login.
class LoginItem
{
public:
    virtual ~LoginItem() = default;
    // Whether the desktop will start the app at the next login.
    virtual bool isEnabled() const = 0;
    // Whether an entry says not to start the app, or is there but may not be
    // read by us: someone switched it off or put it there on purpose, and no
    // default may switch it on again.
    virtual bool isSwitchedOff() const = 0;
    // Registers or unregisters the app; a message for the user when the
    // change could not be made, none on success.
    virtual std::optional<QString> setEnabled(bool enabled) = 0;
};
