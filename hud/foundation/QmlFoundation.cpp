/*
 * Sets up a QML engine and maps a module URI and file to its resource URL.
 */
#include "hud/foundation/QmlFoundation.h"

#include "engine/app/StringCatalog.h"

#include <QQmlEngine>

void QmlFoundation::configureEngine(QQmlEngine &engine)
{
    engine.addImportPath(importPath());
    StringCatalog::ensureInstalled();
}

QUrl QmlFoundation::moduleUrl(const QString &uri, const QString &file)
{
    QString path = uri;
    // For example, "Orvinta.Hud" and "HUDRoot.qml" give qrc:/qt/qml/Orvinta/Hud/HUDRoot.qml.
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    return QUrl(importPath() + QLatin1Char('/') + path + QLatin1Char('/') + file);
}
