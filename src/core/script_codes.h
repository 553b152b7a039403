// Words of a compiled script: command types, the subtypes the interpreter
// acts on, operand forms and the result codes of a run. Shared by the
// interpreter, the game object and the script writer.
#pragma once

#include <cstdint>

namespace script {

// Command types (word 1 of a command).
constexpr uint32_t kTypeHeader = 0x66660001u;
constexpr uint32_t kTypeControl = 0x66660002u;
constexpr uint32_t kTypeUserCommand = 0x66660003u;
constexpr uint32_t kTypeSpecialVar = 0x66660004u;
constexpr uint32_t kTypeExpression = 0x66660005u;
constexpr uint32_t kTypeMessage = 0x66660006u;
constexpr uint32_t kTypeSystem = 0x66660007u;

// Control subtypes.
constexpr uint32_t kSwitch = 0x55560001u;
constexpr uint32_t kIf = 0x55560002u;
constexpr uint32_t kElseIf = 0x55560003u;
constexpr uint32_t kElse = 0x55560004u;
constexpr uint32_t kToControl = 0x55560005u;
constexpr uint32_t kEndLevel = 0x55560006u;
constexpr uint32_t kReturn = 0x55560007u;
constexpr uint32_t kCase = 0x55560008u;
constexpr uint32_t kGosub = 0x55560009u;
constexpr uint32_t kCall = 0x5556000Au;
constexpr uint32_t kStoryEnd = 0x5556000Bu;
constexpr uint32_t kSceneEnd = 0x5556000Cu;
constexpr uint32_t kStop0E = 0x5556000Eu;
constexpr uint32_t kLoopTest = 0x55560011u;
constexpr uint32_t kStop13 = 0x55560013u;
constexpr uint32_t kReplace = 0x55560015u;
constexpr uint32_t kCall16 = 0x55560016u;
constexpr uint32_t kJump = 0x55560020u;
constexpr uint32_t kBlockOpen = 0xA000007Bu;
constexpr uint32_t kBlockClose = 0xA000007Du;

// Message-kind subtypes.
constexpr uint32_t kMessage = 0x22220001u;
constexpr uint32_t kMessageNoWindow = 0x22220002u;
constexpr uint32_t kMessageKeepWindow = 0x22220003u;
constexpr uint32_t kWait = 0x22220004u;
constexpr uint32_t kCapture = 0x22220005u;
constexpr uint32_t kChoice = 0x22220006u;

// System subtypes with a layout of their own (the others are listed in the
// interpreter's table).
constexpr uint32_t kVoice = 0x33330008u;
constexpr uint32_t kDebugText = 0x33330042u;

// Result codes of a run besides the subtypes above.
constexpr int kResultError = -1;
constexpr int kResultEnd = 10;
constexpr int kResultUserCommand = 0x11110001;

// Operand words.
constexpr uint32_t kVariable = 0x80000000u;       // | n (n < 0x8000)
constexpr uint32_t kSmallNumber = 0x80008000u;    // | n (0..0x7FFF)
constexpr uint32_t kNumber = 0x90000000u;         // | v (signed 16 bits)
constexpr uint32_t kConstant = 0x91000000u;       // | i
constexpr uint32_t kTemporary = 0x92000000u;      // | t (low 8 bits)
constexpr uint32_t kPostfix = 0xA0000000u;        // then [count][count words]
// Operator groups: | an ASCII character.
constexpr uint32_t kOperator0 = 0xA0000000u;
constexpr uint32_t kOperator2 = 0xA2000000u;
constexpr uint32_t kOperator3 = 0xA3000000u;
constexpr uint32_t kOperator4 = 0xA4000000u;
constexpr uint32_t kOperator5 = 0xA5000000u;

// Header words.
constexpr int kHeaderMessageTable = 5;
constexpr int kHeaderStringTable = 7;
constexpr int kHeaderLabelCount = 8;
constexpr int kHeaderLabelTable = 9;
constexpr int kHeaderSceneLabel = 10;
constexpr int kHeaderConstantTable = 18;
constexpr int kHeaderGosubTable = 20;
constexpr int kHeaderUserCommandTable = 22;
constexpr int kHeaderScriptCallTable = 23;
// A header shorter than this has no words 20-23.
constexpr int kLongHeader = 32;

// How a system command hands its words to the game.
enum class SystemLayout {
  kSkip,         // not a known command: skipped
  kWords,        // (subtype, word 3, pointer to word 4)
  kOneWord,      // (subtype, 1, pointer to word 4)
  kNothing,      // (subtype, 0, null)
  kCountString,  // (subtype, word 3, string of word 4)
  kOneString,    // (subtype, 1, string of word 4)
  kMessageText,  // (subtype, 1, text of message word 3)
  kValue,        // (subtype, word 4, null): the value travels in the count
  kVoice,        // name of word 4 first, then (subtype, word 3, pointer to word 4, word after)
};

inline SystemLayout SystemLayoutOf(uint32_t s) {
  switch (s) {
    case 0x33330007: case 0x33330009: case 0x33330013: case 0x33330016: case 0x33330018:
    case 0x3333001B: case 0x3333001C:
      return SystemLayout::kWords;
    case 0x33330014: case 0x33330019: case 0x3333001A: case 0x33330028:
      return SystemLayout::kOneWord;
    case 0x33330011: case 0x33330012: case 0x33330017: case 0x33330029:
      return SystemLayout::kNothing;
    case 0x33330015: case 0x3333001F:
      return SystemLayout::kCountString;
    case 0x33330050: case 0x33330051:
      return SystemLayout::kOneString;
    case kDebugText:
      return SystemLayout::kMessageText;
    case 0x3333001E:
      return SystemLayout::kValue;
    case kVoice:
      return SystemLayout::kVoice;
    default:
      break;
  }
  if ((s >= 0x33330061 && s <= 0x3333006A) || (s >= 0x3333006C && s <= 0x3333006F)) return SystemLayout::kWords;
  if (s >= 0x33330052 && s <= 0x33330060) return SystemLayout::kValue;
  return SystemLayout::kSkip;
}

}  // namespace script
