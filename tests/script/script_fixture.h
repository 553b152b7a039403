// Shared helpers of the script tests: a game stand-in that records what the
// interpreter asks of it, and a fixture that compiles sources with our own
// compiler into a scratch folder and loads them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/script_codes.h"
#include "core/script_interpreter.h"
#include "host/host_text.h"
#include "support/scratch.h"
#include "writers/script_compiler.h"
#include "writers/script_writer.h"

// Variables live in memory; every call is logged as one short line.
class Recorder : public CScriptCallBack {
 public:
  // The args pointer is valid only during the call, so its contents are copied here, as text or as
  // numbers, and the member not used stays empty.
  int Function(int code, int count, int* args, int extra) override {
    last_code = code;
    last_count = count;
    last_extra = extra;
    last_args.clear();
    last_text.clear();
    const uint32_t c = static_cast<uint32_t>(code);
    // These commands pass characters through the int pointer. A text command missing from this
    // test would have its count taken as a number of ints, although for a message the count is the
    // message's number.
    const bool text = (c >= script::kMessage && c <= script::kMessageKeepWindow) || c == script::kCall ||
                      c == script::kCall16 || c == script::kReplace ||
                      script::SystemLayoutOf(c) == script::SystemLayout::kCountString ||
                      script::SystemLayoutOf(c) == script::SystemLayout::kOneString ||
                      script::SystemLayoutOf(c) == script::SystemLayout::kMessageText;
    if (text && args) {
      last_text = reinterpret_cast<const char*>(args);
    } else if (args) {
      // A choice has two more words behind its count: with three answers, five ints are copied.
      const int n = c == script::kChoice ? count + 2 : count;
      last_args.assign(args, args + n);
    }
    log.push_back("F " + std::to_string(code) + " " + std::to_string(count) + " " + last_text);
    // Nothing clears received, so a call without a fresh ReceiveParam is stored with the name of
    // an earlier one.
    calls.push_back({code, count, last_args, last_text, extra, received});
    ++functions;
    return 0;
  }
  void ReceiveParam(int code, int count, const char* text) override {
    (void)code;
    (void)count;
    // A std::string cannot be built from null; the marker also keeps null apart from an empty
    // name.
    received = text ? text : "(null)";
  }
  void CallUserCommand(int command, int count, int* values) override {
    user_command = command;
    // SetSpecialVar fills the same vector, so it holds the values of whichever of the two came
    // last.
    values_.assign(values, values + count);
    log.push_back("U " + std::to_string(command));
  }
  int SetSpecialVar(int command, int count, int* values) override {
    special_command = command;
    values_.assign(values, values + count);
    log.push_back("S " + std::to_string(command));
    return 0;
  }
  int GetVar(int n) override {
    ++gets;
    // As unsigned, a negative number is large and fails the same range check. GetVar(-1) then has
    // bit 0x8000 set and gives 0x7FFF, 0x8005 gives 5, and 1000 gives 0.
    const unsigned u = static_cast<unsigned>(n);
    if (u <= 999) return vars[u];
    return (u & 0x8000) ? static_cast<int>(u & 0x7FFF) : 0;
  }
  // One special read raises both counters, as it goes on through GetVar.
  int GetSpecialVar(int n) override {
    ++special_gets;
    return GetVar(n);
  }
  // The line is logged before the range check, so a write outside 0 to 999 shows in the log but
  // changes no variable.
  void SetVar(int n, int value) override {
    log.push_back("V " + std::to_string(n) + "=" + std::to_string(value));
    if (static_cast<unsigned>(n) <= 999) vars[n] = value;
  }

  struct Call {
    int code, count;
    std::vector<int> args;
    std::string text;
    int extra;
    std::string received;  // the name handed over before this call
  };
  std::vector<std::string> log;
  std::vector<Call> calls;
  int vars[1000] = {};
  int last_code = 0, last_count = 0, last_extra = 0;
  std::vector<int> last_args;
  std::string last_text;
  std::string received;
  int user_command = -1, special_command = -1;
  std::vector<int> values_;
  int functions = 0, gets = 0, special_gets = 0;
};

class ScriptTest : public ::testing::Test {
 protected:
  // Compiles one source as "spt\<name>.spt" (plus the lists) and loads it
  // into a fresh interpreter.
  void Load(const std::string& source, const std::string& name = "t") {
    Build({{name, source}});
    Open(name);
  }
  void Build(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<ScriptSource> sources;
    for (const auto& [name, text] : files) sources.push_back({name, name + ".zs", text});
    std::string errors;
    ASSERT_TRUE(BuildScripts(dir.Path(), sources, &errors)) << errors;
  }
  void Open(const std::string& name) {
    // Only the interpreter is replaced. The recorder keeps its variables and log, so a test that
    // opens a second script still sees what the first one left.
    it = std::make_unique<CScriptInterpreter>(&rec, 1024);
    ASSERT_EQ(it->LoadScript(("spt\\" + name + ".spt").c_str()), 1) << it->LastError();
  }
  // The plain words of a compiled source, for tests that damage them.
  std::vector<uint32_t> Words(const std::string& source) {
    ScriptProject p;
    std::vector<std::string> errors;
    // EXPECT_TRUE is used because a fatal assertion cannot stand in a function that returns a
    // value. With no script compiled the result is an empty vector.
    EXPECT_TRUE(CompileScripts({{"w", "w.zs", source}}, false, &p, &errors)) << (errors.empty() ? "" : errors[0]);
    return p.scripts.empty() ? std::vector<uint32_t>() : p.scripts[0].words;
  }
  int RunToStop() { return it->Run(-1); }
  std::string Utf8(const std::string& sjis) { return HostSjisToUtf8(sjis); }

  ScratchDir dir;
  Recorder rec;
  // Declared after rec, so it is destroyed first: the interpreter was given a pointer to rec.
  std::unique_ptr<CScriptInterpreter> it;
};
