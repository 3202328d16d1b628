#include "engine/delivery/Paster.h"

#include "platform/Clipboard.h"
#include "platform/KeyTyper.h"
#include "platform/Logging.h"
#include "platform/UserFile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QMetaObject>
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
    QString untyped;
    QString source;
    {
        QMutexLocker locker(&m_untypedLock);
        untyped = std::exchange(m_untyped, QString());
        if (!m_standIns.isEmpty())
            source = m_standIns.last().second;
        m_standIns.clear();
    }
    // Mid-answer the pieces not typed are only part of what was to come:
    // the source goes instead, as when the answer fails.
    const bool midAnswer = !source.isEmpty();
    const QString left = midAnswer ? source : untyped;
    if (left.isEmpty())
        return 0;
    const qsizetype characters = left.toUcs4().size();
    // X11 drops the clipboard with its owner: a manager must keep it for us.
    m_clipboard.setText(left);
    const Clipboard::HandOver handOver = m_clipboard.handOver(handOverWaitMs);
    // "Left on the clipboard" only where a clipboard manager keeps it once
    // we are gone; otherwise it goes to a file, and the log names the file
    // (never the text) or says plainly that it is lost.
    const QString what = midAnswer
                             ? QStringLiteral("quitting mid-answer: the source text, %1 characters, is").arg(characters)
                             : QStringLiteral("quitting mid-text: %1 characters not typed are").arg(characters);
    if (handOver == Clipboard::HandOver::Kept) {
        qCInfo(lcEngine).noquote() << what + QStringLiteral(" left on the clipboard");
        return characters;
    }
    const QString why = handOver == Clipboard::HandOver::NoManager
                            ? QStringLiteral("no clipboard manager runs to keep the clipboard after the quit")
                            : QStringLiteral("the clipboard manager did not take a copy");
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
        return characters;
    }
    qCInfo(lcEngine).noquote() << what + QStringLiteral(" kept in the file ") + file + QStringLiteral(": ") + why;
    if (m_restKept)
        m_restKept(file);
    return characters;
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

void Paster::enqueue(std::function<void()> job)
{
    QMetaObject::invokeMethod(m_worker, std::move(job), Qt::QueuedConnection);
}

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
        m_wait(groupGapMs);
    }
    m_typer.finish();
    return {QString(), false, target};
}

Paster::Typed Paster::pasteInto(const QString &text, quint64 target)
{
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
