#pragma once
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// One running copy per user and display, and starting our own program again.
// A relaunched copy carries a marker argument with the old copy's process id
// and waits for the old copy to let go of the lock, so two copies never hold
// the hotkey at once.
class AppInstance
{
public:
    static inline const QString relaunchMarker = QStringLiteral("--relaunched-from=");
    static constexpr int relaunchWaitMs = 10000;
    // The old copy quits this long after the new one has started.
    static constexpr int quitDelayMs = 100;

    // How this process was started: resolved once at start, so a relaunch
    // still finds the program after its file was replaced by an upgrade.
    struct Start
    {
        QString executable;
        // The arguments the user gave, without the marker.
        QStringList arguments;
        // The old copy's process id when this is a relaunched copy.
        std::optional<qint64> relaunchedFrom;
        // `argv` with the program first, as QCoreApplication::arguments().
        static Start parse(const QStringList &argv, const QString &executable);
    };

    explicit AppInstance(const QString &lockPath = defaultLockPath());
    // Takes the lock: at once, or waiting up to `waitMs` for its holder to go.
    bool acquire(int waitMs = 0);
    // In the user's private runtime folder, one per X display.
    static QString defaultLockPath();

    // Starts `start`'s program again, detached and without a shell (the path
    // and arguments go as they are); then `quit` runs quitDelayMs later.
    // False when the program could not be started; `quit` does not run then.
    static bool relaunch(const Start &start, std::function<void()> quit);

private:
    QLockFile m_lock;
};
