#include "engine/delivery/FocusSnapshot.h"

#include "platform/FocusProbe.h"

#include <QThread>

void sleepBlocking(int ms)
{
    QThread::msleep(ms);
}

namespace {
constexpr int focusRetryMs = 50;
}

bool focusedElementIsTextInput(FocusProbe &probe, const BlockingWait &wait)
{
    FocusProbe::TextInput answer = probe.focusedElementTakesText();
    if (answer == FocusProbe::TextInput::NoFocusedElement) {
        wait(focusRetryMs);
        answer = probe.focusedElementTakesText();
    }
    return answer == FocusProbe::TextInput::Yes || answer == FocusProbe::TextInput::Unknown;
}

std::optional<FocusSnapshot> FocusSnapshot::capture()
{
    return capture(FocusProbe::system());
}

std::optional<FocusSnapshot> FocusSnapshot::capture(FocusProbe &probe, const BlockingWait &wait)
{
    const std::optional<FocusProbe::Application> front = probe.frontmostApplication();
    // A dictation started over our own windows is not protected.
    if (!front || front->pid == probe.ownPid())
        return std::nullopt;
    if (!focusedElementIsTextInput(probe, wait))
        return std::nullopt;
    FocusSnapshot snapshot;
    snapshot.pid = front->pid;
    snapshot.bundleID = front->identifier;
    snapshot.localizedName = front->name;
    snapshot.processStartTime = front->startTime;
    snapshot.window = front->window;
    return snapshot;
}
