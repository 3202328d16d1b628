#include "platform/ProcessLifetime.h"

#include "platform/Logging.h"
#include "platform/linux/X11Connection.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};
QtMessageHandler g_previousHandler = nullptr;

void onTerminationSignal(int signal)
{
    // Only async-signal-safe calls here: the event loop does the rest.
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

// Qt's xcb plugin has no hook for a broken connection: it logs one of these
// and calls exit(), which runs static destructors while other threads still
// use their own X connections. Its message is the only sign it gives.
void watchQtMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("The X11 connection broke")))
        X11Connection::endProcessOnServerLoss();
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

namespace ProcessLifetime {

void quitOnTerminationSignals()
{
    if (g_signalPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) {
        qCWarning(lcPlatform) << "cannot watch for termination signals:" << strerror(errno);
        return;
    }
    ::fcntl(g_signalPipe[1], F_SETFL, O_NONBLOCK);
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [](QSocketDescriptor, QSocketNotifier::Type) {
        static bool quitting = false;
        char byte = 0;
        if (::read(g_signalPipe[0], &byte, 1) != 1)
            return;
        const QLatin1String name(sigabbrev_np(byte));
        // The session's end sends SIGTERM and SIGHUP a moment apart, and a
        // user may press Ctrl+C twice: the first one quits, and the later
        // ones leave the wind-down be, so the text not yet typed still
        // reaches the clipboard.
        if (std::exchange(quitting, true)) {
            qCInfo(lcPlatform).noquote() << QStringLiteral("already quitting; SIG%1 changes nothing").arg(name);
            return;
        }
        qCInfo(lcPlatform).noquote() << QStringLiteral("quitting on %1").arg(name);
        QCoreApplication::quit();
    });

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // Started with hang-ups ignored (nohup), the app outlives its terminal.
    struct sigaction hangUp = {};
    sigaction(SIGHUP, nullptr, &hangUp);
    if (hangUp.sa_handler != SIG_IGN)
        sigaction(SIGHUP, &action, nullptr);
    qCDebug(lcPlatform) << "SIGTERM, SIGINT and SIGHUP quit through the event loop";
}

void endOnDisplayLoss()
{
    X11Connection::endProcessOnAnyServerLoss();
    g_previousHandler = qInstallMessageHandler(watchQtMessages);
}

void keepOnDisplayLoss(std::function<void()> keep)
{
    X11Connection::setLastWords(std::move(keep));
}

} // namespace ProcessLifetime
