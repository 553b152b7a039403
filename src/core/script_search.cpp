// Searches used by the game after a choice or a load, and the gosub stack
// of a saved game.
#include <cstdint>

#include "core/script_interpreter.h"
#include "core/script_util.h"
#include "host/host_dialog.h"

using namespace script;

// Starts at pc, which it leaves alone, and walks pairs of a case command and its body. A match
// returns the position just after the case command, where its body starts. Otherwise the result is
// -1 with nothing loaded, 0 when the cases run out, codeWords after a data error, or the position
// of the first command that is not a case.
int CScriptInterpreter::SearchCase(int key) {
  if (!loaded) return -1;
  if (pc >= codeWords) return 0;
  int p = pc;
  int len = CommandLength(p);
  if (len < 0) return codeWords;
  if (len == 0) {
    AddError(Jp("これ以上のスクリプトはありません"));
    return 0;
  }
  if (IsControl(code + p, kBlockOpen)) p += len;
  for (;;) {
    if (p >= codeWords) {
      AddError(Jp("case発見できずB"));
      return 0;
    }
    len = CommandLength(p);
    if (len < 0) return codeWords;
    if (len == 0) {
      AddError(Jp("これ以上のスクリプトはありません"));
      return 0;
    }
    if (!IsControl(code + p, kCase)) {
      AddError(Jp("case以外発見"));
      return p;
    }
    if (len < 4) {
      Violation("case without its key", p);
      return codeWords;
    }
    // Only the low 16 bits of the stored key count, but all of the argument does: a stored
    // 0x00010005 matches 5, while a negative key matches nothing.
    if (static_cast<uint32_t>(code[p + 3] & 0xFFFF) == static_cast<uint32_t>(key)) return p + len;
    p += len;
    if (p >= codeWords) continue;
    const int body = CommandLength(p);
    if (body < 0) return codeWords;
    if (body == 0) {
      AddError(Jp("case発見できずA"));
      return 0;
    }
    // Steps over the whole body, block or single command, so cases nested inside it are not
    // compared.
    p = SkipCommand(p);
    if (p < 0) return codeWords;
  }
}

// Scans from word 0 whatever pc is, and the first match wins. pc moves past the message only on a
// hit; a failed search leaves it as it was.
int CScriptInterpreter::SearchMessage(int number) {
  if (!loaded) return 0;
  for (int p = 0; p < codeWords;) {
    const int len = CommandLength(p);
    if (len <= 0) return 0;
    const int* c = code + p;
    const uint32_t sub = U(c[2]);
    if (U(c[1]) == kTypeMessage && sub >= kMessage && sub <= kMessageKeepWindow && len >= 5 &&
        c[4] == number) {
      pc = p + len;
      return 1;
    }
    p += len;
  }
  return 0;
}

int CScriptInterpreter::SearchSelect(int number) {
  if (!loaded) return 0;
  for (int p = 0; p < codeWords;) {
    const int len = CommandLength(p);
    if (len <= 0) return 0;
    const int* c = code + p;
    if (U(c[1]) == kTypeMessage && U(c[2]) == kChoice && len >= 5) {
      const int64_t n = c[3];
      // A command of exactly n + 5 words has no second count; otherwise its last word is that
      // count. The number follows both groups: n = 3 with length 8 puts it in word 7, and n = 3, k
      // = 2 with length 11 puts it in word 9. The 64-bit sums keep huge counts from wrapping past
      // the check.
      const int64_t k = (len == n + 5) ? 0 : c[len - 1];
      const int64_t m = n + k;
      if (n >= 0 && k >= 0 && m + 4 < len && c[4 + m] == number) {
        pc = p + len;
        return 1;
      }
    }
    p += len;
  }
  return 0;
}

// On entry returnPosition holds indices into the gosub table; each is moved to returnPoint and
// replaced by the position after its gosub. If entry 4 of the table holds 1200 and that gosub is 5
// words long, the result is 1205. A second run would take these positions for indices.
int CScriptInterpreter::RestoreStack() {
  if (!loaded) return 0;
  auto fail = [&]() {
    AddError("saved gosub stack does not fit the script");
    HostDebugOutput("script: saved gosub stack does not fit the script");
    gosubDepth = 0;
    return 0;
  };
  if (gosubDepth < 0 || gosubDepth >= kGosubLimit) return fail();
  const bool was = fatal_;
  for (int r = 0; r < gosubDepth; ++r) {
    const int point = returnPosition[r];
    if (point < 0 || static_cast<int64_t>(gosubTable) + point >= codeWords) return fail();
    const int at = code[gosubTable + point];
    if (at < 0 || at >= codeWords) return fail();
    const int len = CommandLength(at);
    // Probing a saved position must not change whether the run counts as ended, so the flag is put
    // back before the result is judged.
    fatal_ = was;
    if (len < 5 || !IsControl(code + at, kGosub)) return fail();
    returnPoint[r] = point;
    returnPosition[r] = at + len;
  }
  return 1;
}

int CScriptInterpreter::LabelPosition(int label) {
  if (!loaded || label < 0 || label >= labelCount_) return -1;
  const int at = code[labelTable_ + label];
  // A label may equal codeWords, the end of the script, where no command starts.
  return at >= 0 && at <= codeWords ? at : -1;
}

namespace {

bool IsScriptCall(const int* c) { return IsControl(c, kCall) || IsControl(c, kCall16); }
bool IsUserCommand(const int* c) { return U(c[1]) == kTypeUserCommand; }

}  // namespace

int CScriptInterpreter::PositionAfterCall(int call_number) {
  if (!loaded || call_number < 0 || static_cast<int64_t>(scriptCallTable) + call_number >= codeWords) return -1;
  const int at = code[scriptCallTable + call_number];
  if (at < 0 || at >= codeWords) return -1;
  const bool was = fatal_;
  const int len = CommandLength(at);
  fatal_ = was;
  return len >= 5 && IsScriptCall(code + at) ? at + len : -1;
}

int CScriptInterpreter::PositionAfterUserCommand(int number) {
  if (!loaded || number < 0 || static_cast<int64_t>(userCommandTable) + number >= codeWords) return -1;
  const int at = code[userCommandTable + number];
  if (at < 0 || at >= codeWords) return -1;
  const bool was = fatal_;
  const int len = CommandLength(at);
  fatal_ = was;
  return len >= 5 && IsUserCommand(code + at) ? at + len : -1;
}
