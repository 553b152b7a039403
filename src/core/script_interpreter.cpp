/*
 * Loads a compiled script into an array of words, checks its header and tables, and runs it
 * command by command. LoadScript fills the buffer and the table fields; Run then reads the command
 * at pc and hands it to a handler, which moves pc and passes work to the game through callback.
 * Run returns when the game has to act, and Run(-1) later goes on from the stored pc. Broken
 * script data is reported through Violation, whose fatal_ flag ends the run, while AddError alone
 * just records a text.
 */
#include "core/script_interpreter.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "base/files/file_access.h"
#include "core/script_codes.h"
#include "core/script_key.h"
#include "core/script_util.h"
#include "host/host_dialog.h"
#include "host/sjis.h"

using namespace script;

namespace {

// Marks a command that lets the run go on.
constexpr int kGoOn = INT_MIN;
// Larger files are refused (2^28 words, far beyond any script).
constexpr int64_t kMaxScriptBytes = int64_t{1} << 30;

}  // namespace

CScriptInterpreter::CScriptInterpreter(CScriptCallBack* cb, int words) : callback(cb) {
  if (words == -1) words = kDefaultWords;
  if (words < 0) words = 0;
  // At least one word is allocated even for 0. If the allocation fails, capacity is 0 and
  // LoadScript gets a buffer of its own.
  code = new (std::nothrow) int[words > 0 ? words : 1];
  capacity = code ? words : 0;
}

CScriptInterpreter::~CScriptInterpreter() { delete[] code; }

// The buffer and its capacity are kept for the next load; clearing loaded and codeWords is what
// makes the old words unreachable through the checks.
void CScriptInterpreter::Unload() {
  loaded = 0;
  scriptName[0] = '\0';
  codeWords = 0;
  pc = 0;
  gosubDepth = 0;
  messageTable = stringTable = headerWord4 = headerWord6 = constantTable = 0;
  sceneLabelBase = gosubTable = headerWord21 = userCommandTable = scriptCallTable = 0;
  labelCount_ = labelTable_ = 0;
}

