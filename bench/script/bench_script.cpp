// Script loading (read and unscramble a 2 MB script; goal: memory speed, at
// least 2 GB/s) and commands per second through Run with a callback that
// does nothing (goal: at least 20 million). The reference of the load is
// reading the same file without unscrambling it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/script_call_back.h"
#include "core/script_codes.h"
#include "core/script_interpreter.h"
#include "core/script_key.h"
#include "host/host_files.h"
#include "writers/script_compiler.h"
#include "writers/script_writer.h"

namespace {

// Every callback returns at once with 0 or nothing, so a timed Run consists of the interpreter's
// own work and the bare virtual calls.
class NoOpGame : public CScriptCallBack {
 public:
  int Function(int, int, int*, int) override { return 0; }
  void ReceiveParam(int, int, const char*) override {}
  void CallUserCommand(int, int, int*) override {}
  int SetSpecialVar(int, int, int*) override { return 0; }
  int GetVar(int) override { return 0; }
  int GetSpecialVar(int) override { return 0; }
  void SetVar(int, int) override {}
};

// A folder with the benchmark's scripts, made current once.
struct Scripts {
  Scripts() {
    char tmpl[] = "/tmp/zav-bench-script-XXXXXX";
    // mkdtemp writes the chosen name into tmpl, so tmpl is the folder's path once it succeeds; on
    // failure the files go below /tmp itself.
    dir = mkdtemp(tmpl) ? tmpl : "/tmp";
    // The benchmarks name their scripts relative to this folder, so it must be current before the
    // first load.
    HostSetCurrentFolder(dir.c_str());

    // About 2 MB of expressions and messages.
    ScriptAssembler a;
    // The limit is 2097152 / 4 - 64 = 524224 words, just short of 2 MiB.
    for (int i = 0; a.Here() < (2 << 20) / 4 - 64; ++i) {
      // An assignment in postfix order: variable 120, a number, then '='; the 3 before them counts
      // these items. The mask keeps the number within 15 bits, so it cannot disturb the kind bits
      // joined to it: i = 32768 is stored as 0.
      a.Command(script::kTypeExpression, 0,
                {static_cast<int32_t>(script::kPostfix), 3, static_cast<int32_t>(script::kVariable | 120),
                 static_cast<int32_t>(script::kNumber | (i & 0x7FFF)), static_cast<int32_t>(script::kOperator0 | '=')});
      if (i % 8 == 0) a.Command(script::kTypeMessage, script::kMessage, {a.Message("message text"), i});
    }
    std::vector<uint32_t> words;
    a.Finish(&words, nullptr);
    // Taken from the finished words, not from the 2 MiB aimed at, so the reported throughput rests
    // on the real size.
    load_bytes = static_cast<int64_t>(words.size()) * 4;
    WriteScriptFile(dir + "/spt/a.spt", words);
    WriteScriptFile(dir + "/spt/b.spt", words);
    // Keeps the words as assembled, for UnscrambleWords to copy.
    plain = words;

    // The mixed script: expressions, branches, a loop and gosubs.
    std::string src = "var x = 120, y = 121, z = 122, w = 123, i = 124\n";
    // The statements are written out 2000 times, so Run passes through a long stretch of code and
    // does not circle in a short loop.
    for (int k = 0; k < 2000; ++k) {
      src += "x = x + 1\n";
      src += "if x > 3 { y = x * 2 } elif y == 1: y = 0\nelse { y = 7 }\n";
      src += "gosub sub\n";
      src += "z = (x + y) * 3 - w / 2\n";
      src += "while i < 0: i += 1\n";
      src += "if z: w = 1\n";
    }
    // The subroutine stands behind "end", so the main line stops before it and only gosub gets
    // there.
    src += "end\n*sub\nw += 1\nreturn\n";
    std::string errors;
    // The error text is not looked at here; zav_RunMixed notices a failed build when LoadScript
    // returns false, and skips itself.
    BuildScripts(dir, {{"mixed", "mixed.zs", src}}, &errors);
  }
  // rmdir removes only empty folders, so the files go first, then spt, then the folder itself. A
  // further file written by the constructor must be added here, or both folders stay behind.
  ~Scripts() {
    std::remove((dir + "/spt/a.spt").c_str());
    std::remove((dir + "/spt/b.spt").c_str());
    std::remove((dir + "/spt/mixed.spt").c_str());
    std::remove((dir + "/spt/project.xtx").c_str());
    std::remove((dir + "/spt/var.fxf").c_str());
    rmdir((dir + "/spt").c_str());
    rmdir(dir.c_str());
  }
  std::string dir;
  int64_t load_bytes = 0;
  std::vector<uint32_t> plain;
};

// Built on the first call and torn down at program exit. The benchmarks call it ahead of their
// loops, some only for this effect, so that writing the scripts is not timed.
Scripts& Fixture() {
  static Scripts s;
  return s;
}

void zav_LoadScript2MB(benchmark::State& state) {
  Fixture();
  NoOpGame game;
  CScriptInterpreter it(&game, -1);
  bool flip = false;
  for (auto _ : state) {
    // Two names, so that every load reads and unscrambles the file.
    flip = !flip;
    benchmark::DoNotOptimize(it.LoadScript(flip ? "spt\\a.spt" : "spt\\b.spt"));
  }
  state.SetBytesProcessed(state.iterations() * Fixture().load_bytes);
}
BENCHMARK(zav_LoadScript2MB)->Unit(benchmark::kMicrosecond);

void ref_LoadScript2MB(benchmark::State& state) {
  Fixture();
  // Allocated once, so a turn consists of opening, reading and closing the file. The names
  // alternate as in the load above, which keeps the access pattern the same.
  std::vector<uint32_t> buffer(static_cast<size_t>(Fixture().load_bytes / 4) + 1024);
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    FILE* f = HostOpenRead(flip ? "spt/a.spt" : "spt/b.spt");
    benchmark::DoNotOptimize(std::fread(buffer.data(), 1, static_cast<size_t>(Fixture().load_bytes), f));
    std::fclose(f);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Fixture().load_bytes);
}
BENCHMARK(ref_LoadScript2MB)->Unit(benchmark::kMicrosecond);

