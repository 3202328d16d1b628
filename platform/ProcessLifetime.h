#pragma once
#include <functional>

// How the process ends when the desktop around it goes away or asks it to.
namespace ProcessLifetime {

// SIGTERM, SIGINT and SIGHUP (unless ignored when the process started) quit
// the application through its event loop, so every object is destroyed as on
// a normal quit (a key the typer holds is released, a changed keymap is put
// back, the text not typed goes to the clipboard). Later signals while it
// quits change nothing. Call once, after the application object exists.
void quitOnTerminationSignals();

// Losing the X server ends the process with one line on the log and exit
// status 1, from whichever thread notices first, before any other thread can
// touch a dead connection. Call once, after the application object exists.
void endOnDisplayLoss();

// What must outlive the X server: `keep` runs on whichever thread notices the
// loss, right before the process ends. It may use no X connection and wait
// for no other thread, since any of them may be stuck in a dead connection.
// Replaces the one set before; an empty one removes it.
void keepOnDisplayLoss(std::function<void()> keep);

} // namespace ProcessLifetime
