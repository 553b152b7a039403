// The scrambling of compiled script files. Every word w of a file is stored
// as s with w = offset + (key XOR s) (mod 2^32); key and offset start at fixed
// values for every file and advance by fixed steps from word to word. It only
// keeps the texts from being read at a glance: it is obfuscation, nothing
// more. The engine and the script writer share these four values.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kScriptKeyStart = 0x6B8B4567u;
constexpr uint32_t kScriptKeyStep = 0x327B23C6u;
constexpr uint32_t kScriptOffsetStart = 0x643C9869u;
constexpr uint32_t kScriptOffsetStep = 0x66334873u;

// In place, words in file order from the start of the file. The plain loop is
// the reference; ScriptUnscramble gives the same words with SSE2.
void ScriptUnscrambleScalar(uint32_t* words, size_t count);
void ScriptUnscramble(uint32_t* words, size_t count);
// The inverse, for writers of script files.
void ScriptScramble(uint32_t* words, size_t count);
