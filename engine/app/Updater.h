#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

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

    // How the platform is reached; each left empty is the real thing.
    struct Services {
        // The full path of `program` on PATH, empty when it is not there.
        std::function<QString(const QString &program)> findExecutable;
        // Starts a program detached, without a shell; false when it did not start.
        std::function<bool(const QString &path, const QStringList &arguments)> startDetached;
        // The desktop's names, as XDG_CURRENT_DESKTOP gives them.
        std::function<QStringList()> currentDesktops;
        // Shows the notice when no tool could be started. Required.
        std::function<void(const QString &text)> showNotice;
        // Whether a package manager owns the running executable. Asked on the
        // worker pool, as the package managers may take seconds to answer.
        std::function<bool()> packaged;
        // The version running; empty: this build's.
        QString version;
    };

    // GNOME Software, then Discover (Discover first on KDE Plasma).
    static QList<Tool> tools();

    explicit Updater(Services services, QObject *parent = nullptr);

    // Hands the check to the first tool that starts, or shows the notice.
    // The first check asks who owns this copy off the GUI thread and goes on
    // once the answer is in; a check while it is asked adds nothing.
    void checkForUpdates();

    static QString noticeText(bool packaged, const QString &version);
    static QString runningVersion();
    // Whether dpkg or rpm lists `path` as a file of an installed package;
    // each is asked without a shell, the path one argument of its own.
    static bool ownedByPackageManager(const QString &path);

private:
    void openUpdates(bool packaged);

    Services m_services;
    std::optional<bool> m_packaged;
    bool m_asking = false;
};
