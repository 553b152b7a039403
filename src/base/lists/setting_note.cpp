/*
 * Converts settings words to int and reports values that are malformed or not used as given.
 * SettingAtoi and the key lookup in NoteSetting lead to Note, which builds the line from the
 * list's source position, the key and the value. HoldSetting clamps first and passes through
 * NoteSettingUsed when that changed the value.
 */
#include "base/lists/setting_note.h"

#include <algorithm>
#include <cstdint>

#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"
#include "host/host_dialog.h"

namespace {

void Note(const CNameList* list, int key_index, const std::string& what) {
  // A value is the entry after its key, so the note is tied to key_index + 1; a value already
  // noted ends here.
  if (!list || !list->FirstNote(key_index + 1)) return;
  int line = 0;
  const char* path = list->SourceOf(key_index + 1, &line);
  const char* key = list->GetName(key_index);
  const char* value = list->GetName(key_index + 1);
  std::string text = path && *path ? std::string(path) : std::string("a settings list");
  if (line > 0) text += ":" + std::to_string(line);
  text += ": " + std::string(key ? key : "") + " \"" + (value ? value : "") + "\" " + what;
  HostProblemLineOnce(text);  // two readers of one list say it once
}

}  // namespace

bool IsSettingNumber(const char* word) {
  if (!word) return false;
  const char* s = word;
  if (*s == '+' || *s == '-') ++s;
  if (*s < '0' || *s > '9') return false;
  int64_t v = 0;
  for (; *s >= '0' && *s <= '9'; ++s) {
    v = v * 10 + (*s - '0');
    // Checked at each digit, so a long word leaves before v can overflow. 2147483648 gets through
    // because -2147483648 is an int; the return below refuses it without the minus.
    if (v > 0x80000000LL) return false;
  }
  if (*s) return false;
  return word[0] == '-' || v <= 0x7FFFFFFFLL;
}

int SettingAtoi(const CNameList* list, int key_index) {
  if (!list) return 0;
  const char* v = list->GetName(key_index + 1);
  const int n = ListAtoi(v);
  if (v && !IsSettingNumber(v)) Note(list, key_index, "is not a number; " + std::to_string(n) + " is used");
  return n;
}

void NoteSetting(const CNameList* list, const char* key, const std::string& what) {
  if (!list || !key) return;
  const int i = list->SearchName(key);
  if (i >= 0) Note(list, i, what);
}

void NoteSettingUsed(const CNameList* list, const char* key, const std::string& used, const char* why) {
  NoteSetting(list, key, std::string(why ? why : "is not used") + "; " + used + " is used");
}

int HoldSetting(const CNameList* list, const char* key, int value, int lo, int hi) {
  const int held = std::clamp(value, lo, hi);
  if (held != value) NoteSettingUsed(list, key, std::to_string(held));
  return held;
}
