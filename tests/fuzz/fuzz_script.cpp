// Script loading and running over any bytes as "spt\f.spt": load, run with
// a step cap and answer the stops as the game would, search, and restore a
// gosub stack. Every pointer the interpreter hands over must lie inside the
// loaded words with its text's NUL before their end.
// Seeds (tests/fuzz/corpus/script) are the README examples compiled with
// zav-script.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/script_codes.h"
#include "core/script_interpreter.h"
#include "fuzz_support.h"
#include "host/host_dialog.h"
#include "host/host_files.h"

using namespace script;

namespace {

// Stands in for the game: each callback checks the pointer or count it is handed and aborts on a
// bad one, then reads the words into a sum so that a bad address faults here.
class FuzzGame : public CScriptCallBack {
 public:
  // Set after construction, since the interpreter's constructor already needs this object; Text
  // and Inside dereference it, so it must be set before the script is loaded or run.
  CScriptInterpreter* it = nullptr;

  int Function(int code, int count, int* args, int) override {
    const uint32_t c = static_cast<uint32_t>(code);
    const SystemLayout layout = SystemLayoutOf(c);
    // For these codes args is really a pointer to text, so it goes to Text and count is not used;
    // the kChoice and plain word cases come after.
    if ((c >= kMessage && c <= kMessageKeepWindow) || c == kCall || c == kCall16 || c == kReplace ||
        layout == SystemLayout::kCountString || layout == SystemLayout::kOneString ||
        layout == SystemLayout::kMessageText) {
      Text(reinterpret_cast<const char*>(args));
    } else if (c == kChoice) {
      // A choice is read two words beyond count, so count 4 reads args[0] to args[5]. Only the
      // count is bounded here, by the stack size, not the address against the loaded words.
      if (count < 4 || count + 2 > CScriptInterpreter::kStackSize) std::abort();
      for (int i = 0; i < count + 2; ++i) sum_ += static_cast<unsigned>(args[i]);
    } else if (args) {
      Inside(args, count);
    }
    return 0;
  }
  void ReceiveParam(int, int, const char* text) override {
    // Null is accepted here, whereas Text itself aborts on it.
    if (text) Text(text);
  }
  void CallUserCommand(int, int count, int* values) override { Values(values, count); }
  int SetSpecialVar(int, int count, int* values) override {
    Values(values, count);
    return 0;
  }
  // The unsigned cast keeps a negative number inside the table: -1 becomes 4294967295, which lands
  // on slot 295.
  int GetVar(int n) override { return vars_[static_cast<unsigned>(n) % 1000]; }
  int GetSpecialVar(int n) override { return GetVar(n) + 1; }
  void SetVar(int n, int value) override { vars_[static_cast<unsigned>(n) % 1000] = value; }

 private:
  void Text(const char* t) {
    const char* lo = reinterpret_cast<const char*>(it->code);
    const char* hi = lo + 4 * static_cast<size_t>(it->codeWords);
    if (!t || t < lo || t >= hi || !std::memchr(t, 0, static_cast<size_t>(hi - t))) std::abort();
  }
  void Inside(const int* w, int n) {
    // A range may end exactly at the end of the code, so zero words there pass.
    if (n < 0 || w < it->code || w + n > it->code + it->codeWords) std::abort();
    for (int i = 0; i < n; ++i) sum_ += static_cast<unsigned>(w[i]);
  }
  void Values(const int* v, int n) {
    if (n < 0 || n > CScriptInterpreter::kStackSize) std::abort();
    for (int i = 0; i < n; ++i) sum_ += static_cast<unsigned>(v[i]);
  }
  int vars_[1000] = {};
  // Unsigned so that adding arbitrary words wraps instead of overflowing.
  unsigned sum_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string dir, back;
  // dir stays empty when no folder could be made, so the next input tries again.
  if (dir.empty()) {
    FuzzQuiet();
    dir = FuzzFolder("script");
    if (dir.empty()) return 0;
    HostCreateFolder((dir + "/spt").c_str());
    back = HostCurrentFolder();
  }
  if (!FuzzWriteFile(dir + "/spt/f.spt", data, size)) return 0;

  FuzzGame game;
  CScriptInterpreter it(&game, static_cast<int>(size % 64));
  game.it = &it;
  it.SetStepLimit(20000);
  HostSetCurrentFolder(dir.c_str());
  const int loaded = it.LoadScript("spt\\f.spt");
  HostSetCurrentFolder(back.c_str());
  if (loaded) {
    for (int run = 0; run < 32; ++run) {
      const int r = it.Run(-1);
      if (r == kResultEnd || r == kResultError || r == static_cast<int>(kEndLevel) ||
          r == static_cast<int>(kToControl))
        break;
      // The answers cycle through 1, 2, 3 by run number, and the next Run goes on from the
      // position found.
      if (r == static_cast<int>(kChoice)) it.pc = it.SearchCase(1 + run % 3);
    }
    (void)it.SearchMessage(static_cast<int>(size % 7));
    (void)it.SearchSelect(0);
    (void)it.CalcExpression(static_cast<int>(size % (it.codeWords + 1)), nullptr);
    (void)it.GetString(static_cast<int>(size % 5));
    // A saved stack of a few return points, then on from a found message.
    it.gosubDepth = static_cast<int>(size % 4);
    // With size 7 the depth is 3 and the return points are 0, 1 and 2; both are filled before
    // RestoreStack is called.
    for (int i = 0; i < it.gosubDepth; ++i) it.returnPosition[i] = i;
    if (it.RestoreStack()) (void)it.Run(-1);
  }
  HostTakeBoxes();
  HostTakeDebugLines();
  return 0;
}
