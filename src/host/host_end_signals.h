// The signals that ask a program to end (SIGTERM from a logout or a service
// manager, SIGINT from Ctrl+C in a terminal, SIGHUP when the terminal goes):
// the game ends as its window's close box ends it, with its exit saves,
// instead of dying at once. The handler only sets a flag; the window's
// message loop turns it into a close message.
#pragma once

// Installs the handlers (the program's entry calls it before a backend
// starts, so that the window library leaves them in place). A second signal
// of the same kind, while the first is still being acted on, ends the
// program at once as it would have without the handler.
void HostCatchEndSignals();
// True once for each signal that arrived since the last call.
bool HostTakeEndSignal();
