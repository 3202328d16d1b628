#pragma once
#include "platform/MicrophoneAccess.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class ActivationPolicy;
class AppDelegate;
class AppSettings;
class DictationState;
class LoginItem;
class ModelStore;
class ReadinessMonitor;

// The app's start-up, once the process-wide objects exist: the steps in their
// order, then the five subscriptions that keep the app in step with the
// settings and the permissions for the rest of the process. The objects that
// live in window libraries (the tray, the guide's window) and the work of
// other objects (the warm-up) are signalled for, so tests drive start-up over
// fakes. GUI thread only.
class AppStartup : public QObject
{
    Q_OBJECT

public:
    struct Services {
        // They must outlive start-up.
        AppSettings &settings;
        AppDelegate &delegate;
        ReadinessMonitor &readiness;
        // Where the proactive permission card shows.
        DictationState &dictation;
        ActivationPolicy &policy;
        LoginItem &loginItem;
        // Whether the speech model is in place, as its last reading found.
        const ModelStore &models;
        // Where the "[app]" line goes; standard output when empty.
        std::function<void(const QString &line)> print;
    };

    // The start-up's line on standard output.
    static inline const QString startLine =
        QStringLiteral("[app] applicationDidFinishLaunching: calling Warmup.primeAll");
    // How long each notice of what start-up found stays: it names a file.
    static constexpr double startNoticeSeconds = 15.0;

    // What the proactive permission card depends on.
    struct PermissionHUDInputs {
        bool done = false;
        MicrophoneAccess::Status mic = MicrophoneAccess::Status::NotDetermined;
        bool ax = false;
        bool x11WindowsOnly = false;
        bool operator==(const PermissionHUDInputs &) const = default;
    };

    explicit AppStartup(Services services, QObject *parent = nullptr);
    ~AppStartup() override;

    // The steps, in order; the subscriptions' handlers first run on the next
    // turn of the event loop, each once with the current values.
    void run();

    // Shows or withdraws the proactive permission card.
    void refreshPermissionHUD();

signals:
    // The steps that are other objects' work, each signalled once by run(),
    // in this order, for whoever composes the app to do at once: relative
    // paths a child process might resolve are to land in a private folder;
    // the tray, then the updater are to be made; the guide is to show (only
    // for a user not done with it, or without the speech model); the
    // background work is to start.
    void workingDirectoryNeeded();
    void trayNeeded();
    void updaterNeeded();
    void onboardingNeeded();
    void warmUpNeeded();
    // The subscriptions have run their first delivery.
    void subscribed();

private:
    void subscribe();
    // Says on the HUD what this start found that the user must know: the
    // settings it could not read, the text the last quit kept in a file.
    // False when there was nothing to say.
    bool tellWhatStartFound();
    void onOnboardedChanged(bool done);
    void onAccessibilityChanged(bool trusted);
    void onPermissionInputsChanged();

    Services m_services;
    std::optional<PermissionHUDInputs> m_lastInputs;
    // The permission card waits for start-up's notices to end.
    QMetaObject::Connection m_cardWaits;
    bool m_ran = false;
};
