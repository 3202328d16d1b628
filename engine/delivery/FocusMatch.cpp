/*
 * Sorts the focus at delivery into one Kind, using only the text-field check when no snapshot
 * exists.
 */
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
    // In front is tested first, so a recorded application that is frontmost counts as Same.
    if (snapshot->isFront(probe))
        done(Kind::Same);
    else if (!snapshot->isAlive(probe))
        done(Kind::OriginalGone);
    else
        done(FocusMatch(Kind::DifferentButReactivatable, snapshot));
}
