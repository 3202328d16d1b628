#include "QmlFoundation.h"

#include <QQmlEngine>
void QmlFoundation::configureEngine(QQmlEngine &engine)
{
    engine.addImportPath(importPath());
}

QUrl QmlFoundation::hudUrl(const QString &file)
{
    return QUrl(importPath() + QStringLiteral("/Orvinta/Hud/") + file);
}
