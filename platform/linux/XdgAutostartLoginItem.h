#pragma once
#include "platform/LoginItem.h"

// The login item as an XDG autostart entry: "orvinta.desktop" in
// $XDG_CONFIG_HOME/autostart (else ~/.config/autostart). Enabled means the
// entry exists and is neither Hidden nor X-GNOME-Autostart-enabled=false.
class XdgAutostartLoginItem : public LoginItem
{
public:
    explicit XdgAutostartLoginItem(QString executable);

    bool isEnabled() const override;
    // Enabling writes a fresh entry when there is none, it is switched off or
    // its Exec line names another program; disabling writes Hidden=true,
    // because deleting the user's file would not hide a system-wide entry of
    // the same name.
    std::optional<QString> setEnabled(bool enabled) override;

    QString entryPath() const;
    // `path` as one argument of an Exec line, quoted by the Desktop Entry rules.
    static QString quotedExecArgument(const QString &path);

private:
    QString entryText(bool hidden) const;
    std::optional<QString> write(const QString &text) const;

    QString m_executable;
};
