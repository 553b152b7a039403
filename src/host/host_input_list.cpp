/*
 * Turns the text of an input list into events ordered by frame. HostReadInputList loads a file and
 * passes its text to HostParseInputList, which cuts it into lines, has ParseLine append the events
 * of each one, then raises frame 0 to 1 and sorts. ParseLine checks a line completely before its
 * first append, so a rejected line leaves no partial events behind. Errors are collected as text
 * and don't stop the parse.
 */
#include "host/host_input_list.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "host/host_messages.h"
#include "host/sjis.h"

namespace {

bool SameNoCase(std::string_view a, std::string_view b) { return SjisCompareNoCase(a, b) == 0; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A whole-word integer in [lo, hi].
bool ParseInt(std::string_view s, long lo, long hi, int* out) {
  // The view need not end in a null, which strtol requires, so the word is copied; the length cap
  // keeps that copy small.
  if (s.empty() || s.size() > 20) return false;
  const std::string tmp(s);
  char* end = nullptr;
  // strtol reports overflow through errno but doesn't reset it on success, so an old value would
  // reject a good number.
  errno = 0;
  // Only a 0x prefix selects base 16: "0x1B" gives 27, while "010" is ten and not octal. A bare
  // "0x" is read as decimal, stops at the x and fails the end test below.
  const bool hex = tmp.size() > 2 && tmp[0] == '0' && (tmp[1] == 'x' || tmp[1] == 'X');
  const long v = std::strtol(tmp.c_str() + (hex ? 2 : 0), &end, hex ? 16 : 10);
  if (errno != 0 || end != tmp.c_str() + tmp.size() || v < lo || v > hi) return false;
  *out = static_cast<int>(v);
  return true;
}

struct NamedKey {
  const char* name;
  int vk;
};

// HostKeyByName answers one-character names and names starting with a digit before it searches
// here, so such entries would never be found.
constexpr NamedKey kKeys[] = {
    {"return", VK_RETURN},    {"enter", VK_RETURN},     {"space", VK_SPACE},       {"escape", VK_ESCAPE},
    {"esc", VK_ESCAPE},       {"tab", VK_TAB},          {"back", VK_BACK},         {"backspace", VK_BACK},
    {"shift", VK_SHIFT},      {"control", VK_CONTROL},  {"ctrl", VK_CONTROL},      {"alt", VK_MENU},
    {"menu", VK_MENU},        {"up", VK_UP},            {"down", VK_DOWN},         {"left", VK_LEFT},
    {"right", VK_RIGHT},      {"pageup", VK_PRIOR},     {"prior", VK_PRIOR},       {"pagedown", VK_NEXT},
    {"next", VK_NEXT},        {"home", VK_HOME},        {"end", VK_END},           {"insert", VK_INSERT},
    {"delete", VK_DELETE},    {"multiply", VK_MULTIPLY}, {"add", VK_ADD},          {"subtract", VK_SUBTRACT},
    {"decimal", VK_DECIMAL},  {"divide", VK_DIVIDE},
};

int ButtonByName(std::string_view s) {
  if (SameNoCase(s, "left")) return 0;
  if (SameNoCase(s, "right")) return 1;
  if (SameNoCase(s, "middle")) return 2;
  return -1;
}

// The words are views into line, not copies; ParseLine relies on this to find where a word sits in
// the line.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> w;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) w.push_back(line.substr(start, i - start));
  }
  return w;
}

