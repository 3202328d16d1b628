/*
 * Prepares a QML engine with the resource import path and the string catalog, and builds URLs to
 * HUD files.
 */
#include "hud/QmlFoundation.h"

#include "engine/app/StringCatalog.h"

#include <QQmlEngine>
void QmlFoundation::configureEngine(QQmlEngine &engine)
{
    engine.addImportPath(importPath());
    StringCatalog::ensureInstalled();
}

QUrl QmlFoundation::hudUrl(const QString &file)
{
    // "HUDRoot.qml" gives qrc:/qt/qml/Orvinta/Hud/HUDRoot.qml.
    return QUrl(importPath() + QStringLiteral("/Orvinta/Hud/") + file);
}