int CScriptInterpreter::LoadScript(const char* name) {
  // The position is reset before the name is compared, so loading the script that is already
  // loaded restarts it without reading the file.
  pc = 0;
  gosubDepth = 0;
  if (!name) return 0;
  if (loaded && SjisCompareNoCase(name, scriptName) == 0) return 1;

  // The name may point into the code about to be replaced: keep a copy, and
  // record it only once the file has been read and checked.
  char wanted[kTextSize];
  const size_t name_len = strnlen(name, kTextSize);
  if (name_len >= static_cast<size_t>(kTextSize)) {
    AddError("Script name too long");
    HostDebugOutput("Script name too long");
    Unload();
    return 0;
  }
  std::memcpy(wanted, name, name_len + 1);

  int64_t size = 0;
  FILE* f = OpenGameFile(wanted, &size);
  if (!f) {
    ReportDataFileProblem(wanted, "script not loaded: " + DescribeGameFileFailure(wanted));
    std::snprintf(notFoundText, sizeof(notFoundText), "Script File not found:%.230s", wanted);
    AddError(notFoundText);
    HostDebugOutput(notFoundText);
    Unload();
    return 0;
  }
  bool ok = size > 0 && size <= kMaxScriptBytes;
  const char* problem = size <= 0 ? "the file is empty" : "the file is too large";
  // Rounds up to whole words: 10 bytes take 3 words.
  const int words = ok ? static_cast<int>((size + 3) / 4) : 0;
  if (ok && words > capacity) {
    // Rounds up to a multiple of 1024 words and adds 1024 spare: 1000 words get 2048, 1025 get
    // 3072.
    const int grown = static_cast<int>((static_cast<int64_t>(words) + 2047) / 1024 * 1024);
    int* bigger = new (std::nothrow) int[grown];
    if (bigger) {
      // The old buffer is released only once the new one exists. Nothing is copied, as the file
      // replaces the contents; text pointers into the old buffer end here.
      delete[] code;
      code = bigger;
      capacity = grown;
    } else {
      ok = false;
      problem = "no memory for the script";
    }
  }
  if (ok) {
    // The last word of a file whose size is not a multiple of 4 is padded
    // with zeros.
    code[words - 1] = 0;
    ok = std::fread(code, 1, static_cast<size_t>(size), f) == static_cast<size_t>(size);
    problem = "the file cannot be read whole";
  }
  std::fclose(f);
  if (ok) {
    // The header can be checked only after this step. The padded last word is included.
    ScriptUnscramble(reinterpret_cast<uint32_t*>(code), static_cast<size_t>(words));
    // CheckHeader measures against codeWords, so it must be set first.
    codeWords = words;
    ok = CheckHeader();
    problem = "a broken compiled script (its header or tables do not fit the file)";
  }
  // The buffer may already hold the new file's words, so the previous script cannot be kept and
  // the interpreter is left with none loaded.
  if (!ok) {
    ReportDataFileProblem(wanted, std::string("script not loaded: ") + problem);
    std::snprintf(notFoundText, sizeof(notFoundText), "Script File broken:%.230s", wanted);
    AddError(notFoundText);
    HostDebugOutput(notFoundText);
    Unload();
    return 0;
  }
  std::memcpy(scriptName, wanted, name_len + 1);
  loaded = 1;
  pc = 0;
  gosubDepth = 0;
  headerWord4 = code[4];
  messageTable = code[kHeaderMessageTable];
  headerWord6 = code[6];
  stringTable = code[kHeaderStringTable];
  labelCount_ = code[kHeaderLabelCount];
  labelTable_ = code[kHeaderLabelTable];
  sceneLabelBase = code[kHeaderSceneLabel];
  constantTable = code[kHeaderConstantTable];
  // A shorter header does not have these words; what lies there belongs to later commands, so the
  // tables are set to 0. HeaderWord follows the same rule for words 20 to 23.
  if (code[0] >= kLongHeader) {
    gosubTable = code[kHeaderGosubTable];
    headerWord21 = code[21];
    userCommandTable = code[kHeaderUserCommandTable];
    scriptCallTable = code[kHeaderScriptCallTable];
  } else {
    gosubTable = headerWord21 = userCommandTable = scriptCallTable = 0;
  }
  return 1;
}

// The header must be the first command and every table must start inside
// the file; the label table, whose size is known, must lie inside it.
bool CScriptInterpreter::CheckHeader() {
  // Must come before the header reads below, which would otherwise go past a very short file.
  if (codeWords <= kHeaderConstantTable) return false;
  const int len = code[0];
  if (U(code[1]) != kTypeHeader || len <= kHeaderConstantTable || len > codeWords) return false;
  // A table may start exactly at the end, which is an empty table; TableEntry refuses reads from
  // it.
  auto inside = [&](int at) { return at >= 0 && at <= codeWords; };
  if (!inside(code[kHeaderMessageTable]) || !inside(code[kHeaderStringTable]) ||
      !inside(code[kHeaderConstantTable]))
    return false;
  const int count = code[kHeaderLabelCount];
  const int table = code[kHeaderLabelTable];
  // The sum is taken in 64 bits, since a damaged table position near the int limit plus count
  // would overflow.
  if (count < 0 || table < 0 || static_cast<int64_t>(table) + count > codeWords) return false;
  if (len >= kLongHeader &&
      (!inside(code[kHeaderGosubTable]) || !inside(code[kHeaderUserCommandTable]) ||
       !inside(code[kHeaderScriptCallTable])))
    return false;
  return true;
}

// Returns 0 for a word the header does not have, which cannot be told apart from a stored 0.
int CScriptInterpreter::HeaderWord(int index) const {
  if (!loaded || index < 0 || index >= codeWords || index >= code[0]) return 0;
  if (index >= 20 && index <= 23 && code[0] < kLongHeader) return 0;
  return code[index];
}

