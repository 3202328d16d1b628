#pragma once
#include "platform/LoginItem.h"
#include "platform/UserFile.h"

#include <QList>

// The login item as an XDG autostart entry: "orvinta.desktop" in
// $XDG_CONFIG_HOME/autostart (else ~/.config/autostart). Enabled means the
// entry exists with a [Desktop Entry] group and is neither Hidden nor
// X-GNOME-Autostart-enabled=false; switched off when it is one of these. A
// path that is not a regular file (a FIFO, a folder) is neither read nor
// replaced, and a file too large to be ours counts as unreadable. A file this
// user may not read (root's, mode 0600) is someone's decision: it counts as
// switched off and is never changed, set aside or replaced.
class XdgAutostartLoginItem : public LoginItem
{
public:
    explicit XdgAutostartLoginItem(QString executable);

    bool isEnabled() const override;
    bool isSwitchedOff() const override;
    // The entry is the user's file once written: a change touches only what
    // it must and keeps every other line, key, argument and wrapper as it
    // was. Enabling writes a fresh entry when there is none (one we could
    // read but no desktop would is kept aside first; one we may not read is
    // left as it is, and enabling fails); an existing one is switched on again
    // and, where its Exec line runs another program of ours (by path or by
    // name on PATH), that one argument names this executable. Disabling sets
    // Hidden=true, because deleting the user's file would not hide a
    // system-wide entry of the same name.
    std::optional<QString> setEnabled(bool enabled) override;

    QString entryPath() const;
    // `path` as one argument of an Exec line, quoted by the Desktop Entry rules.
    static QString quotedExecArgument(const QString &path);

    // One argument of an Exec value: its text once unquoted, and where it
    // stands in the value as written.
    struct ExecArgument {
        QString text;
        qsizetype from = 0;
        qsizetype to = 0;
    };
    // An Exec value split by the Desktop Entry rules.
    static QList<ExecArgument> execArguments(const QString &exec);

private:
    // The argument of `exec` that starts another program of ours, if any.
    std::optional<ExecArgument> staleProgram(const QString &exec) const;
    QByteArray freshEntry() const;
    static void setAside(const QString &path);
    std::optional<QString> write(const QByteArray &text) const;

    QString m_executable;
    // Why the entry could not be read when last looked at.
    mutable UserFile::Contents::Status m_told = UserFile::Contents::Status::Read;
};
