#include "foundation/QmlFoundation.h"

#include "core/StringCatalog.h"
#include "foundation/FocusKeeper.h"
#include "foundation/FocusReveal.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QScreen>

void QmlFoundation::preferSoftwareRenderer()
{
    // The call outranks the environment, so the environment is asked first.
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // No display refresh paces this renderer: a window asking for a frame
    // gets it on the event loop's next pass, not after Qt's default 5 ms
    // rest, which woke the process a second time for every frame of the
    // HUD's motion. Animations keep their own 16 ms pace.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // With the frames in memory shared with the X server, Qt waits for the
    // server's answer before it paints the same spot again: one round trip,
    // and so two more wake-ups, for every frame of a moving badge (about a
    // third of the HUD's cost). Our windows are small and change in small
    // spots, which the socket carries as cheaply.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

void QmlFoundation::configureEngine(QQmlEngine &engine)
{
    engine.addImportPath(importPath());
    StringCatalog::ensureInstalled();
}

QUrl QmlFoundation::moduleUrl(const QString &uri, const QString &file)
{
    QString path = uri;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    return QUrl(importPath() + QLatin1Char('/') + path + QLatin1Char('/') + file);
}

QQuickView *QmlFoundation::fixedSizeView(QQmlEngine *engine, QSize size, const QString &title,
                                         const QVariantMap &properties, const QUrl &source, Qt::WindowFlags extraFlags)
{
    auto *view = new QQuickView(engine, nullptr);
    // Titled and closable: the views are laid out for one size.
    view->setFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | extraFlags);
    view->setTitle(title);
    view->setMinimumSize(size);
    view->setMaximumSize(size);
    view->resize(size);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setInitialProperties(properties);
    view->setSource(source);
    // Its keys keep working when the control that has them goes, and the
    // control that has them stays in sight.
    if (QQuickItem *root = view->rootObject())
        new FocusKeeper(root);
    new FocusReveal(view);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size);
        frame.moveCenter(screen->availableGeometry().center());
        view->setPosition(frame.topLeft());
    }
    return view;
}
