#include "platform/linux/QtClipboard.h"

#include "platform/Logging.h"
#include "platform/linux/X11Connection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <X11/Xlib.h>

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

// X11 forces the hand-over: a clipboard dies with its owner unless copied.
Clipboard::HandOver QtClipboard::handOver(int maxWaitMs)
{
    X11Connection connection;
    if (!connection)
        return HandOver::NoManager;
    Display *display = connection.get();
    const Atom manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
    if (XGetSelectionOwner(display, manager) == None)
        return HandOver::NoManager;
    const Atom saveTargets = XInternAtom(display, "SAVE_TARGETS", False);
    const Atom property = XInternAtom(display, "_ORVINTA_SAVE_TARGETS", False);
    const Window requestor = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    // No property: the manager copies every target the owner offers.
    XDeleteProperty(display, requestor, property);
    XConvertSelection(display, manager, saveTargets, property, requestor, CurrentTime);
    XFlush(display);

    // The manager asks the clipboard's owner, Qt on this thread, for the
    // text before it answers: Qt's events must flow while this waits.
    HandOver outcome = HandOver::NotTaken;
    bool answered = false;
    auto readAnswers = [&] {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == SelectionNotify && event.xselection.requestor == requestor
                && event.xselection.selection == manager) {
                outcome = event.xselection.property != None ? HandOver::Kept : HandOver::NotTaken;
                answered = true;
            }
        }
    };
    QSocketNotifier answers(ConnectionNumber(display), QSocketNotifier::Read);
    QObject::connect(&answers, &QSocketNotifier::activated, readAnswers);
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(maxWaitMs);
    readAnswers();
    // Not a nested event loop: the application is quitting, and a quit asked
    // again would end one at once.
    while (!answered && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    XDestroyWindow(display, requestor);
    XSync(display, False);
    // Qt hands the clipboard over once more as the application object goes,
    // and waits 5 s of its own for a manager that does not answer: a manager
    // that let this wait pass is not asked again. The text is not kept
    // either way, and the quit stays within this one wait.
    if (!answered && QGuiApplication::clipboard()->ownsClipboard())
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    qCDebug(lcPlatform) << "clipboard hand-over:"
                        << (outcome == HandOver::Kept ? "kept"
                            : answered                ? "refused"
                                                      : "no answer in time");
    return outcome;
}
