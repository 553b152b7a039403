// The demo's message window family, painted from shapes: the window frame
// and the name window (each a body row and an opaque frame row), the
// click-wait cursor strip, the mouse pointer, the guide's face with its
// blink and a notice plate.
#pragma once

#include <string>

// Writes ta_meswin.png, ta_namewin.png, mes_cur.png, ta_mouse.png,
// ta_sys_face1.png and ta_notice.png into dir.
bool PaintWindowParts(const std::string& dir);
