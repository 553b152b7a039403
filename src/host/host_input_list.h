// The input list of a headless run (zav --headless --input FILE): what a
// player does, frame by frame.
//
// Input list format
// -----------------
// One event a line: the frame number, the event and its arguments, separated
// by blanks. Frames count from 1; an event of frame N arrives before frame N
// runs (0 counts as 1). Lines may come in any order; events of one frame keep
// their order. Empty lines and lines starting with '#' are skipped; a line
// that cannot be read is reported with its number and skipped.
//
//   N move X Y          the pointer moves to client position X, Y
//   N down BUTTON       a button goes down: left, right or middle
//   N up BUTTON         the button goes up
//   N click BUTTON      down and up; "N click left X Y" moves there first
//   N wheel STEPS       wheel notches, positive away from the player
//   N key KEY           a key goes down and up
//   N keydown KEY       a key goes down (held until its keyup; while Alt is
//   N keyup KEY         held, keys arrive as system keys: Alt+Return)
//   N text TEXT         typed text: the rest of the line, in UTF-8
//   N close             the close box of the window
//   N activate          the window becomes active, or stops being active:
//   N deactivate        the window starts active
//
// KEY is a virtual-key number, decimal or hexadecimal (0x1B), or a name, in
// any case: a letter or digit (a single digit is that digit's key), F1 to F24, Return (Enter), Space, Escape (Esc),
// Tab, Back (Backspace), Shift, Control (Ctrl), Alt (Menu), Up, Down, Left,
// Right, PageUp (Prior), PageDown (Next), Home, End, Insert, Delete, Numpad0
// to Numpad9, Multiply, Add, Subtract, Decimal, Divide.
//
// Example:
//   # skip the logo, open the menu and leave with Esc
//   30 click left 400 300
//   60 key Return
//   61 text なまえ
//   90 key Esc
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct HostInputEvent {
  enum EKind { kMove, kButtonDown, kButtonUp, kWheel, kKeyDown, kKeyUp, kText, kClose, kActivate };
  int frame = 0;
  EKind kind = kMove;
  int a = 0;  // x, button (0 left, 1 right, 2 middle), wheel delta, key, active flag
  int b = 0;  // y
  std::string text;
};

// Events in delivery order (by frame, stable). Each unreadable line adds
// "line N: reason" to errors (when given).
std::vector<HostInputEvent> HostParseInputList(std::string_view text, std::vector<std::string>* errors);
// The same from a file; false when the file cannot be read.
bool HostReadInputList(const char* path, std::vector<HostInputEvent>* events, std::vector<std::string>* errors);

// The virtual-key number of a key name or number as above; 0 when unknown.
int HostKeyByName(std::string_view name);
