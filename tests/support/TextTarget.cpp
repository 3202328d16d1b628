/*
 * Runs the text-target program (or the plain Xlib one) as a child process and reports its window.
 * start() waits until a ready file exists in the private temporary folder and the keyboard focus
 * is in the child's window, then keeps that window's id for activate(). text() reads the file the
 * child rewrites on each change, and stop(), also run by the destructor, ends the child.
 */
#include "TextTarget.h"

#include "TestSupport.h"

#include "platform/linux/testing/X11Testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TestSupport {

TextTarget::TextTarget(const QString &title, Focus focus, Toolkit toolkit)
    : m_title(title), m_focus(focus), m_toolkit(toolkit)
{
}

TextTarget::~TextTarget()
{
    stop();
}

bool TextTarget::start()
{
    // The child's error output shows among the test's own.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString out = QDir(m_dir.path()).filePath(QStringLiteral("text"));
    const QString ready = out + QStringLiteral(".ready");
    if (m_toolkit == Toolkit::PlainXlib) {
        // No process to tell it by: its window, once the focus is in it.
        m_process.start(QStringLiteral(ORVINTA_TEST_PLAIN_TEXT_TARGET), {out, m_title});
        if (!m_process.waitForStarted(10000) || !QTest::qWaitFor([&] { return QFile::exists(ready); }, 10000))
            return false;
        QFile file(ready);
        // The ready file can exist before the id is written into it, so this waits for content; an
        // id that does not parse gives 0, which fails start.
        if (!QTest::qWaitFor([&] { return QFileInfo(ready).size() > 0; }, 5000) || !file.open(QIODevice::ReadOnly))
            return false;
        m_window = file.readAll().trimmed().toULongLong();
        return m_window
               && QTest::qWaitFor(
                   [&] {
                       const auto focused = X11Testing::focusedWindow();
                       return focused && focused->id == m_window;
                   },
                   10000);
    }
    m_process.start(QStringLiteral(ORVINTA_TEST_TEXT_TARGET),
                    {QStringLiteral("--out"), out, QStringLiteral("--title"), m_title, QStringLiteral("--focus"),
                     m_focus == Focus::Button ? QStringLiteral("button") : QStringLiteral("text")});
    if (!m_process.waitForStarted(10000))
        return false;
    // The pid check rejects an active window that still belongs to another client, since the ready
    // file alone says nothing about which window the window manager made active.
    if (!QTest::qWaitFor([&] { return QFile::exists(ready) && activeWindowPid() == pid(); }, 10000))
        return false;
    // The Qt child reports no window id, so it is read from the focus once that is known to be the
    // child's.
    if (const auto focused = X11Testing::focusedWindow())
        m_window = focused->id;
    return true;
}

bool TextTarget::activate()
{
    // Through the window manager, as a user's click would.
    if (!m_window)
        return false;
    // Its exit status is not checked: only the focus that follows counts.
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(m_window)});
    return QTest::qWaitFor(
        [&] {
            const auto focused = X11Testing::focusedWindow();
            return focused && focused->id == m_window;
        },
        10000);
}

void TextTarget::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // A polite end first; kill only when the child has not gone after 5 s.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString TextTarget::text() const
{
    QFile f(QDir(m_dir.path()).filePath(QStringLiteral("text")));
    // Empty until the child has written its first change, since the file does not exist before
    // that.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace TestSupport
