// Message boxes through SDL, for runs with a window.
#pragma once

// Routes HostMessageBox to SDL's message box. Without a display SDL fails the
// call, and the box is printed to stderr with its default answer instead.
void HostSdlInstallDialogs();
