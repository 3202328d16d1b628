#pragma once
#include <QString>

#include <functional>
#include <optional>

class FocusProbe;

// A blocking wait of the GUI thread, in milliseconds (tests pass a recorder).
using BlockingWait = std::function<void(int ms)>;
void sleepBlocking(int ms);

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

    static std::optional<FocusSnapshot> capture();
    static std::optional<FocusSnapshot> capture(FocusProbe &probe, const BlockingWait &wait = sleepBlocking);
};

// Whether the element focused on the desktop takes text. When the application
// in front answers that nothing has the focus, it is asked once more 50 ms
// later. An application the accessibility bus cannot ask counts as taking
// text: many X11 applications never answer, and refusing them would make
// dictation into them impossible.
bool focusedElementIsTextInput(FocusProbe &probe, const BlockingWait &wait = sleepBlocking);
