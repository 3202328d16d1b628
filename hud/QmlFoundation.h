#pragma once
#include <QString>
#include <QUrl>

class QQmlEngine;

// What every QML engine of the app needs before it loads a view: the app's
// QML modules (the palette, the symbols, the HUD and other shared views) are
// compiled into the executable and found through the resource system.
class QmlFoundation
{
public:
    static void configureEngine(QQmlEngine &engine);

    // The resource path under which the app's QML modules lie.
    static QString importPath() { return QStringLiteral("qrc:/qt/qml"); }
    // A file of the Orvinta.Hud module, e.g. "HUDRoot.qml".
    static QUrl hudUrl(const QString &file);
};