// Errors go into a ring of kErrorRing entries: once it is full, errorNext wraps and the oldest
// text is overwritten. A null text is stored as an empty one.
void CScriptInterpreter::AddError(const char* text) {
  errorFlag = 1;
  char* entry = errorText[errorNext];
  size_t n = text ? strnlen(text, kTextSize - 1) : 0;
  // A text that fills the entry may have been cut inside a two-byte character. The walk starts at
  // the front because in Shift-JIS a second byte can look like a first one.
  if (n == static_cast<size_t>(kTextSize - 1)) {
    // Cut on a character boundary.
    size_t i = 0;
    while (i < n) {
      const size_t step = SjisIsLead(static_cast<unsigned char>(text[i])) ? 2 : 1;
      if (i + step > n) break;
      i += step;
    }
    n = i;
  }
  if (n) std::memcpy(entry, text, n);
  entry[n] = '\0';
  if (errorCount < kErrorRing - 1) ++errorCount;
  errorNext = (errorNext + 1) % kErrorRing;
}

const char* CScriptInterpreter::LastError() const {
  // Adding kErrorRing - 1 steps back one entry without going negative: when errorNext is 0, the
  // last entry of the ring is used.
  return errorFlag ? errorText[(errorNext + kErrorRing - 1) % kErrorRing] : "";
}

// Sets fatal_ besides recording the text. It does not stop anything by itself, so callers must
// return or test fatal_ afterwards.
void CScriptInterpreter::Violation(const char* what, int position) {
  char text[kTextSize];
  std::snprintf(text, sizeof(text), "script data error: %s at word %d", what, position);
  AddError(text);
  HostDebugOutput(text);
  fatal_ = true;
}

// Returns 0 for a zero length word and -1 after a violation, so callers have to treat the two
// apart. A command has at least 3 words: length, type and sub-code.
int CScriptInterpreter::CommandLength(int p) {
  if (p < 0 || p >= codeWords) {
    Violation("position outside the script", p);
    return -1;
  }
  const int len = code[p];
  if (len == 0) return 0;
  if (len < 3 || len > codeWords - p) {
    Violation("bad command length", p);
    return -1;
  }
  return len;
}

// Returns the position after one command, or after a whole block if the command opens one. The
// distance in c[3] runs from the opening to its closing command, so nested blocks are passed in
// one step: an opening at 100 with distance 20 and a closing command of 3 words give 123.
int CScriptInterpreter::SkipCommand(int p) {
  if (p >= codeWords) return codeWords;
  const int len = CommandLength(p);
  if (len < 0) return -1;
  // A zero length is left for the run to meet and report.
  if (len == 0) return p;
  const int* c = code + p;
  if (!IsControl(c, kBlockOpen)) return p + len;
  if (len < 4) {
    Violation("block without distance", p);
    return -1;
  }
  const int64_t close = static_cast<int64_t>(p) + c[3];
  // A distance below len would land inside the opening command itself.
  if (c[3] < len || close >= codeWords) {
    Violation("block distance outside the script", p);
    return -1;
  }
  const int q = static_cast<int>(close);
  const int close_len = CommandLength(q);
  if (close_len < 0) return -1;
  if (close_len == 0 || !IsControl(code + q, kBlockClose)) {
    Violation("block distance does not reach its closing command", p);
    return -1;
  }
  return q + close_len;
}

// The -1 returned on failure can also be a stored word, so callers test fatal_ rather than the
// result alone.
int CScriptInterpreter::TableEntry(int table, int index, const char* what) {
  if (index < 0 || static_cast<int64_t>(table) + index >= codeWords || table < 0) {
    Violation(what, index);
    return -1;
  }
  return code[table + index];
}

// The table entry is itself a word position in the script, where the text begins. The returned
// pointer leads into code, so it lasts only as long as the buffer and its contents.
const char* CScriptInterpreter::TextAt(int table, int index, const char* what) {
  const int at = TableEntry(table, index, what);
  if (fatal_) return nullptr;
  if (at < 0 || at >= codeWords) {
    Violation("text outside the script", at);
    return nullptr;
  }
  const char* text = reinterpret_cast<const char*>(code + at);
  // The terminator must lie within the loaded words, or a reader of the text would run past them.
  if (!std::memchr(text, 0, static_cast<size_t>(codeWords - at) * 4)) {
    Violation("text without its end", at);
    return nullptr;
  }
  return text;
}

