#include <QApplication>

#include "engine/AppSettings.h"
#include "engine/Languages.h"
#include "engine/SettingsStore.h"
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
    return app.exec();
}
