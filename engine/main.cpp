#include <QApplication>

#include "hud/StringCatalog.h"
#include "models/ModelStore.h"
#include "platform/AppPaths.h"

#include <QDir>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvinta"));
    QApplication::setQuitOnLastWindowClosed(false);
    StringCatalog::install();
    // Relative paths a child process might resolve land in our private folder.
    QDir::setCurrent(AppPaths::temporaryDir());
    ModelStore::shared();
    return app.exec();
}
