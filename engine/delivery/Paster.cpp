#include "engine/delivery/Paster.h"

#include "platform/Clipboard.h"
#include "platform/KeyTyper.h"
#include "platform/Logging.h"
#include "platform/UserFile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QScopeGuard>
#include <QTextBoundaryFinder>
#include <QThread>

#include <atomic>

Paster::Paster(KeyTyper &typer, Clipboard &clipboard, Wait wait)
    : m_typer(typer), m_clipboard(clipboard), m_wait(std::move(wait)), m_thread(std::make_unique<QThread>())
{
    if (!m_wait)
        m_wait = [](int ms) { QThread::msleep(ms); };
    m_thread->setObjectName(QStringLiteral("Paster.typing"));
    m_worker = new QObject;
    m_worker->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start(QThread::HighPriority);
}

Paster::~Paster()
{
    QThread *thread = m_thread.get();
    enqueue([thread] { thread->quit(); });
    m_thread->wait();
}

bool Paster::restoreKeyboard(int maxWaitMs)
{
    auto done = std::make_shared<std::atomic_bool>(false);
    KeyTyper *typer = &m_typer;
    enqueue([typer, done] {
        typer->restoreKeyboard();
        *done = true;
    });
    // Not an event loop: this runs while the application quits. A paste
    // still waiting for the GUI thread makes it give up after maxWaitMs.
    const QDeadlineTimer deadline(maxWaitMs);
    while (!*done && !deadline.hasExpired())
        QThread::msleep(5);
    return *done;
}

void Paster::stopTyping()
{
    m_stopping = true;
    m_typer.stopWaiting();
}

qsizetype Paster::stop(int maxWaitMs)
{
    stopTyping();
    auto done = std::make_shared<std::atomic_bool>(false);
    enqueue([done] { *done = true; });
    // As in restoreKeyboard(): the queue never waits for the GUI thread now,
    // since nothing on it touches the clipboard any more.
    const QDeadlineTimer deadline(maxWaitMs);
    while (!*done && !deadline.hasExpired())
        QThread::msleep(5);
    QString left;
    bool midAnswer = false;
    bool onlyAtQuit = false;
    {
        QMutexLocker locker(&m_untypedLock);
        onlyAtQuit = m_untyped.isEmpty() && m_standIns.isEmpty() && !m_atQuit.isEmpty();
        left = leftLocked(false, &midAnswer);
        m_untyped.clear();
        m_atQuit.clear();
        m_standIns.clear();
        // Until a manager or a file has it, losing the display keeps it.
        m_handingOver = left;
    }
    if (left.isEmpty())
        return 0;
    const auto handedOver = qScopeGuard([this] {
        QMutexLocker locker(&m_untypedLock);
        m_handingOver.clear();
    });
    const qsizetype characters = left.toUcs4().size();
    // X11 drops the clipboard with its owner: a manager must keep it for us.
    m_clipboard.setText(left);
    const Clipboard::HandOver handOver = m_clipboard.handOver(handOverWaitMs);
    // "Left on the clipboard" only where a clipboard manager keeps it once
    // we are gone; otherwise it goes to a file, and the log names the file
    // (never the text) or says plainly that it is lost.
    const QString what =
        midAnswer    ? QStringLiteral("quitting mid-answer: the source text, %1 characters, is").arg(characters)
        : onlyAtQuit ? QStringLiteral("quitting as a dictation ended: its text, %1 characters, is").arg(characters)
                     : QStringLiteral("quitting mid-text: %1 characters not typed are").arg(characters);
    if (handOver == Clipboard::HandOver::Kept) {
        qCInfo(lcEngine).noquote() << what + QStringLiteral(" left on the clipboard");
        return characters;
    }
    const QString why = handOver == Clipboard::HandOver::NoManager
                            ? QStringLiteral("no clipboard manager runs to keep the clipboard after the quit")
                            : QStringLiteral("the clipboard manager did not take a copy");
    const QString file = keepInFile(left, what, why);
    if (!file.isEmpty() && m_restKept)
        m_restKept(file);
    return characters;
}

QString Paster::keepInFile(const QString &left, const QString &what, const QString &why) const
{
    QString failure = QStringLiteral("no folder is set for them");
    const QString file =
        m_restFolder.isEmpty()
            ? QString()
            : UserFile::writeNew(m_restFolder,
                                 QStringLiteral("untyped-text-")
                                     + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")),
                                 QStringLiteral(".txt"), left.toUtf8(), &failure);
    if (file.isEmpty()) {
        qCWarning(lcEngine).noquote() << what + QStringLiteral(" lost: ") + why
                                             + QStringLiteral(", and no file could take them: ") + failure;
        return {};
    }
    qCInfo(lcEngine).noquote() << what + QStringLiteral(" kept in the file ") + file + QStringLiteral(": ") + why;
    return file;
}

