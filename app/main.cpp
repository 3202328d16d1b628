#include <QApplication>
#include <QScopeGuard>

#include "app/AppServices.h"
#include "app/CannotStart.h"
#include "core/StringCatalog.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/Languages.h"
#include "engine/settings/SettingsStore.h"
#include "foundation/QmlFoundation.h"
#include "platform/AppInstance.h"
#include "platform/AppPaths.h"
#include "platform/PlatformServices.h"
#include "platform/ProcessLifetime.h"
#include "platform/X11Session.h"

#include <QMessageBox>

#include <cstdio>

namespace {

// Started from the application menu or at login, nobody reads standard
// error: the reason is shown in a window of its own (no tray is needed),
// once, in the interface language; the start ends when it is closed, or on
// a termination signal (the session ending), which quits the event loop
// this window runs in.
void showCannotStart(const AppInstance &instance)
{
    StringCatalog::install();
    // Read as it is: a start that goes no further changes no file.
    const SettingsStore settings(SettingsStore::defaultPath(), nullptr, SettingsStore::Access::ReadOnly);
    AppLanguage::installPreferred(settings);
    const std::unique_ptr<QMessageBox> box = CannotStart::window(instance.blocked());
    // The application's own loop, not the dialog's: a signal's quit ends only that one.
    QObject::connect(box.get(), &QMessageBox::finished, QCoreApplication::instance(), &QCoreApplication::quit);
    box->open();
    QCoreApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    // Folders named relative to where the user started us keep meaning that
    // after start-up moves into the private temporary folder.
    AppPaths::absolutizeEnvironment();
    X11Session::preferX11();
    if (const QString reason = X11Session::unavailableReason(); !reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }
    QmlFoundation::preferSoftwareRenderer();
    // At quit the files of the dictation under way go (its recording, chunks
    // and texts): after the application, whose end waits for the workers, so
    // a transcription the quit stopped no longer uses them.
    const auto removeOwnSpeech = qScopeGuard([] { AppPaths::removeSpeechFiles(AppPaths::SpeechFiles::MadeHere); });
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvinta"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProcessLifetime::endOnDisplayLoss();
    ProcessLifetime::quitOnTerminationSignals();

    // One copy per user and display holds the hotkey. A later start takes
    // nothing: it asks the running copy for its settings window (the way in
    // without a tray) and leaves; a relaunched one waits for the copy that
    // started it to go.
    const AppInstance::Start start =
        AppInstance::Start::parse(QCoreApplication::arguments(), QCoreApplication::applicationFilePath());
    AppInstance instance;
    switch (instance.acquire(start.relaunchedFrom ? AppInstance::relaunchWaitMs : 0)) {
    case AppInstance::Outcome::Taken: break;
    case AppInstance::Outcome::HeldByAnotherCopy: {
        const bool shown = AppInstance::ask(AppInstance::showSettingsRequest);
        std::printf("%s\n",
                    shown ? "Orvinta is already running; its settings window is open." : "Orvinta is already running.");
        return 0;
    }
    case AppInstance::Outcome::Unavailable:
        // Without the lock nothing keeps a second copy from typing every
        // dictation again: no start without it.
        std::fprintf(stderr, "Orvinta cannot start: %s.\n", qPrintable(instance.unavailableReason()));
        std::fflush(stderr);
        showCannotStart(instance);
        return 1;
    }
    // What an earlier copy left when it was killed or lost its display is
    // the user's speech: it goes now, unless a copy on another display may
    // be recording into the same folder.
    if (!instance.otherDisplaysHaveCopies())
        AppPaths::removeSpeechFiles(AppPaths::SpeechFiles::All);
    // English texts underneath; the chosen interface language, installed
    // later, is searched first.
    StringCatalog::install();

    AppServices services(PlatformServices::makeLinux(), start);
    // The interface language chosen in the settings takes effect at the start
    // after the choice, before anything is shown.
    AppLanguage::installPreferred(*services.settings()->store());
    // Later starts are answered from the event loop, once start-up is done.
    instance.listen([&services](const QString &request) {
        if (request == AppInstance::showSettingsRequest)
            services.showSettings();
    });
    services.start();
    return app.exec();
}