const char* CScriptInterpreter::GetString(int index) {
  if (!loaded) return nullptr;
  // fatal_ is put back afterwards, so a bad number asked for through this call records an error
  // without ending a run in progress. GetMessageText does the same.
  const bool was = fatal_;
  const char* text = TextAt(stringTable, index, "string number outside the table");
  fatal_ = was;
  return text;
}

const char* CScriptInterpreter::GetMessageText(int index) {
  if (!loaded) return nullptr;
  const bool was = fatal_;
  const char* text = TextAt(messageTable, index, "message number outside the table");
  fatal_ = was;
  return text;
}

int CScriptInterpreter::Target(int position, const char* what) {
  // A target equal to codeWords is allowed; Run then finds the end of the script and returns
  // kResultEnd.
  if (position < 0 || position > codeWords) {
    Violation(what, position);
    return -1;
  }
  return position;
}

// A start of -1 goes on from pc. Each turn of the loop checks the command's length before anything
// reads its words, then lets the handler move pc; any result other than kGoOn is returned to the
// game.
int CScriptInterpreter::Run(int start) {
  fatal_ = false;
  // Steps are counted per call, so the limit applies to one run between stops and not to the
  // script as a whole.
  steps_ = 0;
  if (!loaded) return kResultError;
  if (start != -1) {
    if (start >= codeWords) return kResultEnd;
    if (start < 0) {
      Violation("start position", start);
      return kResultEnd;
    }
    pc = start;
  }
  for (;;) {
    if (pc >= codeWords) return kResultEnd;
    if (pc < 0) {
      Violation("position outside the script", pc);
      return kResultEnd;
    }
    const int* c = code + pc;
    const int len = c[0];
    if (len == 0) {
      AddError(Jp("これ以上のスクリプトはありません"));
      return kResultEnd;
    }
    if (len < 3 || len > codeWords - pc) {
      Violation("bad command length", pc);
      return kResultEnd;
    }
    // Ends a script that loops without stopping, such as a jump to its own position.
    if (++steps_ > stepLimit_) {
      AddError("too many commands without a stop");
      HostDebugOutput("script: too many commands without a stop");
      return kResultEnd;
    }
    int result = kGoOn;
    switch (U(c[1])) {
      case kTypeControl:
        result = RunControl(c, len);
        break;
      case kTypeUserCommand: {
        // Four leading words, the argument expressions, then one closing word: hence at least 5
        // words, and a limit of pc + len - 1 for the arguments.
        const int count = len >= 5 ? c[3] : -1;
        if (count < 0) {
          Violation("bad user command", pc);
          return kResultEnd;
        }
        // A larger count is cut to the size of arguments_; the arguments beyond it are not
        // evaluated.
        const int n = count < kStackSize ? count : kStackSize;
        if (!EvaluateArguments(pc + 4, pc + len - 1, n)) return kResultEnd;
        returnPosition[kUserCommandEntry] = c[len - 1];
        // The command number is copied and pc moved before the callback, because a callback that
        // loads a script can replace the buffer c points into and set pc itself.
        const int command = c[2];
        pc += len;
        callback->CallUserCommand(command, n, arguments_);
        return kResultUserCommand;
      }
      case kTypeSpecialVar: {
        const int count = len >= 4 ? c[3] : -1;
        if (count < 0) {
          Violation("bad special-variable command", pc);
          return kResultEnd;
        }
        const int n = count < kStackSize ? count : kStackSize;
        if (!EvaluateArguments(pc + 4, pc + len, n)) return kResultEnd;
        const int command = c[2];
        pc += len;
        callback->SetSpecialVar(command, n, arguments_);
        break;
      }
      case kTypeExpression:
        // The value is dropped; the expression matters for the assignments it makes. Errors that
        // do not set fatal_ are recorded and the command is passed over.
        Evaluate(pc + 3, pc + len, nullptr);
        if (fatal_) return kResultEnd;
        pc += len;
        break;
      case kTypeMessage:
        result = RunMessageKind(c, len);
        break;
      case kTypeSystem:
        RunSystem(c, len);
        // System commands do not stop the run unless they failed a data check.
        if (fatal_) return kResultEnd;
        break;
      default:
        pc += len;
        break;
    }
    if (result != kGoOn) return result;
  }
}

