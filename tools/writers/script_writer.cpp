/*
 * Builds a compiled script in memory as a list of 32-bit words and turns it into file bytes.
 * Commands are appended to code_ while texts, constants, labels and call positions gather in side
 * tables. Targets that are not known yet stay 0 and are filled in later: blocks by CloseBlock,
 * jumps and gosubs by Finish. Finish then adds one data command with all tables and texts and
 * writes their positions into the header. ScriptFileBytes scrambles the finished words, so it must
 * be the last step.
 */
#include "writers/script_writer.h"

#include <cstring>

#include "core/script_codes.h"
#include "core/script_key.h"
#include "writers/archive_writer.h"

using namespace script;

namespace {

// The number of value in the table, added at its end the first time.
template <class T>
int Intern(const T& value, std::vector<T>* values, std::map<T, int>* index) {
  // The map and the vector must grow together, since the stored number is the value's index in the
  // vector. A repeated value gets its first number back, so numbers already written into code stay
  // good.
  auto it = index->find(value);
  if (it != index->end()) return it->second;
  const int n = static_cast<int>(values->size());
  values->push_back(value);
  index->emplace(value, n);
  return n;
}

}  // namespace

// The header's room is taken at once, so an index into code_ is already the final position in the
// file, and positions can be stored in commands as they are.
ScriptAssembler::ScriptAssembler() : code_(kHeaderWords, 0) {}

int ScriptAssembler::String(const std::string& sjis) { return Intern(sjis, &strings_, &string_index_); }

// Unlike strings, messages are not merged: the same text added twice gets two numbers, so message
// numbers follow the order of the calls.
int ScriptAssembler::Message(const std::string& sjis) {
  messages_.push_back(sjis);
  return static_cast<int>(messages_.size()) - 1;
}

int ScriptAssembler::Constant(int32_t value) { return Intern(value, &constants_, &constant_index_); }

int ScriptAssembler::NewLabel() {
  // A position of -1 marks a label not bound yet. Both label lists grow together and share the
  // label's id as index.
  label_pos_.push_back(-1);
  label_scene_.push_back(false);
  return static_cast<int>(label_pos_.size()) - 1;
}

int ScriptAssembler::NewSceneLabel() {
  const int id = NewLabel();
  label_scene_[id] = true;
  return id;
}

void ScriptAssembler::Bind(int label) { label_pos_[label] = Here(); }

// The length word counts itself, the type and the subtype, so two argument words give 5. The first
// argument lies at the returned position plus 3, which the fixups and block patches rely on.
int ScriptAssembler::Command(uint32_t type, uint32_t subtype, const std::vector<int32_t>& words) {
  const int at = Here();
  code_.push_back(static_cast<uint32_t>(3 + words.size()));
  code_.push_back(type);
  code_.push_back(subtype);
  for (int32_t w : words) code_.push_back(static_cast<uint32_t>(w));
  return at;
}

void ScriptAssembler::Raw(const std::vector<int32_t>& words) {
  for (int32_t w : words) code_.push_back(static_cast<uint32_t>(w));
}

int ScriptAssembler::Jump(int label) {
  const int at = Command(kTypeControl, kJump, {0});
  // The 0 is a placeholder for the label's position, which Finish writes there; this lets a jump
  // go forward to a label that is not bound yet.
  fixups_.push_back({at + 3, label, false});
  return at;
}

int ScriptAssembler::JumpTo(int position) { return Command(kTypeControl, kJump, {position}); }

int ScriptAssembler::Gosub(int label) {
  const int point = static_cast<int>(gosubs_.size());
  const int at = Command(kTypeControl, kGosub, {0, point});
  // A gosub stores the label's number in the label table, where a jump stores the position itself;
  // the true flag picks the number. The second argument is this gosub's own index in gosubs_, so
  // the position must be added there exactly once per call.
  fixups_.push_back({at + 3, label, true});
  gosubs_.push_back(at);
  return at;
}

int ScriptAssembler::OpenBlock() { return Command(kTypeControl, kBlockOpen, {0}); }

void ScriptAssembler::CloseBlock(int open_position) {
  const int at = Command(kTypeControl, kBlockClose, {});
  // The open command gets the distance between the starts of the two commands: opened at 40 and
  // closed at 52, word 43 becomes 12.
  Patch(open_position + 3, at - open_position);
}

int ScriptAssembler::ScriptCall(uint32_t subtype, const std::string& name_sjis) {
  const int name = String(name_sjis);
  // A replacing call carries no call number and gets no entry in the script call table; the other
  // calls store their index there as second argument.
  if (subtype == kReplace) return Command(kTypeControl, subtype, {name});
  const int number = static_cast<int>(script_calls_.size());
  const int at = Command(kTypeControl, subtype, {name, number});
  script_calls_.push_back(at);
  return at;
}

int ScriptAssembler::UserCommand(uint32_t command, int count, const std::vector<int32_t>& argument_words) {
  std::vector<int32_t> words;
  words.reserve(argument_words.size() + 2);
  words.push_back(count);
  words.insert(words.end(), argument_words.begin(), argument_words.end());
  const int number = static_cast<int>(user_commands_.size());
  // The command's index in the user command table goes last, after arguments of varying length.
  // The count comes from the caller and need not equal the number of argument words.
  words.push_back(number);
  const int at = Command(kTypeUserCommand, command, words);
  user_commands_.push_back(at);
  return at;
}

