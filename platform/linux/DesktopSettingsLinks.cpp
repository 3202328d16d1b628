#include "platform/SystemSettingsLinks.h"

#include "platform/Logging.h"
#include "platform/linux/LinuxPlatform.h"

#include <QProcess>
#include <algorithm>
#include <QStandardPaths>
#include <QStringList>

namespace {

struct SettingsCommand {
    QString desktop; // an XDG_CURRENT_DESKTOP name, or empty for any desktop
    QString program;
    QStringList arguments;
};

// The nearest page each desktop has: the sound input settings for the
// microphone (Linux has no per-application microphone permission). No page grants what typing needs here (an X11 session
// with XTEST and XInput2), so there is none for Accessibility.
QList<SettingsCommand> commandsFor(const QString &link)
{
    if (link == SystemSettingsLinks::microphonePrivacy) {
        return {
            {QStringLiteral("GNOME"), QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}},
            {QStringLiteral("KDE"), QStringLiteral("systemsettings"), {QStringLiteral("kcm_pulseaudio")}},
            {QString(), QStringLiteral("pavucontrol"), {QStringLiteral("--tab=4")}},
        };
    }
    return {};
}

class DesktopSettingsLinks final : public SystemSettingsLinks
{
public:
    DesktopSettingsLinks() { logPlatformObjectMade("DesktopSettingsLinks"); }
    bool open(const QString &link) override
    {
        for (const SettingsCommand &command : ordered(link)) {
            const QString program = QStandardPaths::findExecutable(command.program);
            if (program.isEmpty())
                continue;
            if (QProcess::startDetached(program, command.arguments))
                return true;
            qCWarning(lcPlatform) << "could not start" << program;
        }
        return false;
    }

    bool hasPage(const QString &link) const override
    {
        const QList<SettingsCommand> commands = commandsFor(link);
        return std::any_of(commands.begin(), commands.end(), [](const SettingsCommand &c) {
            return !QStandardPaths::findExecutable(c.program).isEmpty();
        });
    }

private:
    // The running desktop's own settings first, then whatever is installed.
    static QList<SettingsCommand> ordered(const QString &link)
    {
        QList<SettingsCommand> commands = commandsFor(link);
        const QStringList desktops =
            qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
        std::stable_partition(commands.begin(), commands.end(), [&](const SettingsCommand &c) {
            return !c.desktop.isEmpty() && desktops.contains(c.desktop, Qt::CaseInsensitive);
        });
        return commands;
    }
};

} // namespace

std::unique_ptr<SystemSettingsLinks> LinuxPlatform::makeSettingsLinks()
{
    return std::make_unique<DesktopSettingsLinks>();
}