int CScriptInterpreter::RunControl(const int* c, int len) {
  const uint32_t sub = U(c[2]);
  switch (sub) {
    case kIf: {
      // Zero and negative values both count as false. A true condition simply moves to the next
      // command, which is the body.
      if (Evaluate(pc + 3, pc + len, nullptr) > 0) {
        if (fatal_) return kResultEnd;
        pc += len;
        return kGoOn;
      }
      if (fatal_) return kResultEnd;
      // Skip the body; an else enters its body, an else-if tests again.
      int p = pc + len;
      for (;;) {
        // p is the start of a body that is not taken and q the command behind it. For an if,
        // else-if, else chain with both conditions false, the first pass skips the if body and
        // tests the else-if, and the second skips that body and enters the else.
        const int q = SkipCommand(p);
        if (q < 0) return kResultEnd;
        if (q >= codeWords) {
          pc = q;
          return kGoOn;
        }
        const int q_len = CommandLength(q);
        if (q_len < 0) return kResultEnd;
        const int* d = code + q;
        if (q_len > 0 && IsControl(d, kElse)) {
          pc = q + q_len;
          return kGoOn;
        }
        if (q_len > 0 && IsControl(d, kElseIf)) {
          const int v = Evaluate(q + 3, q + q_len, nullptr);
          if (fatal_) return kResultEnd;
          if (v > 0) {
            pc = q + q_len;
            return kGoOn;
          }
          p = q + q_len;
          continue;
        }
        // Neither an else nor an else-if follows, so the chain is over and the run goes on here. A
        // zero length also comes here, for Run to report.
        pc = q;
        return kGoOn;
      }
    }
    case kElseIf:
    case kElse:
    case kCase: {
      // The run comes upon an else or else-if after the branch before it has been executed, so the
      // body that follows is skipped.
      const int q = SkipCommand(pc + len);
      if (q < 0) return kResultEnd;
      pc = q;
      return kGoOn;
    }
    case kLoopTest: {
      const int v = Evaluate(pc + 3, pc + len, nullptr);
      if (fatal_) return kResultEnd;
      if (v > 0) {
        pc += len;
        return kGoOn;
      }
      const int q = SkipCommand(pc + len);
      if (q < 0) return kResultEnd;
      pc = q;
      return kGoOn;
    }
    case kJump: {
      const int t = len >= 4 ? Target(c[3], "jump target outside the script") : -1;
      if (len < 4) Violation("jump without target", pc);
      if (t < 0) return kResultEnd;
      pc = t;
      return kGoOn;
    }
    case kGosub: {
      if (len < 5) {
        Violation("gosub without label", pc);
        return kResultEnd;
      }
      const int label = c[3];
      if (label < 0 || label >= labelCount_) {
        Violation("label number outside the table", pc);
        return kResultEnd;
      }
      // CheckHeader has made sure the label table lies inside the script, but not the positions
      // stored in it, so each target is checked when used.
      const int t = Target(code[labelTable_ + label], "label outside the script");
      if (t < 0) return kResultEnd;
      if (gosubDepth < 0 || gosubDepth >= kGosubLimit) {
        Violation("gosub depth", gosubDepth);
        return kResultEnd;
      }
      returnPosition[gosubDepth] = pc + len;
      returnPoint[gosubDepth] = c[4];
      // The last entry is never kept as a level: when the depth would reach kGosubLimit it is put
      // back, and pc stays on the gosub.
      if (++gosubDepth >= kGosubLimit) {
        --gosubDepth;
        AddError(Jp("サブルーチンコールが250段を超えました"));
        return kResultError;
      }
      pc = t;
      return kGoOn;
    }
    case kReturn: {
      if (gosubDepth == 0) {
        AddError(Jp("return without subエラー"));
        return kResultError;
      }
      if (gosubDepth < 0 || gosubDepth >= kGosubLimit) {
        Violation("gosub depth", gosubDepth);
        return kResultEnd;
      }
      const int t = Target(returnPosition[gosubDepth - 1], "return position outside the script");
      if (t < 0) return kResultEnd;
      // The level is given up only after its return position has passed the check.
      --gosubDepth;
      pc = t;
      return kGoOn;
    }
    case kToControl:
    case kEndLevel:
      // pc is not moved, unlike for the stops below: Run(-1) would meet this same command again
      // unless the game sets another position.
      return static_cast<int>(sub);
    case kCall:
    case kCall16:
    case kReplace: {
      // A replacing call has no return number in c[4], so it needs one word less.
      if (len < (sub == kReplace ? 4 : 5)) {
        Violation("script call without its words", pc);
        return kResultEnd;
      }
      const char* name = TextAt(stringTable, c[3], "string number outside the table");
      if (!name) return kResultEnd;
      if (sub != kReplace) returnPosition[kCallNumberEntry] = c[4];
      // Move on first: a replacing call loads another script into this
      // interpreter and sets its pc, which must stay as the game set it.
      pc += len;
      callback->Function(static_cast<int>(sub), 0, reinterpret_cast<int*>(const_cast<char*>(name)), 0);
      return static_cast<int>(sub);
    }
    case kStoryEnd:
    case kSceneEnd:
    case kStop0E:
    case kStop13:
      // Moving past the command lets Run(-1) go on with the one after it.
      pc += len;
      return static_cast<int>(sub);
    default:
      // Switch, block brackets and anything unknown.
      pc += len;
      return kGoOn;
  }
}

