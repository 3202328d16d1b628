/*
 * Tells whether the focused element of another process takes text by walking its AT-SPI
 * accessibility tree over a private D-Bus connection. focusedElementTakesText() first makes sure
 * of a connection through connect(), lists the registry's applications and maps their bus services
 * to pids. It then searches that application's windows depth first for the element in the focused
 * state and hands it to judge(). Every request goes through call(), which is bounded both by a
 * per-call timeout and by the deadline shared by the whole question. Unknown is the answer
 * whenever the bus, the deadline or the application gives none.
 */
#include "platform/linux/AtspiFocusReader.h"

#include "platform/Logging.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <atspi/atspi-constants.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString registryService = QStringLiteral("org.a11y.atspi.Registry");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
// Each request waits at most this long, and less when the shared deadline has less left.
constexpr int perCallTimeoutMs = 150;
// A tree walk stops here; the focused element of a normal window is found
// long before.
constexpr int maxNodes = 4000;
// After the bus failed to answer, it is not asked again for a while: each
// attempt could cost the GUI thread a timeout.
constexpr int reconnectAfterMs = 10000;

bool hasState(quint64 bits, AtspiStateType state)
{
    // The state set is two 32-bit words joined into one 64-bit value; state n is bit n.
    return bits & (quint64(1) << int(state));
}

} // namespace

// Connecting says hello to the bus and waits for its answer with D-Bus's own
// timeout (25 s): done on a thread of its own, and waited for only as long as one
// reading may take. A connection still on its way is not waited for again.
struct AtspiFocusReader::Connecting {
    // Shared through shared_ptr by connect() and the detached thread, so the thread can still
    // write its result after the reader has dropped or replaced the attempt.
    std::mutex mutex;
    std::condition_variable doneChanged;
    // The thread sets `done` once; `connected` means something only after that.
    bool done = false;
    bool connected = false;
};

bool AtspiFocusReader::connect()
{
    // A previous attempt is settled first. If it is still running, the answer is no without
    // waiting again. If it finished, a success drops the pid cache, which was filled for the
    // earlier connection, and a failure forgets the name so the check below does not trust it.
    if (m_connecting) {
        {
            std::unique_lock lock(m_connecting->mutex);
            if (!m_connecting->done)
                return false;
            if (m_connecting->connected)
                m_pidOfService.clear();
            else
                m_connectionName.clear();
        }
        m_connecting.reset();
    }
    // An established connection is reused without asking the bus anything.
    if (!m_connectionName.isEmpty() && QDBusConnection(m_connectionName).isConnected())
        return true;
    // The timer starts expired, so the first call goes ahead; after that, attempts are at least
    // reconnectAfterMs apart.
    if (!m_retryConnect.hasExpired())
        return false;
    // This is set before the attempt, so a failure anywhere below also holds off the next attempt.
    m_retryConnect.setRemainingTime(reconnectAfterMs);

    // The address comes from the environment when set, otherwise from the accessibility bus
    // launcher on the session bus.
    QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (address.isEmpty()) {
        QDBusMessage msg = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
                                                          QStringLiteral("/org/a11y/bus"),
                                                          QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        const QDBusMessage reply = QDBusConnection::sessionBus().call(msg, QDBus::Block, perCallTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            qCDebug(lcPlatform) << "no accessibility bus:" << reply.errorMessage();
            return false;
        }
        address = reply.arguments().first().toString();
    }
    // A failed connection keeps its name until it is let go.
    m_connectionName = QStringLiteral("orvinta-focus-probe");
    // connectToBus hands back an existing connection of the same name, so any earlier one is
    // released first.
    QDBusConnection::disconnectFromBus(m_connectionName);
    auto connecting = std::make_shared<Connecting>();
    m_connecting = connecting;
    // A thread of its own, not the pool's: the application's end waits for
    // the pool, and must not wait for a bus that does not answer.
    std::thread([connecting, address, name = m_connectionName] {
        const QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        if (!bus.isConnected())
            qCDebug(lcPlatform) << "cannot connect to the accessibility bus:" << bus.lastError().message();
        std::lock_guard lock(connecting->mutex);
        connecting->connected = bus.isConnected();
        connecting->done = true;
        connecting->doneChanged.notify_all();
    }).detach();
    {
        std::unique_lock lock(connecting->mutex);
        // This waits at most budgetMs. If the thread is still connecting, the connect() below
        // finds `done` false and answers false, and a later call picks up the result.
        connecting->doneChanged.wait_for(lock, std::chrono::milliseconds(budgetMs),
                                         [&connecting] { return connecting->done; });
    }
    // This recursion settles the finished attempt and checks the connection. It cannot recurse
    // again, because m_connecting was reset and a failed connection meets the retry timer set
    // above.
    return connect();
}