namespace {

// A text laid into words: its bytes, a NUL, zeros up to a word boundary.
void AppendText(std::vector<uint32_t>* out, const std::string& text) {
  // The added word leaves room for the NUL even when the text fills its words: 3 bytes take one
  // word, 4 bytes take two.
  const size_t words = text.size() / 4 + 1;
  const size_t at = out->size();
  out->resize(at + words, 0);
  std::memcpy(out->data() + at, text.data(), text.size());
}

}  // namespace

bool ScriptAssembler::Finish(std::vector<uint32_t>* words, std::string* error) const {
  // Label numbers: ordinary labels first, scene entry labels after them.
  std::vector<int> number(label_pos_.size());
  std::vector<int> position_by_number(label_pos_.size());
  int next = 0;
  // Ids follow creation order, but scene labels need one unbroken run at the end of the table. If
  // only the second of three labels is a scene label, ids 0, 1, 2 get numbers 0, 2, 1 and
  // first_scene is 2.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t id = 0; id < label_pos_.size(); ++id)
      if (label_scene_[id] == (pass == 1)) {
        number[id] = next;
        position_by_number[next] = label_pos_[id];
        ++next;
      }
  int first_scene = 0;
  for (size_t id = 0; id < label_pos_.size(); ++id)
    if (!label_scene_[id]) ++first_scene;

  std::vector<uint32_t> out = code_;
  for (const Fixup& f : fixups_) {
    if (label_pos_[f.label] < 0) {
      if (error) *error = "label used but never defined";
      return false;
    }
    out[f.at] = static_cast<uint32_t>(f.number ? number[f.label] : label_pos_[f.label]);
  }
  // Unused labels must be bound as well, because each one has an entry in the label table and -1
  // is no position. On either failure the caller's words are left untouched.
  for (size_t id = 0; id < label_pos_.size(); ++id)
    if (label_pos_[id] < 0) {
      if (error) *error = "label declared but never defined";
      return false;
    }

  // The data command: skipped by a run, it holds the tables and texts.
  const int data = static_cast<int>(out.size());
  // The length is not known until the last text is in, so it is 0 for now and set below, counted
  // from this word.
  out.push_back(0);
  out.push_back(kTypeHeader);
  out.push_back(0);
  auto table = [&](const std::vector<int>& entries) {
    const int at = static_cast<int>(out.size());
    for (int e : entries) out.push_back(static_cast<uint32_t>(e));
    return at;
  };
  const int labels = table(position_by_number);
  const int gosubs = table(gosubs_);
  const int users = table(user_commands_);
  const int calls = table(script_calls_);
  const int constants = static_cast<int>(out.size());
  for (int32_t c : constants_) out.push_back(static_cast<uint32_t>(c));
  const int message_table = static_cast<int>(out.size());
  // Both tables are reserved before any text is added, so each stays in one piece and the texts
  // follow behind them.
  out.resize(out.size() + messages_.size(), 0);
  const int string_table = static_cast<int>(out.size());
  out.resize(out.size() + strings_.size(), 0);
  for (size_t i = 0; i < messages_.size(); ++i) {
    // The position is taken before the text is appended, so it points at the text's first word,
    // counted from the start of the file.
    out[message_table + i] = static_cast<uint32_t>(out.size());
    AppendText(&out, messages_[i]);
  }
  for (size_t i = 0; i < strings_.size(); ++i) {
    out[string_table + i] = static_cast<uint32_t>(out.size());
    AppendText(&out, strings_[i]);
  }
  out[data] = static_cast<uint32_t>(out.size() - data);

  // Words 4 and 6 carry the message and string counts for a reader of the
  // file; the engine does not use them.
  out[0] = kHeaderWords;
  out[1] = kTypeHeader;
  out[4] = static_cast<uint32_t>(messages_.size());
  out[kHeaderMessageTable] = static_cast<uint32_t>(message_table);
  out[6] = static_cast<uint32_t>(strings_.size());
  out[kHeaderStringTable] = static_cast<uint32_t>(string_table);
  out[kHeaderLabelCount] = static_cast<uint32_t>(label_pos_.size());
  out[kHeaderLabelTable] = static_cast<uint32_t>(labels);
  out[kHeaderSceneLabel] = static_cast<uint32_t>(first_scene);
  out[kHeaderConstantTable] = static_cast<uint32_t>(constants);
  out[kHeaderGosubTable] = static_cast<uint32_t>(gosubs);
  out[21] = static_cast<uint32_t>(gosubs_.size());
  out[kHeaderUserCommandTable] = static_cast<uint32_t>(users);
  out[kHeaderScriptCallTable] = static_cast<uint32_t>(calls);
  *words = std::move(out);
  return true;
}

std::vector<uint8_t> ScriptFileBytes(const std::vector<uint32_t>& words) {
  // Scrambling works in place, so it is done on a copy and the caller's words stay readable. The
  // bytes go out lowest first whatever the host's order: 0x11223344 becomes 44 33 22 11.
  std::vector<uint32_t> scrambled = words;
  ScriptScramble(scrambled.data(), scrambled.size());
  std::vector<uint8_t> bytes(scrambled.size() * 4);
  for (size_t i = 0; i < scrambled.size(); ++i)
    for (int b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<uint8_t>(scrambled[i] >> (8 * b));
  return bytes;
}

bool WriteScriptFile(const std::string& path, const std::vector<uint32_t>& words) {
  return WriteFileBytes(path, ScriptFileBytes(words));
}