int CScriptInterpreter::RunMessageKind(const int* c, int len) {
  const uint32_t sub = U(c[2]);
  switch (sub) {
    case kMessage:
    case kMessageNoWindow:
    case kMessageKeepWindow: {
      if (len < 5) {
        Violation("message without its words", pc);
        return kResultEnd;
      }
      const char* text = TextAt(messageTable, c[3], "message number outside the table");
      if (!text) return kResultEnd;
      const int number = c[4];
      // The sixth word is optional and counts as 0 when the command ends before it.
      const int extra = len >= 6 ? c[5] : 0;
      pc += len;
      callback->Function(static_cast<int>(sub), number, reinterpret_cast<int*>(const_cast<char*>(text)), extra);
      // The callback is told which of the three kinds it is, but the run's result is kMessage for
      // each of them.
      return static_cast<int>(kMessage);
    }
    case kWait: {
      if (len < 5) {
        Violation("wait without its length", pc);
        return kResultEnd;
      }
      int* arg = code + pc + 4;
      // Read before the callback, which gets a pointer to the script's own word and could change
      // it.
      const int value = *arg;
      pc += len;
      callback->Function(static_cast<int>(kWait), 1, arg, 0);
      // A wait of 0 still reaches the callback but does not stop the run.
      return value != 0 ? static_cast<int>(kWait) : kGoOn;
    }
    case kCapture: {
      const int count = len >= 4 ? c[3] : -1;
      if (count < 0 || count > len - 4) {
        Violation("capture count outside its command", pc);
        return kResultEnd;
      }
      int* args = code + pc + 4;
      pc += len;
      callback->Function(static_cast<int>(kCapture), count, args, 0);
      return static_cast<int>(kCapture);
    }
    case kChoice: {
      // [n][n + k string numbers][optional words][k]; A, B, C are read
      // backwards from the word before k.
      const int64_t n = len >= 5 ? c[3] : -1;
      // With exactly n + 5 words there is room for the string numbers and one closing word, and k
      // is taken as 0 without reading it. Otherwise the last word is k: for 12 words with n = 3
      // and k = 1, the string numbers are c[4] to c[7] and A, B, C are c[10], c[9], c[8].
      const int64_t k = (len == n + 5) ? 0 : c[len - 1];
      const int64_t m = n + k;
      // The list built below takes m + 6 words, so this bound keeps it within kStackSize. The
      // 64-bit sums cannot overflow, whatever the script holds.
      if (n < 0 || k < 0 || m + 5 > len || m > kStackSize - 6) {
        Violation("bad choice", pc);
        return kResultEnd;
      }
      const int a = len > m + 5 ? c[len - 2] : 0;
      const int b = len > m + 5 ? c[len - 3] : 0;
      const int cc = len > m + 6 ? c[len - 4] : 0;
      int* out = arguments_;
      *out++ = static_cast<int>(n);
      *out++ = static_cast<int>(k);
      for (int i = 0; i < m; ++i) *out++ = c[4 + i];
      *out++ = a;
      *out++ = b;
      *out++ = cc;
      *out = 0;
      pc += len;
      callback->Function(static_cast<int>(kChoice), static_cast<int>(m + 4), arguments_, 0);
      return static_cast<int>(kChoice);
    }
    default:
      pc += len;
      return kGoOn;
  }
}

