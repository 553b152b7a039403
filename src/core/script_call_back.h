// What the script interpreter asks of the game. The interpreter knows only
// control flow, expressions and the layout of commands; everything a command
// means to the game goes through these operations.
#pragma once

class CScriptCallBack {
 public:
  virtual ~CScriptCallBack() = default;

  // One command of type 2 (script calls), 6 (message kinds) or 7 (system
  // commands). For some codes args points at a NUL-terminated text inside the
  // script instead of words, and for some the count carries the single value.
  // Pointers into the script stay valid until the next load.
  virtual int Function(int code, int count, int* args, int extra) = 0;
  // Only code 0x33330008: the voice name of the voice command that follows at
  // once (null for "no voice").
  virtual void ReceiveParam(int code, int count, const char* text) = 0;
  // A user command with its evaluated arguments.
  virtual void CallUserCommand(int command, int count, int* values) = 0;
  // A special-variable command with its evaluated arguments.
  virtual int SetSpecialVar(int command, int count, int* values) = 0;
  // Game variable n.
  virtual int GetVar(int n) = 0;
  // Special variable n (a computed value, or game variable n).
  virtual int GetSpecialVar(int n) = 0;
  // Assignment to game variable n.
  virtual void SetVar(int n, int value) = 0;
};