QString Paster::leftLocked(bool withOwed, bool *midAnswer) const
{
    // Mid-answer the pieces not typed are only part of what was to come:
    // the source goes instead, as when the answer fails.
    const QString source = m_standIns.isEmpty() ? QString() : m_standIns.last().second;
    *midAnswer = !source.isEmpty();
    QString left = *midAnswer ? source : m_untyped;
    if (withOwed && !*midAnswer) {
        for (const Owed &owed : m_owed)
            left += owed.text.mid(owed.delivered);
    }
    return left + m_atQuit;
}

QString Paster::keepRestAtDisplayLoss()
{
    QString left;
    {
        QMutexLocker locker(&m_untypedLock);
        bool midAnswer = false;
        left = !m_handingOver.isEmpty() ? std::exchange(m_handingOver, QString()) : leftLocked(true, &midAnswer);
    }
    if (left.isEmpty())
        return {};
    // The clipboard went with the server, and no manager can take it now.
    return keepInFile(left,
                      QStringLiteral("the X server is gone: %1 characters not delivered are").arg(left.toUcs4().size()),
                      QStringLiteral("the clipboard went with the X server"));
}

void Paster::keepAtQuit(const QString &text)
{
    QMutexLocker locker(&m_untypedLock);
    m_atQuit += text;
}

void Paster::keepRestsIn(const QString &folder, std::function<void(const QString &file)> kept)
{
    m_restFolder = folder;
    m_restKept = std::move(kept);
}

quint64 Paster::standInAtQuit(const QString &source)
{
    QMutexLocker locker(&m_untypedLock);
    m_standIns.append({++m_lastStandIn, source});
    return m_lastStandIn;
}

void Paster::dropAtQuit(quint64 handle)
{
    QMutexLocker locker(&m_untypedLock);
    m_standIns.removeIf([handle](const QPair<quint64, QString> &standIn) { return standIn.first == handle; });
}

bool Paster::keptAtStop(const QString &text)
{
    if (!m_stopping)
        return false;
    QMutexLocker locker(&m_untypedLock);
    m_untyped += text;
    return true;
}

void Paster::enqueue(std::function<void()> job, const QString &owed)
{
    const quint64 id = owed.isEmpty() ? 0 : addOwed(owed);
    QMetaObject::invokeMethod(
        m_worker,
        [this, job = std::move(job), id] {
            const quint64 outer = std::exchange(m_runningOwed, id);
            job();
            m_runningOwed = outer;
            if (id)
                settleOwed(id);
        },
        Qt::QueuedConnection);
}

quint64 Paster::addOwed(const QString &text)
{
    QMutexLocker locker(&m_untypedLock);
    m_owed.append({++m_lastOwed, text, 0});
    return m_lastOwed;
}

void Paster::settleOwed(quint64 id)
{
    QMutexLocker locker(&m_untypedLock);
    m_owed.removeIf([id](const Owed &owed) { return owed.id == id; });
}

void Paster::advanceOwed(quint64 id, qsizetype units)
{
    QMutexLocker locker(&m_untypedLock);
    for (Owed &owed : m_owed) {
        if (owed.id == id)
            owed.delivered = std::min(owed.text.size(), owed.delivered + units);
    }
}

// One primitive delivering a text on the queue's thread. The outermost one
// counts what of it has gone out (a key the server confirmed, a paste, the
// clipboard, or what a quit keeps) against the text its job owes, or against
// an entry of its own when it runs outside such a job. What it did not count
// by the end went its way too: only losing the display in between, which
// never returns here, leaves the rest owed.
class Paster::Delivering
{
public:
    Delivering(Paster &paster, const QString &text)
        : m_paster(paster), m_outermost(paster.m_deliveringDepth++ == 0), m_size(text.size())
    {
        if (!m_outermost)
            return;
        if (!paster.m_runningOwed)
            m_own = paster.addOwed(text);
        m_id = m_own ? m_own : paster.m_runningOwed;
    }
    ~Delivering()
    {
        --m_paster.m_deliveringDepth;
        if (!m_outermost)
            return;
        if (m_done < m_size)
            m_paster.advanceOwed(m_id, m_size - m_done);
        if (m_own)
            m_paster.settleOwed(m_own);
    }
    Delivering(const Delivering &) = delete;
    Delivering &operator=(const Delivering &) = delete;

    void advance(qsizetype units)
    {
        if (!m_outermost)
            return;
        m_paster.advanceOwed(m_id, units);
        m_done += units;
    }

private:
    Paster &m_paster;
    bool m_outermost;
    qsizetype m_size;
    qsizetype m_done = 0;
    quint64 m_own = 0;
    quint64 m_id = 0;
};

