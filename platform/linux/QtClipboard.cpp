#include "platform/linux/QtClipboard.h"

#include "platform/Logging.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QThread>

QtClipboard::QtClipboard()
{
    logPlatformObjectMade("QtClipboard");
}

namespace {

template <typename F>
auto onGuiThread(F &&f)
{
    using R = decltype(f());
    if (QThread::currentThread() == qApp->thread())
        return f();
    R result{};
    QMetaObject::invokeMethod(
        qApp, [&] { result = f(); }, Qt::BlockingQueuedConnection);
    return result;
}

} // namespace

void QtClipboard::setText(const QString &text)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        qCWarning(lcPlatform) << "no GUI application: the clipboard cannot be written";
        return;
    }
    // Qt's X11 clipboard takes the selection with a round trip to the server,
    // so the text is on offer once this returns.
    onGuiThread([&] {
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        return true;
    });
}

void QtClipboard::setSelectionText(const QString &text)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        || !QGuiApplication::clipboard()->supportsSelection())
        return;
    onGuiThread([&] {
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        return true;
    });
}

QString QtClipboard::text()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    return onGuiThread([] { return QGuiApplication::clipboard()->text(QClipboard::Clipboard); });
}
