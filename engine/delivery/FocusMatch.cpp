#include "engine/delivery/FocusMatch.h"

#include "platform/FocusProbe.h"

void FocusMatch::match(const std::optional<FocusSnapshot> &snapshot, FocusProbe &probe, const Scheduler &scheduler,
                       Done done)
{
    if (!snapshot) {
        focusedElementIsTextInput(probe, scheduler, [done = std::move(done)](bool text) {
            done(text ? Kind::NoSnapshotButHaveTextField : Kind::NoSnapshotNoTextField);
        });
        return;
    }
    const std::optional<FocusProbe::Application> front = probe.frontmostApplication();
    if (front && front->pid == snapshot->pid && front->startTime == snapshot->processStartTime)
        done(Kind::Same);
    else if (!probe.isRunning(snapshot->pid, snapshot->processStartTime))
        done(Kind::OriginalGone);
    else
        done(FocusMatch(Kind::DifferentButReactivatable, snapshot));
}
