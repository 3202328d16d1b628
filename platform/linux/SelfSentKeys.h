#pragma once

// The key events this process sends itself through XTest, so that its own
// hotkey listener can look past them: they would otherwise read as the user
// letting go of the hotkey, or pressing another key while holding it. The
// server reports them from its XTEST device, as it does those of any other
// client using XTest, so that alone does not tell ours apart. Process-wide
// because that device is: any typer of this process may send what any key
// source of it sees.
namespace SelfSentKeys {

// Called just before the event is sent.
void note(unsigned keycode, bool down);
// True (and forgotten) when such an event was sent a moment ago.
bool take(unsigned keycode, bool down);

// The same for the Caps Lock lock, which the typer sets with a request of
// its own rather than a key: turned on or off by the user, it is the Caps
// Lock hotkey's press or release.
void noteCapsLock(bool locked);
bool takeCapsLock(bool locked);

} // namespace SelfSentKeys
