#include "TextTarget.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>

namespace TestSupport {

TextTarget::TextTarget(const QString &title, Focus focus) : m_title(title), m_focus(focus) {}

TextTarget::~TextTarget()
{
    stop();
}

bool TextTarget::start()
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(ORVINTA_TEST_TEXT_TARGET),
                    {QStringLiteral("--out"), QDir(m_dir.path()).filePath(QStringLiteral("text")),
                     QStringLiteral("--title"), m_title, QStringLiteral("--focus"),
                     m_focus == Focus::Button ? QStringLiteral("button") : QStringLiteral("text")});
    if (!m_process.waitForStarted(10000))
        return false;
    const QString ready = QDir(m_dir.path()).filePath(QStringLiteral("text.ready"));
    return QTest::qWaitFor([&] { return QFile::exists(ready) && activeWindowPid() == pid(); }, 10000);
}

bool TextTarget::activate()
{
    // Through the window manager, as a user's click would.
    QProcess find;
    find.start(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--pid"), QString::number(pid())});
    if (!find.waitForFinished(10000))
        return false;
    const QByteArray window = find.readAllStandardOutput().split('\n').value(0).trimmed();
    if (window.isEmpty())
        return false;
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::fromLatin1(window)});
    return QTest::qWaitFor([&] { return activeWindowPid() == pid(); }, 10000);
}

void TextTarget::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString TextTarget::text() const
{
    QFile f(QDir(m_dir.path()).filePath(QStringLiteral("text")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace TestSupport
