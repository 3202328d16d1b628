#pragma once
#include "engine/delivery/NoticeDisplay.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class DesktopPrograms;

// "Check for Updates…": the app fetches nothing itself, and says what is true
// for the copy running. A copy a package manager owns is updated there: the
// check opens the desktop's software-update tool on its updates page when one
// is installed, and otherwise says so. A copy built from source (no package
// owns its executable) is updated by building the new source, which the
// notice says with the version running.
class Updater : public QObject
{
    Q_OBJECT

public:
    struct Tool {
        QString program;
        QStringList arguments;
        // The desktop (a word of XDG_CURRENT_DESKTOP) that ships it; asked first there.
        QString desktop;
    };

    // GNOME Software, then Discover (Discover first on KDE Plasma).
    static QList<Tool> tools();

    // `version`: the version running, which the notices name.
    explicit Updater(std::shared_ptr<DesktopPrograms> programs, QString version = runningVersion(),
                     QObject *parent = nullptr);

    // Hands the check to the first tool that starts, or gives the notice.
    // The first check asks who owns this copy off the GUI thread and goes on
    // once the answer is in; a check while it is asked adds nothing.
    void checkForUpdates();

    static QString noticeText(bool packaged, const QString &version);
    static constexpr double noticeSeconds = 6.0;
    static QString runningVersion();

signals:
    // What the check tells the user instead of opening a tool: how a source
    // build is updated, or that no tool could be started. Information, shown
    // `seconds` (noticeSeconds) for a command or a package name to be read.
    void notice(const QString &text, NoticeDisplay::Tone tone, double seconds);

private:
    void openUpdates(bool packaged);

    // Shared with the ask on the worker pool, which may end after the app's
    // objects are gone.
    std::shared_ptr<DesktopPrograms> m_programs;
    const QString m_version;
    std::optional<bool> m_packaged;
    bool m_asking = false;
};
