/*
 * Runs the test clipboard manager as a child process, with an argument chosen by the answer (none
 * for Keeps), and reads the clipboard through Qt. start() launches the child and waits for its
 * first output line. The destructor kills a child that is still running.
 */
#include "ClipboardManager.h"
#include "TestConfig.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace TestSupport {

ClipboardManager::ClipboardManager(Answer answer) : m_answer(answer)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

ClipboardManager::~ClipboardManager()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

bool ClipboardManager::start()
{
    QStringList arguments;
    if (m_answer == Answer::Refuses)
        arguments << QStringLiteral("refuse");
    else if (m_answer == Answer::Hangs)
        arguments << QStringLiteral("hang");
    m_process.start(QStringLiteral(ORVINTA_TEST_CLIPBOARD_MANAGER), arguments);
    if (!m_process.waitForStarted(10000))
        return false;
    // Stops waiting once a line is ready or the child has exited. An exit without output leaves
    // readLine() empty, so start() returns false.
    if (!QTest::qWaitFor([this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; },
                         10000))
        return false;
    return m_process.readLine().trimmed() == "ready";
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

} // namespace TestSupport
