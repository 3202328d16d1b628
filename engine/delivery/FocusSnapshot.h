#pragma once
#include <QString>

#include <functional>
#include <optional>

class FocusProbe;

// Runs `then` once `ms` have passed, without blocking the thread that asks:
// the decisions about the focus pause between two looks at the desktop, and
// the GUI thread must stay free meanwhile. Tests pass their own to control time.
using Delay = std::function<void(int ms, std::function<void()> then)>;
// The default: a single-shot timer on the GUI thread.
void delayOnGuiThread(int ms, std::function<void()> then);

// The application in front when recording started, kept only when it is not
// this application and its focused element takes text.
struct FocusSnapshot {
    qint32 pid = 0;
    std::optional<QString> bundleID;
    // Shown in the focus notices.
    std::optional<QString> localizedName;
    // When that process started: a later process that is given the same
    // identifier is another application.
    qint64 processStartTime = 0;
    // The window that was active; reactivation brings this one back.
    quint64 window = 0;

    friend bool operator==(const FocusSnapshot &, const FocusSnapshot &) = default;

    using Taken = std::function<void(const std::optional<FocusSnapshot> &)>;
    // Hands the snapshot to `taken`, at once or after the retry below.
    static void capture(FocusProbe &probe, const Delay &delay, Taken taken);
    // The desktop's snapshot, answered in the call: it sleeps through the
    // retry. Recording start still uses it; the form above does not block.
    static std::optional<FocusSnapshot> capture();
};

// Whether the element focused on the desktop takes text, handed to `answer`.
// When the application in front answers that nothing has the focus, it is
// asked once more 50 ms later. An application the accessibility bus cannot ask
// counts as taking text: many X11 applications never answer, and refusing
// them would make dictation into them impossible.
void focusedElementIsTextInput(FocusProbe &probe, const Delay &delay, std::function<void(bool)> answer);
