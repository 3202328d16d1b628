#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;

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
    struct Start {
        QString executable;
        // The arguments the user gave, without the marker.
        QStringList arguments;
        // The old copy's process id when this is a relaunched copy.
        std::optional<qint64> relaunchedFrom;
        // `argv` with the program first, as QCoreApplication::arguments().
        static Start parse(const QStringList &argv, const QString &executable);
    };

    // The request a later start sends to the running copy.
    static inline const QString showSettingsRequest = QStringLiteral("show-settings");

    explicit AppInstance(const QString &lockPath = defaultLockPath(), const QString &channelPath = {});
    ~AppInstance();

    enum class Outcome {
        Taken,
        HeldByAnotherCopy,
        // The lock cannot be taken at all (its folder is unusable, the disk
        // refuses the file): unavailableReason() says why.
        Unavailable,
    };
    // Takes the lock: at once, or waiting up to `waitMs` for its holder to go.
    // Only a live process holding the file locked counts as another copy: a
    // file no process holds is taken over at once, whatever it contains (a
    // crashed copy's, an empty or damaged one), and so is a link in its place.
    // A folder or any other thing that is not a file there makes the lock
    // unavailable. The lock's folder is made private to the user first, and
    // refused when it cannot be.
    Outcome acquire(int waitMs = 0);
    // After Unavailable: one line for the log, in English.
    QString unavailableReason() const { return m_unavailableReason; }
    // After Unavailable, for a message the user reads: what is in the way, at
    // which path, and the system's own words for the error where there is one.
    struct Blocked {
        enum class Kind {
            NotAFile,       // a folder, FIFO, socket ... at the lock's path: `path`
            FolderUnusable, // the lock's folder `path` cannot be made, written or kept private
            Failed,         // the lock file `path` cannot be used: `error`
        };
        Kind kind = Kind::Failed;
        QString path;
        QString error;
    };
    Blocked blocked() const { return m_blocked; }
    // Whether a copy of ours holds the lock of another display: it may be
    // recording into the same folder as this one.
    bool otherDisplaysHaveCopies() const;

    // One lock per user and X display: in lockDir(), named by displayKey().
    static QString defaultLockPath();
    // A folder that only the environment of this process cannot move: every
    // copy of this user, whatever its XDG_RUNTIME_DIR or TMPDIR, meets in it.
    static QString lockDir();
    // The X display that `display` names, whatever the spelling: the screen,
    // a "unix" or "localhost" host and this machine's own name are dropped,
    // so ":1", ":1.0", "unix:1" and "localhost:1.2" give ":1". Another host
    // keeps its name ("box:1").
    static QString displayKey(const QString &display);

    // The copy holding the lock answers later starts on a local socket beside
    // the lock; only processes of the same user are heard. `onRequest` runs
    // on the GUI thread for each request. False when the socket could not be
    // opened (the app runs on, unreachable).
    bool listen(std::function<void(const QString &request)> onRequest);
    // A later start hands `request` to the copy holding the lock at
    // `lockPath`; true once that copy confirmed it within `timeoutMs`.
    static bool ask(const QString &request, int timeoutMs = 3000, const QString &lockPath = defaultLockPath());

    // Starts `start`'s program again, detached and without a shell (the path
    // and arguments go as they are); then `quit` runs quitDelayMs later.
    // False when the program could not be started; `quit` does not run then.
    static bool relaunch(const Start &start, std::function<void()> quit);

private:
    enum class Attempt { Taken, Held, Again, Unusable };
    Attempt tryTake();
    void release();
    static QString channelFor(const QString &lockPath);

    QString m_lockPath;
    // The open lock file while this copy holds it.
    int m_lockFile = -1;
    // The process id the held lock file names, for the log.
    qint64 m_holder = 0;
    // Sets both of the above; returns Attempt::Unusable.
    Attempt unusable(Blocked::Kind kind, const QString &path, const QString &reason, const QString &error = {});
    QString m_unavailableReason;
    Blocked m_blocked;
    QString m_channelPath;
    std::unique_ptr<QLocalServer> m_server;
};
