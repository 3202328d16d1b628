#include "platform/linux/TerminalClass.h"

#include <QStringList>

#include <algorithm>

bool isTerminalClass(const QString &instance, const QString &windowClass)
{
    const QString names = (instance + u' ' + windowClass).toLower();
    // xterm, uxterm, gnome-terminal, xfce4-terminal, mate-terminal, lxterminal,
    // qterminal, terminator, terminology, urxvt, wezterm ... and those that do
    // not say so in their name.
    static const QStringList others = {
        QStringLiteral("konsole"),     QStringLiteral("alacritty"), QStringLiteral("kitty"),
        QStringLiteral("rxvt"),        QStringLiteral("tilix"),     QStringLiteral("guake"),
        QStringLiteral("yakuake"),     QStringLiteral("sakura"),    QStringLiteral("foot"),
        QStringLiteral("st-256color"), QStringLiteral("ptyxis"),    QStringLiteral("blackbox")};
    return names.contains(QStringLiteral("term"))
           || std::any_of(others.cbegin(), others.cend(), [&](const QString &n) { return names.contains(n); });
}
