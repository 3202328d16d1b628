#include <QApplication>

#include "engine/AppDelegate.h"
#include "engine/AppSettings.h"
#include "engine/Languages.h"
#include "engine/SettingsStore.h"
#include "hud/DictationHUDController.h"
#include "hud/StringCatalog.h"
#include "models/ModelStore.h"
#include "platform/AppPaths.h"

#include <QDir>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvinta"));
    QApplication::setQuitOnLastWindowClosed(false);
    // English texts underneath; the chosen interface language, installed
    // later, is searched first.
    StringCatalog::install();
    // Relative paths a child process might resolve land in our private folder.
    QDir::setCurrent(AppPaths::temporaryDir());
    // The interface language chosen in the settings takes effect at the start after the choice.
    AppLanguage::installTranslation(&app, *AppSettings::shared()->store());
    ModelStore::shared();

    AppSettings *settings = AppSettings::shared();
    DictationHUDController *hud = DictationHUDController::shared();
    // The HUD's route badge follows the languages as they change.
    auto syncBadge = [settings, hud] {
        hud->setTargetLanguageCode(settings->targetLanguageCode());
        hud->setSourceLanguageCode(settings->sourceLanguageCode());
    };
    QObject::connect(settings, &AppSettings::targetLanguageCodeChanged, hud, syncBadge);
    QObject::connect(settings, &AppSettings::sourceLanguageCodeChanged, hud, syncBadge);
    syncBadge();

    AppDelegate delegate;
    delegate.installHotkeys();
    return app.exec();
}