QVariantList AtspiFocusReader::call(const Node &node, const QString &interface, const QString &method,
                                    const QVariantList &args, const QDeadlineTimer &deadline, bool *ok)
{
    *ok = false;
    const qint64 remaining = deadline.remainingTime();
    // An exhausted deadline fails without sending anything, leaving ok false.
    if (remaining <= 0)
        return {};
    QDBusMessage msg = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    msg.setArguments(args);
    const QDBusMessage reply =
        QDBusConnection(m_connectionName).call(msg, QDBus::Block, int(std::min<qint64>(remaining, perCallTimeoutMs)));
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    *ok = true;
    return reply.arguments();
}

QList<AtspiFocusReader::Node> AtspiFocusReader::children(const Node &node, const QDeadlineTimer &deadline, bool *ok)
{
    const QVariantList reply = call(node, accessibleInterface, QStringLiteral("GetChildren"), {}, deadline, ok);
    QList<Node> out;
    if (!*ok || reply.isEmpty())
        return out;
    // The reply is read as an array of (service, object path) structures.
    const QDBusArgument arg = reply.first().value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        QString service;
        QDBusObjectPath path;
        arg.beginStructure();
        arg >> service >> path;
        arg.endStructure();
        out << Node{service, path.path()};
    }
    arg.endArray();
    return out;
}

quint64 AtspiFocusReader::states(const Node &node, const QDeadlineTimer &deadline, bool *ok)
{
    const QVariantList reply = call(node, accessibleInterface, QStringLiteral("GetState"), {}, deadline, ok);
    if (!*ok || reply.isEmpty())
        return 0;
    QList<uint> words;
    const QVariant v = reply.first();
    // The state set may come as a raw D-Bus argument or already converted; both are read as a list
    // of 32-bit words.
    if (v.canConvert<QDBusArgument>())
        v.value<QDBusArgument>() >> words;
    else
        words = v.value<QList<uint>>();
    quint64 bits = 0;
    // Only the first two words count: word 0 fills bits 0–31 and word 1 fills bits 32–63.
    for (qsizetype i = 0; i < std::min<qsizetype>(words.size(), 2); ++i)
        bits |= quint64(words[i]) << (32 * i);
    return bits;
}

FocusProbe::TextInput AtspiFocusReader::judge(const Node &node, quint64 stateBits, const QDeadlineTimer &deadline)
{
    bool ok = false;
    const QVariantList role = call(node, accessibleInterface, QStringLiteral("GetRole"), {}, deadline, &ok);
    if (!ok)
        return FocusProbe::TextInput::Unknown;
    // Roles that always take text answer Yes at once, with no further calls.
    switch (role.value(0).toUInt()) {
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_COMBO_BOX:
    case ATSPI_ROLE_TERMINAL: return FocusProbe::TextInput::Yes;
    default: break;
    }
    // Other roles count when they are marked editable.
    if (hasState(stateBits, ATSPI_STATE_EDITABLE))
        return FocusProbe::TextInput::Yes;
    const QVariantList interfaces = call(node, accessibleInterface, QStringLiteral("GetInterfaces"), {}, deadline, &ok);
    if (!ok)
        return FocusProbe::TextInput::Unknown;
    const QStringList names = interfaces.value(0).toStringList();
    // Editable text is what a settable value is on other desktops; a text
    // interface (selection, character count) is what web text areas offer.
    if (names.contains(QStringLiteral("org.a11y.atspi.EditableText"))
        || names.contains(QStringLiteral("org.a11y.atspi.Text")))
        return FocusProbe::TextInput::Yes;
    // No only when the role, the state and the interfaces have all answered and none of them shows
    // text.
    return FocusProbe::TextInput::No;
}

