#pragma once
#include <QString>
#include <QSize>
#include <QUrl>
#include <QVariantMap>

class QQmlEngine;
class QQuickView;

// What every QML engine of the app needs before it loads a view: the app's
// QML modules (this foundation, the HUD, the guide's views) are compiled into
// the executable and found through the resource system.
class QmlFoundation
{
public:
    // Qt Quick's software renderer for every window, unless QT_QUICK_BACKEND
    // or QSG_RHI_BACKEND asks for another: the app's windows are small and
    // mostly still, and the GPU path costs ~90 MB and ~18 threads more. With
    // it, a requested frame is drawn without Qt's 5 ms wait.
    // Call before the application object is made.
    static void preferSoftwareRenderer();

    static void configureEngine(QQmlEngine &engine);

    // The resource path under which the app's QML modules lie.
    static QString importPath() { return QStringLiteral("qrc:/qt/qml"); }
    // A file of one of the app's QML modules, by the module's URI:
    // moduleUrl("Orvinta.Hud", "HUDRoot.qml"). Qt 6.4 cannot load a type by
    // module and name, so views are loaded by this URL.
    static QUrl moduleUrl(const QString &uri, const QString &file);
    // A titled, closable window of one fixed size, centred on the primary
    // screen, showing `source` with its required `properties`; not shown yet.
    // A control that goes while it has the keyboard hands it on (FocusKeeper);
    // the one that has it is scrolled into view (FocusReveal).
    // A view that fails to load is returned all the same: its errors() say why.
    static QQuickView *fixedSizeView(QQmlEngine *engine, QSize size, const QString &title,
                                     const QVariantMap &properties, const QUrl &source,
                                     Qt::WindowFlags extraFlags = {});
};
