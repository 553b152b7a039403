// Runs one compiled script "spt\%s.spt": a list of commands
// [length][type][subtype][arguments...] of 32-bit words, read and unscrambled
// into a word buffer. The interpreter does control flow and expressions; it
// hands everything else to its CScriptCallBack and returns to its caller
// with a result code when the game has to act before the script goes on.
//
// Script data are never trusted: positions, lengths, table indices, jump
// targets, texts and expression counts are checked before use. A violation
// is recorded in the error ring and ends the run with 10 (pc left at the
// offending command); nothing is read outside the loaded words.
#pragma once

#include <cstdint>

#include "core/script_call_back.h"

class CScriptInterpreter {
 public:
  static constexpr int kDefaultWords = 0x40000;
  static constexpr int kGosubLimit = 250;  // depth 0..249
  static constexpr int kStackSize = 256;
  static constexpr int kErrorRing = 16;
  static constexpr int kTextSize = 256;
  static constexpr int kCallNumberEntry = 253;
  static constexpr int kUserCommandEntry = 254;
  // Commands one Run may execute before it gives up on a script that never
  // hands anything to the game (a jump to itself, say).
  static constexpr int64_t kDefaultStepLimit = int64_t{1} << 24;

  // words: code buffer size in words; -1 gives kDefaultWords.
  CScriptInterpreter(CScriptCallBack* callback, int words = -1);
  ~CScriptInterpreter();
  CScriptInterpreter(const CScriptInterpreter&) = delete;
  CScriptInterpreter& operator=(const CScriptInterpreter&) = delete;

  // Loads a data path such as "spt\sys.spt". 1 on success or when that name
  // (in any letter case) is loaded already, which only restarts it; 0 on
  // failure, which leaves nothing loaded and no name kept.
  int LoadScript(const char* name);
  // Runs from start (or from pc for -1) until a command needs the game.
  int Run(int start);
  // The value of the expression at position; its length in words through
  // length when given.
  int CalcExpression(int position, int* length);
  int GetValue(int operand);
  static int GetVarNumber(int operand);
  int SearchCase(int key);
  int SearchMessage(int number);
  int SearchSelect(int number);
  int RestoreStack();
  void AddError(const char* text);

  // String i and the text of message i of the loaded script, or null when
  // the index or the text is not inside the script.
  const char* GetString(int index);
  const char* GetMessageText(int index);
  // Places a loaded game finds again through the tables, checked: the
  // position of label i; the position after the script call with call
  // number c (table of header word 23) and after the user command with
  // number u (table of header word 22). -1 when the table does not lead to
  // such a command inside the script.
  int LabelPosition(int label);
  int PositionAfterCall(int call_number);
  int PositionAfterUserCommand(int number);
  // Header word i (0 when the file or the header has no such word).
  int HeaderWord(int index) const;
  int CallNumber() const { return returnPosition[kCallNumberEntry]; }
  int UserCommandNumber() const { return returnPosition[kUserCommandEntry]; }
  // The most recent entry of the error ring ("" when there is none).
  const char* LastError() const;
  int64_t StepsTaken() const { return steps_; }
  void SetStepLimit(int64_t limit) { stepLimit_ = limit > 0 ? limit : 1; }

  // The state, in the order the game's records know it. Owners may set pc,
  // gosubDepth and the two stacks (labels, case positions, resumption, saves);
  // everything is checked again when it is used. The rest is read-only.
  int gosubDepth = 0;
  int returnPosition[kStackSize] = {};  // 0..249 positions; 253, 254 numbers
  int returnPoint[kStackSize] = {};
  CScriptCallBack* callback = nullptr;
  char scriptName[kTextSize] = {};
  int* code = nullptr;
  int codeWords = 0;
  int pc = 0;
  int messageTable = 0;
  int stringTable = 0;
  int headerWord4 = 0;
  int headerWord6 = 0;
  int constantTable = 0;
  int loaded = 0;
  int errorFlag = 0;
  char errorText[kErrorRing][kTextSize] = {};
  int errorCount = 0;
  int errorNext = 0;
  int capacity = 0;
  int operandStack[kStackSize] = {};
  int temporaries[kStackSize] = {};
  char notFoundText[kTextSize] = {};
  int sceneLabelBase = 0;
  int gosubTable = 0;
  int headerWord21 = 0;
  int userCommandTable = 0;
  int scriptCallTable = 0;

 private:
  bool CheckHeader();
  void Unload();
  // Records a data error and marks the run as ended.
  void Violation(const char* what, int position);
  // Length of the command at p, or 0 after recording why it cannot be one.
  int CommandLength(int p);
  // The position after the command or block at p (p itself at the end);
  // -1 after an error.
  int SkipCommand(int p);
  int Evaluate(int position, int limit, int* length);
  int EvaluatePostfix(int position, int limit);
  int Operate(uint32_t op, int* sp);
  void PushResult(int slot, int32_t value);
  const char* TextAt(int table, int index, const char* what);
  int TableEntry(int table, int index, const char* what);
  int Target(int position, const char* what);
  int EvaluateArguments(int position, int limit, int count);
  int RunControl(const int* c, int len);
  int RunMessageKind(const int* c, int len);
  void RunSystem(const int* c, int len);

  bool fatal_ = false;
  int labelCount_ = 0;
  int labelTable_ = 0;
  int64_t steps_ = 0;
  int64_t stepLimit_ = kDefaultStepLimit;
  int arguments_[kStackSize] = {};
};
