#include "QmlFoundation.h"

#include "StringCatalog.h"

#include <QQmlEngine>
void QmlFoundation::configureEngine(QQmlEngine &engine)
{
    engine.addImportPath(importPath());
    StringCatalog::ensureInstalled();
}

QUrl QmlFoundation::hudUrl(const QString &file)
{
    return QUrl(importPath() + QStringLiteral("/Orvinta/Hud/") + file);
}