// Reads one line into events; returns an error text, empty when fine.
std::string ParseLine(std::string_view line, std::vector<HostInputEvent>* out) {
  const std::vector<std::string_view> w = Words(line);
  // Words never returns an empty word, so w[0][0] exists.
  if (w.empty() || w[0][0] == '#') return std::string();
  int frame = 0;
  if (!ParseInt(w[0], 0, INT_MAX, &frame)) return "bad frame number";
  if (w.size() < 2) return "no event";
  const std::string_view ev = w[1];
  const size_t argc = w.size() - 2;
  auto add = [&](HostInputEvent::EKind kind, int a, int b) {
    HostInputEvent e;
    e.frame = frame;
    e.kind = kind;
    e.a = a;
    e.b = b;
    out->push_back(e);
  };

  if (SameNoCase(ev, "move")) {
    int x = 0, y = 0;
    if (argc != 2 || !ParseInt(w[2], -32768, 32767, &x) || !ParseInt(w[3], -32768, 32767, &y))
      return "move needs X Y";
    add(HostInputEvent::kMove, x, y);
  } else if (SameNoCase(ev, "down") || SameNoCase(ev, "up") || SameNoCase(ev, "click")) {
    // A missing button gives -1 too and is reported like an unknown one.
    const int button = argc >= 1 ? ButtonByName(w[2]) : -1;
    if (button < 0) return "unknown button (left, right or middle)";
    const bool click = SameNoCase(ev, "click");
    // "30 click left 400 300" has three arguments and yields move, down and up, all with frame 30;
    // the stable sort keeps that order.
    if (click && argc == 3) {
      int x = 0, y = 0;
      if (!ParseInt(w[3], -32768, 32767, &x) || !ParseInt(w[4], -32768, 32767, &y)) return "bad position";
      add(HostInputEvent::kMove, x, y);
    } else if (argc != 1) {
      return "too many arguments";
    }
    if (click || SameNoCase(ev, "down")) add(HostInputEvent::kButtonDown, button, 0);
    if (click || SameNoCase(ev, "up")) add(HostInputEvent::kButtonUp, button, 0);
  } else if (SameNoCase(ev, "wheel")) {
    int steps = 0;
    if (argc != 1 || !ParseInt(w[2], -100, 100, &steps) || steps == 0) return "wheel needs STEPS (-100..100, not 0)";
    // One notch is 120, so 2 steps give 240 and -1 gives -120.
    add(HostInputEvent::kWheel, steps * 120, 0);
  } else if (SameNoCase(ev, "key") || SameNoCase(ev, "keydown") || SameNoCase(ev, "keyup")) {
    const int vk = argc == 1 ? HostKeyByName(w[2]) : 0;
    if (vk == 0) return "unknown key";
    // "key" passes both tests and gives down then up; "keydown" passes only the first and "keyup"
    // only the second.
    if (!SameNoCase(ev, "keyup")) add(HostInputEvent::kKeyDown, vk, 0);
    if (!SameNoCase(ev, "keydown")) add(HostInputEvent::kKeyUp, vk, 0);
  } else if (SameNoCase(ev, "text")) {
    // The rest of the line after the blanks that follow the word.
    size_t pos = static_cast<size_t>(ev.data() - line.data()) + ev.size();
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    // Taken from the raw line rather than from the words, so blanks inside the text and trailing
    // spaces survive; only the carriage returns of CRLF line ends are cut.
    std::string_view rest = line.substr(pos);
    while (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
    if (rest.empty()) return "text needs TEXT";
    HostInputEvent e;
    e.frame = frame;
    e.kind = HostInputEvent::kText;
    e.text = std::string(rest);
    out->push_back(e);
  } else if (SameNoCase(ev, "close")) {
    if (argc != 0) return "too many arguments";
    add(HostInputEvent::kClose, 0, 0);
  } else if (SameNoCase(ev, "activate") || SameNoCase(ev, "deactivate")) {
    if (argc != 0) return "too many arguments";
    add(HostInputEvent::kActivate, SameNoCase(ev, "activate") ? 1 : 0, 0);
  } else {
    return "unknown event \"" + std::string(ev) + "\"";
  }
  return std::string();
}

}  // namespace

int HostKeyByName(std::string_view name) {
  if (name.empty()) return 0;
  if (name.size() == 1) {
    const char c = name[0];
    // A single digit is the key's character code: "5" gives 0x35, whereas "13" goes through
    // ParseInt below and gives 13, VK_RETURN.
    if (c >= '0' && c <= '9') return c;
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 'A' && c <= 'Z') return c;
    return 0;
  }
  int vk = 0;
  if (name[0] >= '0' && name[0] <= '9') return ParseInt(name, 1, 255, &vk) ? vk : 0;
  for (const NamedKey& k : kKeys)
    if (SameNoCase(name, k.name)) return k.vk;
  // A lone "f" was answered above as a letter, so name[1] exists. The test for '0' rejects "F01"
  // and also hexadecimal forms such as "F0x10". F24 gives 0x70 + 24 - 1 = 0x87.
  if ((name[0] == 'f' || name[0] == 'F') && ParseInt(name.substr(1), 1, 24, &vk) && name[1] != '0')
    return VK_F1 + vk - 1;
  if (name.size() == 7 && SameNoCase(name.substr(0, 6), "numpad") && name[6] >= '0' && name[6] <= '9')
    return VK_NUMPAD0 + (name[6] - '0');
  return 0;
}

std::vector<HostInputEvent> HostParseInputList(std::string_view text, std::vector<std::string>* errors) {
  std::vector<HostInputEvent> events;
  size_t pos = 0;
  int number = 0;
  // The <= lets the piece after the last newline be read even when it is empty; pos then becomes
  // size + 1 and ends the loop. Skipped lines count too, so reported numbers match the file.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    ++number;
    const std::string err = ParseLine(text.substr(pos, end - pos), &events);
    if (!err.empty() && errors) errors->push_back("line " + std::to_string(number) + ": " + err);
    pos = end + 1;
  }
  // This must come before the sort: frames 0 and 1 are then equal and keep their order in the
  // list.
  for (HostInputEvent& e : events)
    if (e.frame < 1) e.frame = 1;
  std::stable_sort(events.begin(), events.end(),
                   [](const HostInputEvent& x, const HostInputEvent& y) { return x.frame < y.frame; });
  return events;
}

// On failure events is left untouched; on success its old content is replaced, while errors is
// only appended to.
bool HostReadInputList(const char* path, std::vector<HostInputEvent>* events, std::vector<std::string>* errors) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) return false;
  *events = HostParseInputList(text, errors);
  return true;
}
