// Conversion between the data's Shift-JIS (code page 932) and UTF-8, used only
// at the edges: window titles, fonts, message boxes, file names on disk.
#pragma once

#include <string>
#include <string_view>

// Bytes that do not convert are replaced by '?'.
std::string HostSjisToUtf8(std::string_view sjis);
std::string HostUtf8ToSjis(std::string_view utf8);

// Text an input method or the input list commits, as the game may take it:
// every character that has a Shift-JIS form, in that form; characters
// without one, control characters and broken UTF-8 are dropped.
std::string HostCommittedTextToSjis(std::string_view utf8);

// The Shift-JIS bytes of a UTF-8 literal in our sources, converted once and
// kept for the run: SjisLiteral("警告") gives "\x8c\x78\x8d\x90". Lets the
// system's fixed Japanese texts stay readable in the code.
const char* SjisLiteral(const char* utf8);
