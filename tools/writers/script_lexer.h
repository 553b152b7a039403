// Tokens of the script source language (see tools/README.md). Sources are
// UTF-8; a Shift-JIS source is converted to UTF-8 before it is read. Text in
// strings becomes Shift-JIS, as the engine shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class ScriptTokenKind { kEnd, kNewline, kName, kNumber, kString, kPunct };

struct ScriptToken {
  ScriptTokenKind kind = ScriptTokenKind::kEnd;
  std::string text;     // name or punctuation as written (UTF-8)
  int64_t number = 0;   // kNumber
  std::string sjis;     // kString: the bytes for the script
  int line = 0;
  bool space_before = false;
};

// Splits a UTF-8 source into tokens; false with "LINE: message" texts in
// errors when it cannot.
bool LexScript(const std::string& utf8, std::vector<ScriptToken>* tokens, std::vector<std::string>* errors);

// UTF-8 to Shift-JIS that refuses characters Shift-JIS does not have: false,
// and the first such character in bad.
bool ScriptToSjis(const std::string& utf8, std::string* sjis, std::string* bad);
// True when the bytes are well-formed UTF-8; line of the first fault else.
bool ScriptIsUtf8(const std::string& bytes, int* bad_line);
// True when the bytes are well-formed Shift-JIS (single bytes 00-7F and
// A1-DF, lead 81-9F or E0-FC before a trail 40-7E or 80-FC); line of the
// first fault else.
bool ScriptIsSjis(const std::string& bytes, int* bad_line);
