#pragma once
#include "core/Scheduler.h"
#include "platform/FocusProbe.h"

#include <QString>

#include <functional>
#include <optional>

// The application in front when recording started, kept only when it is not
// this application and its focused element takes text.
struct FocusSnapshot {
    // 0 when no process is known: then the window is the application.
    qint32 pid = 0;
    std::optional<QString> bundleID;
    // Shown in the focus notices.
    std::optional<QString> localizedName;
    // When that process started: a later process that is given the same
    // identifier is another application.
    qint64 processStartTime = 0;
    // The window that was active; reactivation brings this one back.
    quint64 window = 0;
    // That window is a terminal emulator's.
    bool terminal = false;

    friend bool operator==(const FocusSnapshot &, const FocusSnapshot &) = default;

    // Whether the recorded application is in front now: the same process (by
    // its identifier and start time), or the same window where no process is
    // known, as long as that window exists (the window manager may still name
    // one that has just closed).
    bool isFront(FocusProbe &probe) const;
    // Whether the recorded application is still there to go back to.
    bool isAlive(FocusProbe &probe) const;

    using Taken = std::function<void(const std::optional<FocusSnapshot> &)>;
    // Hands the snapshot to `taken`, at once or after the retry below; the
    // application in front is the one of the call. The decisions about the
    // focus pause between two looks at the desktop through `scheduler`, so
    // the GUI thread stays free meanwhile.
    static void capture(FocusProbe &probe, const Scheduler &scheduler, Taken taken);
};

// Takes the snapshot for each recording that starts: FocusSnapshot::capture
// over the desktop's `probe`, its second look timed by `scheduler`. Never
// blocks; a test hands snapshots of its own by overriding capture().
class FocusCapture
{
public:
    FocusCapture(FocusProbe &probe, Scheduler scheduler) : m_probe(probe), m_scheduler(std::move(scheduler)) {}
    virtual ~FocusCapture() = default;

    virtual void capture(FocusSnapshot::Taken taken) { FocusSnapshot::capture(m_probe, m_scheduler, std::move(taken)); }

private:
    FocusProbe &m_probe;
    Scheduler m_scheduler;
};

// Whether the element focused on the desktop takes text, handed to `answer`.
// When the application in front answers that nothing has the focus, it is
// asked once more 50 ms later. An application the accessibility bus cannot ask
// counts as taking text: many X11 applications never answer, and refusing
// them would make dictation into them impossible.
void focusedElementIsTextInput(FocusProbe &probe, const Scheduler &scheduler, std::function<void(bool)> answer);