QStringList Paster::typingGroups(const QString &text)
{
    QStringList groups;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const QString character = text.mid(start, end - start);
        start = end;
        // Whitespace joins the group before it (so leading whitespace stays
        // one group until the first other character).
        if (!groups.isEmpty() && character.at(0).isSpace())
            groups.last() += character;
        else
            groups << character;
    }
    return groups;
}

Paster::Typed Paster::typewriter(const QString &text, quint64 target)
{
    Delivering delivering(*this, text);
    if (text.isEmpty() || keptAtStop(text))
        return {QString(), false, target};
    // A later piece checks its window before anything, a paste instead included.
    if (auto left = leftFor(target, text))
        return *left;
    if (text.toUcs4().size() > maxTypedLength) {
        qCInfo(lcEngine) << "a text of" << text.size() << "characters is pasted instead of typed";
        return pasteInto(text, target);
    }
    if (const int changes = m_typer.keymapChangesFor(text); changes > maxKeymapChanges) {
        qCInfo(lcEngine) << "a text needing" << changes << "keyboard mapping changes is pasted instead of typed";
        return pasteInto(text, target);
    }
    m_typer.waitForModifiersReleased(modifierWaitMs);
    if (!target)
        target = m_typer.activeWindow();
    m_typer.prepare(text, target);
    const QStringList groups = typingGroups(text);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (i > 0)
            m_typer.waitForModifiersReleased(heldModifierWaitMs);
        if (m_stopping) {
            m_typer.finish();
            keptAtStop(groups.mid(i).join(QString()));
            return {QString(), false, target};
        }
        if (target && m_typer.activeWindow() != target) {
            m_typer.finish();
            return *leftFor(target, groups.mid(i).join(QString()));
        }
        // The window manager names the window in front a moment after the
        // keyboard focus is there: the typer, which looks at the focus before
        // each key, may stop before the property tells.
        const qsizetype sent = m_typer.type(groups[i], keyHoldMs);
        if (sent < groups[i].size()) {
            m_typer.finish();
            return leave(target, groups[i].mid(sent) + groups.mid(i + 1).join(QString()));
        }
        delivering.advance(groups[i].size());
        m_wait(groupGapMs);
    }
    m_typer.finish();
    return {QString(), false, target};
}

Paster::Typed Paster::pasteInto(const QString &text, quint64 target)
{
    Delivering delivering(*this, text);
    if (text.isEmpty())
        return {QString(), false, target};
    if (auto left = leftFor(target, text))
        return *left;
    if (!pasteTo(text, target))
        return leave(target, text, true);
    return {QString(), false, target};
}

std::optional<Paster::Typed> Paster::leftFor(quint64 target, const QString &rest)
{
    if (!target || m_typer.activeWindow() == target)
        return std::nullopt;
    return leave(target, rest);
}

Paster::Typed Paster::leave(quint64 target, const QString &rest, bool onClipboard)
{
    Typed left{rest, !m_typer.windowExists(target), target, pasteKeysFor(target)};
    qCInfo(lcEngine) << (left.targetClosed ? "the window typed into closed" : "another window came to the front")
                     << "mid-text: the rest," << left.untyped.size() << "characters, goes to the clipboard";
    if (!onClipboard)
        copyToClipboard(left.untyped, left.pasteKeys);
    return left;
}

void Paster::paste(const QString &text)
{
    pasteTo(text, 0);
}

bool Paster::pasteTo(const QString &text, quint64 target)
{
    Delivering delivering(*this, text);
    // A paste as the application quits would outlive the clipboard's owner.
    if (keptAtStop(text))
        return true;
    m_clipboard.setText(text);
    m_typer.waitForModifiersReleased(modifierWaitMs);
    // Terminals paste the primary selection on Shift+Insert (Ctrl+V types ^V there).
    if (m_typer.isTerminal(target ? target : m_typer.activeWindow())) {
        m_clipboard.setSelectionText(text);
        return m_typer.pressPasteShortcut(pasteHoldMs, KeyTyper::PasteKeys::ShiftInsert, target);
    }
    return m_typer.pressPasteShortcut(pasteHoldMs, KeyTyper::PasteKeys::ControlV, target);
}

void Paster::copyToClipboard(const QString &text, KeyTyper::PasteKeys keys)
{
    Delivering delivering(*this, text);
    if (keptAtStop(text))
        return;
    m_clipboard.setText(text);
    if (keys == KeyTyper::PasteKeys::ShiftInsert)
        m_clipboard.setSelectionText(text);
}

KeyTyper::PasteKeys Paster::pasteKeysFor(quint64 window)
{
    if (!window || !m_typer.windowExists(window))
        window = m_typer.activeWindow();
    return m_typer.isTerminal(window) ? KeyTyper::PasteKeys::ShiftInsert : KeyTyper::PasteKeys::ControlV;
}
