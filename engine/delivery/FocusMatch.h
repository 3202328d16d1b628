#pragma once
#include "engine/delivery/FocusSnapshot.h"

// How the focus at delivery compares with the snapshot of recording start.
// Only the process decides (identifier and start time), or the window where
// no process is known; the names are carried for the notices.
class FocusMatch
{
public:
    enum class Kind {
        // Another application is in front (or none) and the recorded one still runs.
        DifferentButReactivatable,
        Same,
        OriginalGone,
        NoSnapshotButHaveTextField,
        NoSnapshotNoTextField,
    };

    FocusMatch(Kind kind, std::optional<FocusSnapshot> snapshot = std::nullopt)
        : m_kind(kind), m_snapshot(std::move(snapshot))
    {
    }

    Kind kind() const { return m_kind; }
    // Set for DifferentButReactivatable only.
    const std::optional<FocusSnapshot> &snapshot() const { return m_snapshot; }

    friend bool operator==(const FocusMatch &, const FocusMatch &) = default;

    // Compares with the focus of the moment and hands the match to `done`:
    // at once, or, without a snapshot, possibly after the focused element's
    // 50 ms retry (see focusedElementIsTextInput).
    using Done = std::function<void(const FocusMatch &)>;
    static void match(const std::optional<FocusSnapshot> &snapshot, FocusProbe &probe, const Scheduler &scheduler,
                      Done done);

private:
    Kind m_kind;
    std::optional<FocusSnapshot> m_snapshot;
};
