/*
 * Records which application was in front when recording started, and later tells whether it is in
 * front again or still alive. capture() reads the front application once. It then hands the
 * snapshot on only when the focused element takes text, which may take a second look 50 ms later
 * through the scheduler.
 */
#include "engine/delivery/FocusSnapshot.h"

#include "platform/FocusProbe.h"

namespace {
constexpr int focusRetryMs = 50;

bool takesText(FocusProbe::TextInput answer)
{
    // NoFocusedElement, which only the retry passes here, counts as not taking text, as No does.
    return answer == FocusProbe::TextInput::Yes || answer == FocusProbe::TextInput::Unknown;
}
} // namespace

void focusedElementIsTextInput(FocusProbe &probe, const Scheduler &scheduler, std::function<void(bool)> answer)
{
    const FocusProbe::TextInput first = probe.focusedElementTakesText();
    if (first != FocusProbe::TextInput::NoFocusedElement) {
        answer(takesText(first));
        return;
    }
    // The probe is captured by reference, so it must outlive the scheduled retry.
    scheduler(focusRetryMs,
              [&probe, answer = std::move(answer)] { answer(takesText(probe.focusedElementTakesText())); });
}

bool FocusSnapshot::isFront(FocusProbe &probe) const
{
    const std::optional<FocusProbe::Application> front = probe.frontmostApplication();
    if (!front)
        return false;
    // Without a pid the window stands for the application, and it must still exist.
    if (!pid)
        return !front->pid && front->window == window && probe.windowExists(window);
    // Matching the start time too keeps a reused pid from counting as the recorded process.
    return front->pid == pid && front->startTime == processStartTime;
}

bool FocusSnapshot::isAlive(FocusProbe &probe) const
{
    return pid ? probe.isRunning(pid, processStartTime) : probe.windowExists(window);
}

void FocusSnapshot::capture(FocusProbe &probe, const Scheduler &scheduler, Taken taken)
{
    const std::optional<FocusProbe::Application> front = probe.frontmostApplication();
    // A dictation started over our own windows is not protected.
    if (!front || front->pid == probe.ownPid()) {
        taken(std::nullopt);
        return;
    }
    FocusSnapshot snapshot;
    snapshot.pid = front->pid;
    snapshot.bundleID = front->identifier;
    snapshot.localizedName = front->name;
    snapshot.processStartTime = front->startTime;
    snapshot.window = front->window;
    snapshot.terminal = front->terminal;
    // The snapshot is copied into the callback; when the element does not take text, taken
    // receives nullopt instead.
    focusedElementIsTextInput(probe, scheduler, [snapshot, taken = std::move(taken)](bool text) {
        taken(text ? std::optional(snapshot) : std::nullopt);
    });
}
