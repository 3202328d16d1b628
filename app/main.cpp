#include <QApplication>

#include "app/AppServices.h"
#include "engine/core/StringCatalog.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/Languages.h"
#include "hud/foundation/QmlFoundation.h"
#include "platform/AppInstance.h"
#include "platform/AppPaths.h"
#include "platform/PlatformServices.h"
#include "platform/ProcessLifetime.h"
#include "platform/X11Session.h"

#include <cstdio>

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
    if (!instance.acquire(start.relaunchedFrom ? AppInstance::relaunchWaitMs : 0)) {
        const bool shown = AppInstance::ask(AppInstance::showSettingsRequest);
        std::printf("%s\n",
                    shown ? "Orvinta is already running; its settings window is open." : "Orvinta is already running.");
        return 0;
    }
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
