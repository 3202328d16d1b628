/*
 * Scripted focus probe: each query appends a tag to `calls` and answers from public fields the
 * test sets, so a test can check both the answers and the order of questions. activate() consults
 * isRunning() or windowExists() and, on success, rewrites `front` for later frontmostApplication()
 * calls.
 */
#include "platform/fake/FakeFocusProbe.h"

FocusProbe::Application FakeFocusProbe::app(qint32 pid, const QString &name, qint64 startTime, quint64 window)
{
    Application a;
    a.pid = pid;
    a.startTime = startTime;
    // A zero window becomes pid times 16, e.g. pid 7 gets window 112.
    a.window = window ? window : quint64(pid) * 16;
    // An empty name leaves identifier and name unset; otherwise the identifier is the name
    // lowercased.
    if (!name.isEmpty()) {
        a.identifier = name.toLower();
        a.name = name;
    }
    return a;
}

std::optional<FocusProbe::Application> FakeFocusProbe::frontmostApplication()
{
    calls << QStringLiteral("front");
    return front;
}

FocusProbe::TextInput FakeFocusProbe::focusedElementTakesText()
{
    calls << QStringLiteral("text");
    // Scripted answers are used one per call; once they run out, `textInput` answers every further
    // call.
    return textAnswers.isEmpty() ? textInput : textAnswers.takeFirst();
}

bool FakeFocusProbe::isRunning(qint32 pid, qint64 startTime)
{
    calls << QStringLiteral("running:%1").arg(pid);
    const auto it = running.constFind(pid);
    // A pid counts as running only with exactly the recorded start time, so the same pid with
    // another start time reads as gone.
    return it != running.cend() && *it == startTime;
}

bool FakeFocusProbe::activate(qint32 pid, qint64 startTime, quint64 preferredWindow)
{
    calls << QStringLiteral("activate:%1:%2").arg(pid).arg(preferredWindow);
    // A zero pid means an application without a process, whose window must exist instead; the
    // nested check also records its own "running:" or "window:" entry after "activate:".
    if (!acceptActivation || !(pid ? isRunning(pid, startTime) : windowExists(preferredWindow)))
        return false;
    // A set outer optional is used as it stands, so an inner nullopt leaves nothing in front.
    if (frontAfterActivation) {
        front = *frontAfterActivation;
    } else {
        // The default front application is nameless.
        Application a = app(pid, {}, startTime, preferredWindow);
        front = a;
    }
    return true;
}

bool FakeFocusProbe::windowExists(quint64 window)
{
    calls << QStringLiteral("window:%1").arg(window);
    return windows.contains(window);
}
