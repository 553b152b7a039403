// Builds compiled script files "spt\%s.spt" word by word: a 32-word header,
// the code, then one skipped data command that holds every table and text.
// The script compiler sits on top of it; tests and benchmarks use it
// directly to lay out exactly the words they need.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ScriptAssembler {
 public:
  static constexpr int kHeaderWords = 32;

  ScriptAssembler();

  // Position of the next command (words from the start of the file).
  int Here() const { return static_cast<int>(code_.size()); }

  // Table entries. Texts are Shift-JIS bytes without their NUL.
  int String(const std::string& sjis);   // equal texts share one number
  int Message(const std::string& sjis);  // a new entry every time
  int Constant(int32_t value);           // equal values share one entry
  int ConstantCount() const { return static_cast<int>(constants_.size()); }
  int MessageCount() const { return static_cast<int>(messages_.size()); }

  // Labels: an id now, a number and a position when the file is finished.
  // Ordinary labels are numbered first, scene entry labels after them (header
  // word 10 is the number of the first one).
  int NewLabel();
  int NewSceneLabel();
  void Bind(int label);  // at Here()
  bool IsBound(int label) const { return label_pos_[label] >= 0; }
  int LabelCount() const { return static_cast<int>(label_pos_.size()); }

  // Any command: [length][type][subtype][words...]. Returns its position.
  int Command(uint32_t type, uint32_t subtype, const std::vector<int32_t>& words);
  // Words laid down exactly as given (for damaged scripts in tests).
  void Raw(const std::vector<int32_t>& words);
  void Patch(int position, int32_t value) { code_[position] = static_cast<uint32_t>(value); }
  int32_t Word(int position) const { return static_cast<int32_t>(code_[position]); }

  // Control commands with numbers or positions the finished file fills in.
  int Jump(int label);                 // 0x55560020 to a label's position
  int JumpTo(int position);            // 0x55560020 to a known position
  int Gosub(int label);                // with the next return-point number
  int OpenBlock();                     // 0xA000007B; returns its position
  void CloseBlock(int open_position);  // 0xA000007D, and the distance
  int ScriptCall(uint32_t subtype, const std::string& name_sjis);  // 0A, 16 (numbered) or 15
  // A user command: [count][argument words...][user-command number].
  int UserCommand(uint32_t command, int count, const std::vector<int32_t>& argument_words);

  // The finished file (plain words; ScriptFileBytes scrambles them).
  // Fails (with a text) when a label was used but never bound.
  bool Finish(std::vector<uint32_t>* words, std::string* error) const;

 private:
  struct Fixup {
    int at;
    int label;
    bool number;  // the label's number, else its position
  };

  std::vector<uint32_t> code_;
  std::vector<std::string> strings_;
  std::map<std::string, int> string_index_;
  std::vector<std::string> messages_;
  std::vector<int32_t> constants_;
  std::map<int32_t, int> constant_index_;
  std::vector<int> label_pos_;
  std::vector<bool> label_scene_;
  std::vector<Fixup> fixups_;
  std::vector<int> gosubs_;         // position per return-point number
  std::vector<int> user_commands_;  // position per user-command number
  std::vector<int> script_calls_;   // position per call number
};

// Scrambles the words as the engine expects them and gives the file bytes.
std::vector<uint8_t> ScriptFileBytes(const std::vector<uint32_t>& words);
bool WriteScriptFile(const std::string& path, const std::vector<uint32_t>& words);
