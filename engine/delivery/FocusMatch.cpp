#include "engine/delivery/FocusMatch.h"

#include "platform/FocusProbe.h"

FocusMatch FocusMatch::match(const std::optional<FocusSnapshot> &snapshot)
{
    return match(snapshot, FocusProbe::system());
}

FocusMatch FocusMatch::match(const std::optional<FocusSnapshot> &snapshot, FocusProbe &probe, const BlockingWait &wait)
{
    if (!snapshot)
        return focusedElementIsTextInput(probe, wait) ? Kind::NoSnapshotButHaveTextField : Kind::NoSnapshotNoTextField;
    const std::optional<FocusProbe::Application> front = probe.frontmostApplication();
    if (front && front->pid == snapshot->pid && front->startTime == snapshot->processStartTime)
        return Kind::Same;
    if (!probe.isRunning(snapshot->pid, snapshot->processStartTime))
        return Kind::OriginalGone;
    return FocusMatch(Kind::DifferentButReactivatable, snapshot);
}
