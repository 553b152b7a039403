// A game of the script tests played frame by frame as the message loop runs
// it, with a click in a frame when asked, and the page the message screen
// shows.
#pragma once

#include <string>

#include "host/host_window.h"
#include "script_commands/script_game.h"

// The first line of the page on the message screen.
inline std::string Page(ScriptGame& g) {
  CCommonPrintMessage* m = g.Message();
  return m && m->lineCount ? m->lines[0] : "";
}

inline void Frames(ScriptGame& g, int n, bool click) {
  for (int i = 0; i < n; ++i) {
    if (click) {
      g.game->WindowProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, HostMakeLParam(400, 300));
      g.game->WindowProc(nullptr, WM_LBUTTONUP, 0, HostMakeLParam(400, 300));
    }
    g.game->GameFrame(50);
  }
}

// Clicks, a frame each, until the page shows (a click completes a page that
// is still being revealed, the next one advances it).
inline bool ReadUntil(ScriptGame& g, const std::string& page, int clicks = 40) {
  for (int i = 0; i < clicks && Page(g) != page; ++i) Frames(g, 1, true);
  return Page(g) == page;
}