// The layout chosen by the sub-code says which words are checked and how they are passed. After a
// violation the method returns with pc unmoved, and Run sees fatal_; otherwise pc is moved before
// the callback is called.
void CScriptInterpreter::RunSystem(const int* c, int len) {
  const uint32_t sub = U(c[2]);
  const int op = static_cast<int>(sub);
  // Keeps the command's position, since pc has already moved on when the argument pointers are
  // formed.
  const int at = pc;
  auto need = [&](int words) {
    if (len >= words) return true;
    Violation("system command without its words", at);
    return false;
  };
  auto text_arg = [](const char* t) { return reinterpret_cast<int*>(const_cast<char*>(t)); };
  switch (SystemLayoutOf(sub)) {
    case SystemLayout::kSkip:
      pc += len;
      return;
    case SystemLayout::kWords: {
      const int count = len >= 4 ? c[3] : -1;
      if (count < 0 || count > len - 4) {
        Violation("system command count outside its command", at);
        return;
      }
      pc += len;
      // The callback gets a pointer straight into the script, not a copy of the words.
      callback->Function(op, count, code + at + 4, 0);
      return;
    }
    case SystemLayout::kOneWord:
      if (!need(5)) return;
      pc += len;
      callback->Function(op, 1, code + at + 4, 0);
      return;
    case SystemLayout::kNothing:
      pc += len;
      callback->Function(op, 0, nullptr, 0);
      return;
    case SystemLayout::kCountString:
    case SystemLayout::kOneString: {
      if (!need(5)) return;
      const char* text = TextAt(stringTable, c[4], "string number outside the table");
      if (!text) return;
      // kOneString ignores the count in c[3] and passes 1.
      const int count = SystemLayoutOf(sub) == SystemLayout::kOneString ? 1 : c[3];
      pc += len;
      callback->Function(op, count, text_arg(text), 0);
      return;
    }
    case SystemLayout::kMessageText: {
      if (!need(4)) return;
      const char* text = TextAt(messageTable, c[3], "message number outside the table");
      if (!text) return;
      pc += len;
      callback->Function(op, 1, text_arg(text), 0);
      return;
    }
    case SystemLayout::kValue: {
      if (!need(5)) return;
      const int value = c[4];
      pc += len;
      // The value itself travels in the count parameter, with no pointer.
      callback->Function(op, value, nullptr, 0);
      return;
    }
    case SystemLayout::kVoice: {
      const int count = len >= 5 ? c[3] : -1;
      if (count < 0 || count > len - 4) {
        Violation("voice count outside its command", at);
        return;
      }
      const char* name = nullptr;
      // A string number of -1 means no name, and ReceiveParam then gets a null pointer. The same
      // word is also the first of those passed to Function.
      if (c[4] != -1) {
        name = TextAt(stringTable, c[4], "string number outside the table");
        if (!name) return;
      }
      // The word right behind the counted ones, if the command has it: with 8 words and a count of
      // 3 it is c[7]; with 7 words it is 0.
      const int extra = 4 + count < len ? c[4 + count] : 0;
      pc += len;
      // The name is handed over first, so the game already has it when Function is called.
      callback->ReceiveParam(op, 1, name);
      callback->Function(op, count, code + at + 4, extra);
      return;
    }
  }
}