// The 2 MiB of words unscrambled in place a turn by `unscramble`.
template <class Unscramble>
void UnscrambleWords(benchmark::State& state, Unscramble unscramble) {
  // A copy, since the work is done in place and the fixture's words are shared. After the first
  // turn the input is what the turn before left; only the amount stays the same.
  std::vector<uint32_t> w = Fixture().plain;
  for (auto _ : state) {
    unscramble(w.data(), w.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(w.size()) * 4);
}

// Both variants get equal words through the same helper, so their figures differ only by the
// function called.
void zav_Unscramble2MB(benchmark::State& state) { UnscrambleWords(state, ScriptUnscramble); }
BENCHMARK(zav_Unscramble2MB)->Unit(benchmark::kMicrosecond);

void zav_UnscrambleScalar2MB(benchmark::State& state) { UnscrambleWords(state, ScriptUnscrambleScalar); }
BENCHMARK(zav_UnscrambleScalar2MB)->Unit(benchmark::kMicrosecond);

void zav_RunMixed(benchmark::State& state) {
  Fixture();
  NoOpGame game;
  CScriptInterpreter it(&game, -1);
  if (!it.LoadScript("spt\\mixed.spt")) {
    state.SkipWithError("mixed script not built");
    return;
  }
  int64_t commands = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(it.Run(0));
    // Adds up the steps after each Run, so the items per second reported are commands per second
    // and not runs.
    commands += it.StepsTaken();
  }
  state.SetItemsProcessed(commands);
}
BENCHMARK(zav_RunMixed)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
