#include "writers/script_trace.h"

#include <cstdio>
#include <memory>

#include "base/files/file_access.h"
#include "base/lists/name_list.h"
#include "core/script_codes.h"
#include "core/script_interpreter.h"
#include "host/host_files.h"
#include "host/host_text.h"

using namespace script;

namespace {

constexpr int kLevels = 4;

std::string Hex(int v) {
  char b[16];
  std::snprintf(b, sizeof(b), "0x%08X", static_cast<unsigned>(v));
  return b;
}

// Converts to UTF-8 before escaping, because the second byte of a Shift-JIS character can equal a
// backslash. A null text shows as a bare -, which differs from the quoted "" of an empty one.
std::string Quote(const char* sjis) {
  if (!sjis) return "-";
  std::string out = "\"";
  for (char ch : HostSjisToUtf8(sjis)) {
    if (ch == '"' || ch == '\\') out += '\\';
    if (ch == '\n') {
      out += "\\n";
      continue;
    }
    out += ch;
  }
  return out + "\"";
}

std::string Words(const int* w, int count) {
  if (!w) return "-";
  std::string out = "[";
  for (int i = 0; i < count; ++i) out += (i ? ", " : "") + std::to_string(w[i]);
  return out + "]";
}

// For these codes the args pointer given to Function is really a NUL-terminated text, so it must
// be quoted and not printed as integers.
bool PassesText(int code) {
  const uint32_t c = static_cast<uint32_t>(code);
  if (c == kMessage || c == kMessageNoWindow || c == kMessageKeepWindow || c == kCall || c == kCall16 || c == kReplace)
    return true;
  const SystemLayout l = SystemLayoutOf(c);
  return l == SystemLayout::kCountString || l == SystemLayout::kOneString || l == SystemLayout::kMessageText;
}

class TraceGame : public CScriptCallBack {
 public:
  TraceGame(std::string* out, int64_t max_commands) : out_(out), var_names_(1000), commands_(100), functions_(100) {
    for (auto& level : levels_) {
      level = std::make_unique<CScriptInterpreter>(this, 0x4000);
      level->SetStepLimit(max_commands);
    }
    var_names_.LoadFile("spt\\var.fxf", 1, 1);
    commands_.LoadFile("spt\\command.xtx", 0, 1);
    functions_.LoadFile("spt\\function.xtx", 0, 1);
  }

  int Trace(const std::string& name, const ScriptTraceOptions& options);

  int Function(int code, int count, int* args, int extra) override {
    std::string args_text;
    if (PassesText(code)) {
      args_text = Quote(reinterpret_cast<const char*>(args));
    } else if (static_cast<uint32_t>(code) == kChoice && args) {
      // n, k, the n + k string numbers (shown as their texts), A, B, C, 0.
      const int m = count - 4;
      // Here count leaves out the first two words. With a count of 7, m is 3: the texts are
      // args[2] to args[4] and the closing four words args[5] to args[8]. A number without a text
      // is shown as the number.
      args_text = "[" + std::to_string(args[0]) + ", " + std::to_string(args[1]);
      for (int i = 0; i < m; ++i) {
        const char* text = levels_[level_]->GetString(args[2 + i]);
        args_text += ", " + (text ? Quote(text) : std::to_string(args[2 + i]));
      }
      for (int i = 0; i < 4; ++i) args_text += ", " + std::to_string(args[2 + m + i]);
      args_text += "]";
    } else {
      args_text = Words(args, count);
    }
    Line("Function " + Hex(code) + " " + std::to_string(count) + " " + args_text + " " + std::to_string(extra));
    const uint32_t c = static_cast<uint32_t>(code);
    // The call is logged first, so the lines about the new level follow it in the record. Loading
    // happens here, while the interpreter's Run is still under way.
    if (c == kCall || c == kCall16 || c == kReplace) Call(c, reinterpret_cast<const char*>(args));
    return 0;
  }

  void ReceiveParam(int code, int count, const char* text) override {
    Line("ReceiveParam " + Hex(code) + " " + std::to_string(count) + " " + Quote(text));
  }

  void CallUserCommand(int command, int count, int* values) override {
    // The command list is read at twice the command number, so command 3 takes its name from entry
    // 6. The function list below is read at the number itself.
    Line("CallUserCommand " + std::to_string(command) + Named(commands_, 2 * command) + " " + Words(values, count));
  }

  int SetSpecialVar(int command, int count, int* values) override {
    Line("SetSpecialVar " + std::to_string(command) + Named(functions_, command) + " " + Words(values, count));
    return 0;
  }

  int GetVar(int n) override {
    const int v = Read(n);
    Line("GetVar " + std::to_string(n) + VarName(n) + " -> " + std::to_string(v));
    return v;
  }

  int GetSpecialVar(int n) override {
    const int v = Read(n);
    Line("GetSpecialVar " + std::to_string(n) + VarName(n) + " -> " + std::to_string(v));
    return v;
  }

  void SetVar(int n, int value) override {
    Line("SetVar " + std::to_string(n) + VarName(n) + " " + std::to_string(value));
    const unsigned u = static_cast<unsigned>(n);
    if (u <= 999) vars_[u] = value;
  }

 private:
  void Line(const std::string& s) { *out_ += s + "\n"; }

  // Numbers 0 to 999 are stored variables. Above that, a set bit 0x8000 marks a literal in the low
  // 15 bits: 0x8005 reads as 5. Other numbers read as 0. Negative numbers become large unsigned
  // ones, so they cannot index the array.
  int Read(int n) const {
    const unsigned u = static_cast<unsigned>(n);
    if (u <= 999) return vars_[u];
    return (u & 0x8000) ? static_cast<int>(u & 0x7FFF) : 0;
  }

