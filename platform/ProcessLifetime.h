#pragma once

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

} // namespace ProcessLifetime
