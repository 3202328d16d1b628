#include <QApplication>

#include "engine/app/AppDelegate.h"
#include "engine/app/AppServices.h"
#include "engine/app/StringCatalog.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/Languages.h"
#include "hud/foundation/QmlFoundation.h"
#include "models/ModelStore.h"
#include "onboarding/OnboardingWindow.h"
#include "platform/AppInstance.h"
#include "platform/AppPaths.h"
#include "platform/ProcessLifetime.h"

#include <QDir>

int main(int argc, char **argv)
{
    QmlFoundation::preferSoftwareRenderer();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvinta"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProcessLifetime::endOnDisplayLoss();
    ProcessLifetime::quitOnTerminationSignals();
    // One copy per user and display holds the hotkey: a second start leaves
    // quietly, a relaunched one waits for the copy that started it to go.
    const AppInstance::Start start =
        AppInstance::Start::parse(QCoreApplication::arguments(), QCoreApplication::applicationFilePath());
    AppInstance instance;
    if (!instance.acquire(start.relaunchedFrom ? AppInstance::relaunchWaitMs : 0))
        return 0;
    // English texts underneath; the chosen interface language, installed
    // later, is searched first.
    StringCatalog::install();
    // Relative paths a child process might resolve land in our private folder.
    QDir::setCurrent(AppPaths::temporaryDir());

    AppServices services;
    // The interface language chosen in the settings takes effect at the start
    // after the choice, before anything is shown.
    AppLanguage::installTranslation(&app, *services.settings()->store());
    services.delegate()->installHotkeys();
    services.startBackgroundWork();
    // The guide opens for a user who has not finished it or has no model.
    if (!services.settings()->hasOnboarded() || !services.models()->isReady())
        services.onboardingWindow()->show();
    return app.exec();
}
