#include "TextTarget.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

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

static int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0; // a window that closed between two reads
}

static unsigned long cardinalOrWindow(Display *d, Window w, const char *name, Atom type)
{
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    unsigned long value = 0;
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1, False, type, &actual, &format, &count, &after, &data)
            == Success
        && data && count == 1 && format == 32)
        value = *reinterpret_cast<unsigned long *>(data);
    if (data)
        XFree(data);
    return value;
}

qint32 activeWindowPid()
{
    static Display *d = [] {
        XSetErrorHandler(ignoreXErrors);
        return XOpenDisplay(nullptr);
    }();
    if (!d)
        return 0;
    const Window root = DefaultRootWindow(d);
    const Window active = cardinalOrWindow(d, root, "_NET_ACTIVE_WINDOW", XA_WINDOW);
    if (!active)
        return 0;
    // The property can still name a window that closed (whose id a new client
    // may have been given): count it only once the keyboard focus is inside it.
    Window focus = None;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    while (focus != active && focus != None && focus != PointerRoot && focus != root) {
        Window parent = None, rootReturn = None, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, focus, &rootReturn, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        focus = parent;
    }
    return focus == active ? qint32(cardinalOrWindow(d, active, "_NET_WM_PID", XA_CARDINAL)) : 0;
}

} // namespace TestSupport