FocusProbe::TextInput AtspiFocusReader::focusedElementTakesText(qint32 pid)
{
    // A nonpositive pid or no connection gives Unknown without any bus call.
    if (pid <= 0 || !connect())
        return FocusProbe::TextInput::Unknown;
    // One deadline covers every call made for this question, including the pid lookups and the
    // tree walk.
    const QDeadlineTimer deadline(budgetMs);
    bool ok = false;
    const QList<Node> apps = children(Node{registryService, rootPath}, deadline, &ok);
    if (!ok)
        return FocusProbe::TextInput::Unknown;

    std::optional<Node> app;
    for (const Node &candidate : apps) {
        auto it = m_pidOfService.constFind(candidate.service);
        // An unseen service is asked for its process id once and cached; a failed lookup skips the
        // candidate without caching it.
        if (it == m_pidOfService.cend()) {
            const QVariantList reply =
                call(Node{QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus")},
                     QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"),
                     {candidate.service}, deadline, &ok);
            if (!ok)
                continue;
            it = m_pidOfService.insert(candidate.service, qint32(reply.value(0).toUInt()));
        }
        if (*it == pid) {
            app = candidate;
            break;
        }
    }
    if (!app)
        return FocusProbe::TextInput::Unknown; // the application does not speak AT-SPI

    // Depth first, active windows first, skipping what is not on screen.
    QList<Node> stack = children(*app, deadline, &ok);
    if (!ok)
        return FocusProbe::TextInput::Unknown;
    QList<Node> activeFirst;
    // Active windows go to the front and the others to the back; a window whose state cannot be
    // read counts as inactive.
    for (const Node &window : stack) {
        const quint64 bits = states(window, deadline, &ok);
        if (ok && hasState(bits, ATSPI_STATE_ACTIVE))
            activeFirst.prepend(window);
        else
            activeFirst.append(window);
    }
    stack.clear();
    // The list is reversed onto the stack so that takeLast() pops active windows first, e.g. [A,
    // B, C] becomes [C, B, A] and A comes out first.
    for (auto it = activeFirst.crbegin(); it != activeFirst.crend(); ++it)
        stack << *it;
    int visited = 0;
    // At most maxNodes elements are popped; the count includes elements whose state could not be
    // read.
    while (!stack.isEmpty() && visited++ < maxNodes) {
        const Node node = stack.takeLast();
        const quint64 bits = states(node, deadline, &ok);
        if (!ok) {
            // A failed read after the deadline ends the walk with Unknown; before the deadline the
            // element is skipped.
            if (deadline.hasExpired())
                return FocusProbe::TextInput::Unknown;
            continue; // an element that vanished meanwhile
        }
        // The first focused element reached decides the answer.
        if (hasState(bits, ATSPI_STATE_FOCUSED))
            return judge(node, bits, deadline);
        // Subtrees that are not showing are not entered, so a focused element inside one is never
        // reached.
        if (!hasState(bits, ATSPI_STATE_SHOWING))
            continue;
        // Children are pushed in reverse so that the first child is popped next; a failed children
        // call adds none.
        const QList<Node> kids = children(node, deadline, &ok);
        for (auto it = kids.crbegin(); it != kids.crend(); ++it)
            stack << *it;
    }
    // An expired deadline gives Unknown; an emptied stack or the node limit reached with time left
    // gives NoFocusedElement.
    return deadline.hasExpired() ? FocusProbe::TextInput::Unknown : FocusProbe::TextInput::NoFocusedElement;
}
