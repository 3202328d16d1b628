/*
 * Sends keys and clicks to the test's X display through X11Testing, and reads which process owns
 * the focused window.
 */
#include "TestSupport.h"
#include "TextTarget.h"

#include "platform/linux/testing/X11Testing.h"

namespace TestSupport {

bool xtestKey(const char *keysym, bool press)
{
    return X11Testing::key(QString::fromLatin1(keysym), press);
}

bool xtestTap(const char *keysym)
{
    return X11Testing::tap(QString::fromLatin1(keysym));
}

bool xtestChord(const QList<const char *> &held, const char *keysym)
{
    bool sent = true;
    for (const char *modifier : held)
        sent = xtestKey(modifier, true) && sent;
    sent = xtestTap(keysym) && sent;
    for (auto it = held.crbegin(); it != held.crend(); ++it)
        sent = xtestKey(*it, false) && sent;
    return sent;
}

bool xtestClick(int x, int y)
{
    return X11Testing::click(QPoint(x, y));
}

bool xtestButton(int x, int y, bool press)
{
    return X11Testing::button(QPoint(x, y), press);
}

qint32 activeWindowPid()
{
    const std::optional<X11Testing::Window> window = X11Testing::focusedWindow();
    // 0 also when the focused window names no process.
    return window ? window->pid : 0;
}

} // namespace TestSupport