  static std::string Named(const CNameList& list, int index) {
    const char* name = list.GetName(index);
    return name && *name ? " (" + HostSjisToUtf8(name) + ")" : "";
  }

  std::string VarName(int n) const {
    const char* name = var_names_.GetName(n);
    if (!name || !*name || std::string(name) == "-") return "";
    return " (" + HostSjisToUtf8(name) + ")";
  }

  void Call(uint32_t code, const char* name) {
    char path[300];
    // The precision caps the name at 250 bytes, so with the folder, the extension and the NUL the
    // path takes at most 259 of the 300 bytes.
    std::snprintf(path, sizeof(path), "spt\\%.250s.spt", name ? name : "");
    int target = level_;
    if (code != kReplace) {
      if (level_ < kLevels - 1)
        ++target;
      else
        Line("-- no level below 3: the call replaces this level's script");
    }
    const std::string shown = HostSjisToUtf8(path);
    // level_ changes only after a good load. A failed load cannot end the trace from inside the
    // callback, so it sets failed_, which Trace tests once Run has returned.
    if (!levels_[target]->LoadScript(path)) {
      Line("-- cannot load " + shown);
      failed_ = true;
      return;
    }
    levels_[target]->pc = 0;
    level_ = target;
    Line("-- level " + std::to_string(level_) + ": " + shown);
  }

  // The error texts form a ring, and seen is the reader's place in it, kept apart for each level.
  // Catching up to errorNext after every run prints only the new errors; had_error_ then turns a
  // normal ending into status 1.
  void ReportErrors(CScriptInterpreter& it, int* seen) {
    while (*seen != it.errorNext) {
      Line("-- error: " + HostSjisToUtf8(it.errorText[*seen]));
      *seen = (*seen + 1) % CScriptInterpreter::kErrorRing;
      had_error_ = true;
    }
  }

  std::string* out_;
  std::unique_ptr<CScriptInterpreter> levels_[kLevels];
  int level_ = 0;
  int vars_[1000] = {};
  CNameList var_names_;
  CNameList commands_;
  CNameList functions_;
  bool failed_ = false;
  bool had_error_ = false;
};

int TraceGame::Trace(const std::string& name, const ScriptTraceOptions& options) {
  int seen[kLevels] = {};
  const std::string path = "spt\\" + HostUtf8ToSjis(name) + ".spt";
  if (!levels_[0]->LoadScript(path.c_str())) {
    Line("-- cannot load " + HostSjisToUtf8(path));
    return 1;
  }
  size_t next_pick = 0;
  for (int run = 0; run < options.max_runs; ++run) {
    // Run may change level_ through a script call, so the level that ran is kept here. Its errors
    // and its choice must be handled on that interpreter, not on the newly loaded one.
    const int level = level_;
    CScriptInterpreter& it = *levels_[level];
    const int r = it.Run(-1);
    ReportErrors(it, &seen[level]);
    if (failed_) return 1;
    switch (static_cast<uint32_t>(r)) {
      case kMessage:
      case kWait:
      case kCapture:
      case static_cast<uint32_t>(kResultUserCommand):
      case kStop0E:
      case kStop13:
      case kCall:
      case kCall16:
      case kReplace:
        // Nothing needs an answer here. After a script call the next round picks up the level that
        // Call has already set, and a lower level resumes at its own pc later.
        continue;
      case kChoice: {
        // Running out of picks is a planned stop, not a failure: the status is 0 unless an error
        // was logged before.
        if (next_pick >= options.picks.size()) {
          Line("-- no pick left");
          return had_error_ ? 1 : 0;
        }
        const int pick = options.picks[next_pick++];
        Line("-- pick " + std::to_string(pick));
        // Finds where the script continues for this answer. The search can log errors of its own,
        // so they are reported before the run goes on.
        const int at = it.SearchCase(pick);
        ReportErrors(it, &seen[level]);
        it.pc = at;
        continue;
      }
      case kEndLevel:
        if (level_ > 0) {
          --level_;
          Line("-- back to level " + std::to_string(level_));
          continue;
        }
        Line("-- end");
        return had_error_ ? 1 : 0;
      case kToControl:
        Line("-- back to the control level");
        return had_error_ ? 1 : 0;
      case kStoryEnd:
        Line("-- story end");
        return had_error_ ? 1 : 0;
      case kSceneEnd:
        Line("-- scene end");
        return had_error_ ? 1 : 0;
      case static_cast<uint32_t>(kResultEnd):
        Line("-- end of the code");
        return had_error_ ? 1 : 0;
      default:
        Line(r == kResultError ? "-- stopped on an error" : "-- result " + Hex(r));
        return 1;
    }
  }
  Line("-- too many runs");
  return 1;
}

}  // namespace

int TraceScript(const std::string& game_dir, const std::string& name, const ScriptTraceOptions& options,
                std::string* out) {
  const std::string back = HostCurrentFolder();
  if (!HostSetCurrentFolder(game_dir.c_str())) {
    *out += "-- cannot enter " + game_dir + "\n";
    return 1;
  }
  // An archive in the game folder is used as the game would use it.
  const bool own_archive = g_pPackArchive == nullptr;
  // Must follow the folder change, so that the archive is looked for in the game folder, and come
  // before TraceGame, whose constructor already loads the name lists. An archive that was open
  // before is neither replaced nor released.
  if (own_archive) InitArchive();
  int status;
  {
    // The inner block destroys the game and its interpreters before the archive is released.
    TraceGame game(out, options.max_commands);
    status = game.Trace(name, options);
  }
  if (own_archive) ReleaseArchive();
  HostSetCurrentFolder(back.c_str());
  return status;
}
