// Statements of the script language: one file into commands, with its
// labels, blocks and loops.
#include "writers/script_file_compiler.h"

#include "host/host_text.h"
#include "writers/script_names.h"

#include "core/script_codes.h"

using namespace script;

namespace script_compile {

// Compiles the statements of one file by recursive descent, from tokens to commands in the
// assembler a_. Compile runs Statements over the file; Statement picks the command by its first
// token and calls back into Block, Body or Statements for nested code. The cursor c_, the
// assembler, the label table and the stack of open loops are shared by these methods, so commands
// land in the order the methods are called. A CompileError unwinds to the nearest Statements,
// which records it and goes on with the next line. The assembler is finished after the last
// statement, and then just for a file without errors.
const std::set<std::string>& Keywords() {
  static const std::set<std::string> k = {
      "var",   "const",   "command", "function", "scene",  "goto",     "gosub",    "return",
      "if",    "elif",    "else",    "while",    "break",  "continue", "switch",   "case",
      "choice", "msg",    "wait",    "capture",  "call",   "call2",    "replace",  "end",
      "reset", "storyend", "sceneend", "ctrl",   "sys",    "cmd",      "raw",      "word"};
  return k;
}

std::string ToSjis(const std::string& utf8, int line) {
  std::string out, bad;
  if (!ScriptToSjis(utf8, &out, &bad)) throw CompileError{line, "the character '" + bad + "' has no Shift-JIS form"};
  return out;
}

// The minus is a token of its own and may stand apart from the number. The result stays 64 bits
// wide, so that callers can check the range with Word32.
int64_t SignedNumber(Cursor& c, const char* what) {
  bool negative = false;
  if (c.Punct("-")) {
    c.Next();
    negative = true;
  }
  if (c.Peek().kind != Kind::kNumber) throw CompileError{c.Peek().line, std::string("expected ") + what + c.Found()};
  const int64_t v = c.Next().number;
  return negative ? -v : v;
}

// The second word of a command or function pair.
bool IsDeclarationStart(const Cursor& c) {
  return c.Name("var") || c.Name("const") || c.Name("command") || c.Name("function");
}

// Postfix words of an expression with the depth of its operand stack.
bool FileCompiler::Compile(std::vector<uint32_t>* words) {
  Statements(false);
  // Labels can be used before their definition, so missing ones are known after the last
  // statement. They are reported in the order of their names, as the map is sorted, with the line
  // of the first use.
  for (const auto& [name, label] : labels_)
    if (label.defined_line == 0) Error(label.used_line, "label '" + name + "' is never defined");
  // The counter runs on after the listing stops: 23 errors give 20 messages and '3 more errors'.
  if (error_count_ > kMaxErrorsPerFile)
    errors_->push_back(src_.path + ": " + std::to_string(error_count_ - kMaxErrorsPerFile) + " more errors");
  // After an error, blocks may be left open and jumps unpatched, so the assembler is not asked to
  // finish.
  if (error_count_) return false;
  std::string why;
  if (!a_.Finish(words, &why)) {
    errors_->push_back(src_.path + ": " + why);
    return false;
  }
  return true;
}

void FileCompiler::Statements(bool in_block) {
  for (;;) {
    c_.SkipNewlines();
    if (c_.AtEnd()) return;  // an open block reports its missing '}'
    // Inside a block the '}' is left for the caller, which closes the block with it. At the top
    // level it must be consumed here, or the loop would meet it again without end.
    if (c_.Punct("}")) {
      if (in_block) return;
      Error(c_.Peek().line, "'}' without its '{'");
      c_.Next();
      continue;
    }
    try {
      Statement();
    } catch (const CompileError& e) {
      Error(e.line, e.text);
      // Skipping stops at the line break, so an error costs the rest of its line, including
      // further commands after a ';'.
      c_.SkipLine();
    }
  }
}

// Looks at the terminator without consuming it: a '}' is still needed by the enclosing block, and
// Statements skips line breaks and ';' itself.
void FileCompiler::EndOfStatement() {
  if (!c_.AtStatementEnd()) throw CompileError{c_.Peek().line, "unexpected '" + c_.Peek().text + "' after the command"};
}

void FileCompiler::Statement() {
  const Tok& t = c_.Peek();
  const int line = t.line;
  if (t.kind == Kind::kPunct && t.text == "{") {
    Block();
    return;
  }
  // No expression starts with '*', so a star touching a name can be taken as a label definition.
  if (t.kind == Kind::kPunct && t.text == "*" && c_.Peek(1).kind == Kind::kName && !c_.Peek(1).space_before) {
    c_.Next();
    LabelDefine(c_.Next(), false);
    EndOfStatement();
    return;
  }
  if (t.kind == Kind::kName) {
    const std::string& k = t.text;
    if (IsDeclarationStart(c_)) {
      c_.SkipLine();  // read before the code
      return;
    }
    if (k == "scene") {
      c_.Next();
      if (c_.Peek().kind != Kind::kName) throw CompileError{line, "expected the scene label's name" + c_.Found()};
      LabelDefine(c_.Next(), true);
      EndOfStatement();
      return;
    }
    if (k == "goto" || k == "gosub") {
      c_.Next();
      if (c_.Peek().kind != Kind::kName) throw CompileError{line, "expected a label name after '" + k + "'" + c_.Found()};
      const int label = LabelUse(c_.Next());
      if (k == "goto")
        a_.Jump(label);
      else
        a_.Gosub(label);
      EndOfStatement();
      return;
    }
    if (k == "if") return If();
    if (k == "while") return While();
    if (k == "choice") return Choice();
    if (k == "elif" || k == "else") throw CompileError{line, "'" + k + "' without its 'if'"};
    if (k == "break" || k == "continue") {
      c_.Next();
      if (loops_.empty()) throw CompileError{line, "'" + k + "' outside a loop"};
      if (k == "continue") {
        // Jumps to the position before the loop test, so the condition is evaluated again.
        a_.JumpTo(loops_.back().head);
      } else {
        // The end of the loop is not known yet. The jump is written with target 0, and its
        // position is kept for While to patch.
        loops_.back().breaks.push_back(a_.JumpTo(0));
      }
      EndOfStatement();
      return;
    }
    if (k == "switch") {
      c_.Next();
      a_.Command(kTypeControl, kSwitch, {});
      if (!c_.Punct("{")) throw CompileError{line, "expected '{' after 'switch'" + c_.Found()};
      Block();
      return;
    }
    if (k == "case") {
      c_.Next();
      const int64_t key = SignedNumber(c_, "the case's number");
      // The key goes through Word32, so it may be written signed or as an unsigned 32-bit number.
      a_.Command(kTypeControl, kCase, {Word32(key, line)});
      Body("case");
      return;
    }
    if (k == "msg") return Message(line);
    if (k == "wait") {
      c_.Next();
      a_.Command(kTypeMessage, kWait, {1, Plain()});
      EndOfStatement();
      return;
    }
    if (k == "capture") {
      c_.Next();
      std::vector<int32_t> w = PlainList();
      // The count is placed in front after the list is read: 'capture 5, 6' gives the words 2, 5,
      // 6.
      w.insert(w.begin(), static_cast<int32_t>(w.size()));
      a_.Command(kTypeMessage, kCapture, w);
      EndOfStatement();
      return;
    }
    if (k == "call" || k == "call2" || k == "replace") {
      c_.Next();
      if (c_.Peek().kind != Kind::kString) throw CompileError{line, "expected the script name in quotes" + c_.Found()};
      const uint32_t sub = k == "call" ? kCall : k == "call2" ? kCall16 : kReplace;
      const Tok& name = c_.Next();
      // The reference is kept in UTF-8 with its line for later lookup, while the assembler
      // receives the Shift-JIS form.
      script_refs_.push_back({HostSjisToUtf8(name.sjis), line});
      a_.ScriptCall(sub, name.sjis);
      EndOfStatement();
      return;
    }
    static const std::map<std::string, uint32_t> kPlainControl = {
        {"return", kReturn}, {"end", kEndLevel}, {"reset", kToControl}, {"storyend", kStoryEnd}, {"sceneend", kSceneEnd}};
    auto pc = kPlainControl.find(k);
    if (pc != kPlainControl.end()) {
      c_.Next();
      a_.Command(kTypeControl, pc->second, {});
      EndOfStatement();
      return;
    }
    if (k == "ctrl") {
      c_.Next();
      const int32_t sub = Word32(SignedNumber(c_, "the control command's number"), line);
      std::vector<int32_t> w;
      // The operands are optional, but a comma must separate them from the control number: 'ctrl
      // 5' has none, 'ctrl 5, 1, 2' has two.
      if (c_.Punct(",")) {
        c_.Next();
        w = PlainList();
      }
      a_.Command(kTypeControl, static_cast<uint32_t>(sub), w);
      EndOfStatement();
      return;
    }
    if (k == "sys") return SystemCommand(line);
    if (k == "cmd") {
      c_.Next();
      std::vector<int32_t> w = PlainList();
      if (w.size() < 2) throw CompileError{line, "'cmd' needs a type and a subtype"};
      // The first two values select the command and the rest are its operands: 'cmd 3, 7, 10' has
      // type 3, subtype 7 and the single operand 10.
      a_.Command(static_cast<uint32_t>(w[0]), static_cast<uint32_t>(w[1]), std::vector<int32_t>(w.begin() + 2, w.end()));
      EndOfStatement();
      return;
    }
    if (k == "raw") {
      c_.Next();
      a_.Raw(PlainList());
      EndOfStatement();
      return;
    }
    // The parenthesis decides. Without it the name falls through to the expression below, where it
    // must be a variable or a constant.
    if ((d_.commands.count(k) || d_.functions.count(k)) && c_.Punct("(", 1)) {
      UserCall(c_.Next());
      EndOfStatement();
      return;
    }
  }
  // What matched no command above is compiled as an expression. This is how assignments such as 'a
  // = 1' or '@5 = 1' become commands.
  const std::vector<int32_t> e = Expression();
  a_.Command(kTypeExpression, 0, e);
  EndOfStatement();
}

// The body of if, elif, else, while, case and a choice's answers: a block,
// or ': command' on the same line.
void FileCompiler::Body(const char* after) {
  if (c_.Punct("{")) {
    Block();
    return;
  }
  if (!c_.Punct(":")) throw CompileError{c_.Peek().line, std::string("expected '{' or ':' after ") + after + c_.Found()};
  c_.Next();
  const Tok& t = c_.Peek();
  if (t.kind == Kind::kNewline || t.kind == Kind::kEnd)
    throw CompileError{t.line, "a ':' body is one command on the same line"};
  if ((t.kind == Kind::kName && (t.text == "scene" || IsDeclarationStart(c_))) || (t.kind == Kind::kPunct && t.text == "*"))
    throw CompileError{t.line, "labels and declarations cannot be a ':' body"};
  // Commands that are more than one command get a block of their own.
  const bool several = t.kind == Kind::kName && (t.text == "if" || t.text == "while" || t.text == "choice" ||
                                                 t.text == "switch" || t.text == "case");
  // 'if a: if b: c' produces a condition, a second condition and a command. The block keeps them
  // together as one body of the outer 'if'.
  if (several) {
    const int open = a_.OpenBlock();
    Statement();
    a_.CloseBlock(open);
  } else {
    Statement();
  }
}

// The line of the '{' is kept, so that a missing '}' is reported where the block began and not at
// the end of the file.
void FileCompiler::Block() {
  const int line = c_.Peek().line;
  c_.Expect("{", "to open a block");
  const int open = a_.OpenBlock();
  Statements(true);
  CloseBrace(line);
  a_.CloseBlock(open);
}

// Called after Statements(true), which returns at a '}' or at the end of the file. At the end,
// each enclosing open block reports its own line in turn.
void FileCompiler::CloseBrace(int line) {
  if (c_.AtEnd()) throw CompileError{line, "this '{' is never closed"};
  c_.Expect("}", "to close the block");
}

void FileCompiler::If() {
  c_.Next();
  a_.Command(kTypeControl, kIf, Expression());
  Body("the condition");
  // Looks past line breaks without consuming them, so 'elif' and 'else' may start a new line. A
  // ';' is not looked past and ends the chain. An inner 'if' runs this loop before the outer one
  // does, so in 'if a: if b: c' an 'else' on the next line belongs to 'if b'.
  for (;;) {
    size_t ahead = 0;
    while (c_.Peek(ahead).kind == Kind::kNewline) ++ahead;
    if (!c_.Name("elif", ahead) && !c_.Name("else", ahead)) return;
    c_.SkipNewlines();
    const bool last = c_.Name("else");
    c_.Next();
    if (last) {
      a_.Command(kTypeControl, kElse, {});
      Body("'else'");
      return;
    }
    a_.Command(kTypeControl, kElseIf, Expression());
    Body("the condition");
  }
}

void FileCompiler::While() {
  c_.Next();
  // Taken before the test is written, because the jump at the end of the body and 'continue' must
  // both run the test again.
  const int head = a_.Here();
  a_.Command(kTypeControl, kLoopTest, Expression());
  loops_.push_back({head, {}});
  // Opened for both forms of the body, since the closing jump makes even a one-command body two
  // commands.
  const int open = a_.OpenBlock();
  if (c_.Punct("{")) {
    const int line = c_.Next().line;
    Statements(true);
    CloseBrace(line);
  } else if (c_.Punct(":")) {
    // One command on the line: rewind into Body's rules by hand.
    c_.Next();
    const Tok& t = c_.Peek();
    if (t.kind == Kind::kNewline || t.kind == Kind::kEnd)
      throw CompileError{t.line, "a ':' body is one command on the same line"};
    Statement();
  } else {
    throw CompileError{c_.Peek().line, "expected '{' or ':' after the condition" + c_.Found()};
  }
  // The jump back is the last command inside the block, so it belongs to what the loop test
  // controls.
  a_.JumpTo(head);
  a_.CloseBlock(open);
  // Here() is read after the block is closed, so 'break' lands on the first command behind the
  // loop. The target word sits 3 words after the position that JumpTo returned.
  for (int at : loops_.back().breaks) a_.Patch(at + 3, a_.Here());
  loops_.pop_back();
}

void FileCompiler::Choice() {
  const int line = c_.Next().line;
  int64_t option[4] = {0, 0, 0, 0};  // timeout (A), default (B), kind (C), id
  bool given[4] = {false, false, false, false};
  static const char* const kOptions[] = {"timeout", "default", "kind", "id"};
  // Options may come in any order, and a repeated one replaces the earlier value. 'given' tells an
  // option written as 0 from one left out.
  for (;;) {
    int which = -1;
    for (int i = 0; i < 4; ++i)
      if (c_.Name(kOptions[i])) which = i;
    if (which < 0) break;
    c_.Next();
    // 'timeout t' with t as variable 12 stores -12. A constant or a number takes the other branch
    // and is stored with its own value.
    if (which == 0 && c_.Peek().kind == Kind::kName && d_.vars.count(c_.Peek().text)) {
      // A variable's number, negated: the time limit is read from it.
      option[0] = -d_.vars.at(c_.Next().text);
    } else {
      option[which] = Plain();
    }
    given[which] = true;
  }
  if (!c_.Punct("{")) throw CompileError{c_.Peek().line, "expected '{' with the choice's answers" + c_.Found()};

  // Find the lead lines and answers first: the choice command comes before
  // the answers' bodies.
  std::vector<std::string> leads, answers;
  {
    // Scans the tokens without moving the cursor, which still stands on the '{', so the first
    // token raises depth to 1. The '}' that brings it back to 0 ends the scan.
    const std::vector<Tok>& t = c_.Tokens();
    int depth = 0;
    bool start = true;
    for (size_t i = c_.Position(); i < t.size(); ++i) {
      const Tok& x = t[i];
      if (x.kind == Kind::kEnd) break;
      if (x.kind == Kind::kPunct && x.text == "{") {
        ++depth;
        start = true;
        continue;
      }
      if (x.kind == Kind::kPunct && x.text == "}") {
        if (--depth == 0) break;
        start = true;
        continue;
      }
      if (x.kind == Kind::kNewline || (x.kind == Kind::kPunct && x.text == ";")) {
        start = true;
        continue;
      }
      // Texts count when they open a statement directly inside the choice's braces. In '"Yes": msg
      // "Hi"' just "Yes" is an answer, and strings in nested blocks have a greater depth.
      if (start && depth == 1) {
        if (x.kind == Kind::kName && x.text == "lead" && i + 1 < t.size() && t[i + 1].kind == Kind::kString) {
          if (!answers.empty()) throw CompileError{x.line, "lead lines come before the answers"};
          leads.push_back(t[i + 1].sjis);
        } else if (x.kind == Kind::kString) {
          answers.push_back(x.sjis);
        }
      }
      start = false;
    }
  }
  if (answers.empty()) throw CompileError{line, "a choice needs at least one answer"};
  if (leads.size() + answers.size() > static_cast<size_t>(kMaxChoiceTexts))
    throw CompileError{line, "a choice holds at most 64 texts"};
  const int n = static_cast<int>(answers.size());
  const int k = static_cast<int>(leads.size());
  std::vector<int32_t> w = {n};
  // The game drops the first byte of a lead line.
  for (const std::string& s : leads) w.push_back(a_.String("@" + s));
  for (const std::string& s : answers) w.push_back(a_.String(s));
  // The four option words are written together or not at all, with the timeout standing in for a
  // missing id. Two answers with 'timeout 300 default 2' and no lead give: 2, both texts, 300, 0,
  // 2, 300, 0. The last word is the number of lead lines.
  if (given[0] || given[1] || given[2] || given[3]) {
    const int64_t id = given[3] ? option[3] : option[0];
    w.push_back(Word32(id, line));
    w.push_back(Word32(option[2], line));
    w.push_back(Word32(option[1], line));
    w.push_back(Word32(option[0], line));
  }
  w.push_back(k);
  a_.Command(kTypeMessage, kChoice, w);

  // Second pass over the same braces, now writing the bodies. It must meet the answers in the
  // order of the first pass, because the case number is the only link between a body and its text.
  c_.Expect("{", "with the choice's answers");
  const int open = a_.OpenBlock();
  int answer = 0;
  for (;;) {
    c_.SkipNewlines();
    if (c_.Punct("}")) break;
    if (c_.AtEnd()) throw CompileError{line, "the choice's '{' is never closed"};
    if (c_.Name("lead")) {
      // Steps over 'lead' and its text, which are already in the choice command.
      c_.Next();
      c_.Next();
      EndOfStatement();
      continue;
    }
    if (c_.Peek().kind != Kind::kString)
      throw CompileError{c_.Peek().line, "a choice block holds lead lines and answers (\"text\" { ... })"};
    c_.Next();
    // Answers count from 1. The cases follow the choice command directly, without a switch command
    // between them.
    a_.Command(kTypeControl, kCase, {++answer});
    Body("the answer");
  }
  c_.Next();
  a_.CloseBlock(open);
}

void FileCompiler::Message(int line) {
  c_.Next();
  uint32_t sub = kMessage;
  if (c_.Name("off")) {
    c_.Next();
    sub = kMessageNoWindow;
  } else if (c_.Name("keep")) {
    c_.Next();
    sub = kMessageKeepWindow;
  }
  if (c_.Peek().kind != Kind::kString) throw CompileError{line, "expected the message text in quotes" + c_.Found()};
  const int index = a_.Message(c_.Next().sjis);
  // The message index is written twice. A number after a comma becomes a third word.
  std::vector<int32_t> w = {index, index};
  if (c_.Punct(",")) {
    c_.Next();
    w.push_back(Plain());
  }
  a_.Command(kTypeMessage, sub, w);
  EndOfStatement();
}

void FileCompiler::UserCall(const Tok& name) {
  c_.Expect("(", "after the name");
  std::vector<int32_t> words;
  int count = 0;
  if (!c_.Punct(")")) {
    for (;;) {
      // The words of the arguments are joined without separators, and count holds arguments, not
      // words: in 'f(1, a + 2)' the first takes one word and the second five with its header, so
      // count is 2 and there are 6 words.
      const std::vector<int32_t> e = Expression();
      words.insert(words.end(), e.begin(), e.end());
      ++count;
      if (!c_.Punct(",")) break;
      c_.Next();
    }
  }
  c_.Expect(")", "after the arguments");
  if (count > 256) throw CompileError{name.line, "at most 256 arguments"};
  auto cmd = d_.commands.find(name.text);
  if (cmd != d_.commands.end()) {
    a_.UserCommand(static_cast<uint32_t>(cmd->second), count, words);
  } else {
    // A function's handle is its word index in "spt\function.xtx".
    words.insert(words.begin(), count);
    // Each pair takes two words in the list, so pair 3 has the handle 6. A name declared both as
    // command and function is taken as a command above.
    a_.Command(kTypeSpecialVar, static_cast<uint32_t>(2 * d_.functions.at(name.text)), words);
  }
}

void FileCompiler::SystemCommand(int line) {
  c_.Next();
  uint32_t sub = 0;
  if (c_.Peek().kind == Kind::kName) {
    // A command's name in place of its number (writers/script_names.h).
    if (!ScriptSystemCommandCode(c_.Peek().text, &sub))
      throw CompileError{line, "unknown system command '" + c_.Peek().text + "'"};
    c_.Next();
  } else {
    sub = static_cast<uint32_t>(Word32(SignedNumber(c_, "the system command's number"), line));
  }
  const SystemLayout layout = SystemLayoutOf(sub);
  std::vector<int32_t> args;
  bool has_extra = false;
  int32_t extra = 0;
  // 'extra' is tested first, because Plain would take it for a name to look up. The layout decides
  // whether strings are stored as message texts or as plain strings.
  if (!c_.AtStatementEnd() && !c_.Name("extra")) args = PlainList(layout == SystemLayout::kMessageText);
  if (c_.Name("extra")) {
    c_.Next();
    if (layout != SystemLayout::kVoice) throw CompileError{line, "only the voice command (0x33330008) has an extra word"};
    has_extra = true;
    extra = Plain();
  }
  auto want = [&](size_t n, const char* what) {
    if (args.size() != n) throw CompileError{line, std::string("this system command takes ") + what};
  };
  std::vector<int32_t> w;
  // The layout decides whether a count goes in front. kCountString and kMessageText write their
  // arguments bare, while kOneWord, kValue and kOneString write a fixed 1.
  switch (layout) {
    case SystemLayout::kWords:
    case SystemLayout::kSkip:
      w.push_back(static_cast<int32_t>(args.size()));
      w.insert(w.end(), args.begin(), args.end());
      break;
    case SystemLayout::kOneWord:
    case SystemLayout::kValue:
      want(1, "one number");
      w = {1, args[0]};
      break;
    case SystemLayout::kNothing:
      want(0, "no arguments");
      break;
    case SystemLayout::kCountString:
      want(2, "a number and a name in quotes");
      w = {args[0], args[1]};
      break;
    case SystemLayout::kOneString:
      want(1, "one text in quotes");
      w = {1, args[0]};
      break;
    case SystemLayout::kMessageText:
      want(1, "one text in quotes");
      w = {args[0]};
      break;
    case SystemLayout::kVoice:
      if (args.empty()) throw CompileError{line, "the voice command takes a name in quotes (or -1) and its numbers"};
      w.push_back(static_cast<int32_t>(args.size()));
      w.insert(w.end(), args.begin(), args.end());
      // The extra word comes after the counted ones and is not part of the count: two arguments
      // and 'extra 5' give 2, both arguments, 5.
      if (has_extra) w.push_back(extra);
      break;
  }
  a_.Command(kTypeSystem, sub, w);
  EndOfStatement();
}

int FileCompiler::LabelUse(const Tok& name) {
  // The lookup creates the entry on first sight with id -1. Later uses share the assembler label
  // made then, and used_line keeps the first use.
  Label& l = labels_[name.text];
  if (l.id < 0) {
    l.id = a_.NewLabel();
    l.used_line = name.line;
  }
  return l.id;
}

void FileCompiler::LabelDefine(const Tok& name, bool scene) {
  Label& l = labels_[name.text];
  // defined_line doubles as the flag for a defined label, with 0 meaning not yet.
  if (l.defined_line)
    throw CompileError{name.line, "label '" + name.text + "' is defined already on line " + std::to_string(l.defined_line)};
  if (l.id < 0) {
    l.id = scene ? a_.NewSceneLabel() : a_.NewLabel();
    l.used_line = name.line;
  } else if (scene) {
    // The kind of label is fixed when its id is made. An earlier 'goto' has already made a plain
    // one, which cannot be turned into a scene label.
    throw CompileError{name.line, "a scene label must be defined before it is used"};
  }
  l.defined_line = name.line;
  a_.Bind(l.id);
}

int32_t FileCompiler::Word32(int64_t v, int line) {
  // Accepts the signed and the unsigned range together, so -1 and 4294967295 give the same word.
  if (v < INT32_MIN || v > 0xFFFFFFFFll) throw CompileError{line, "the number does not fit 32 bits"};
  return static_cast<int32_t>(static_cast<uint32_t>(v));
}

// Gives one fixed word without evaluating anything. A variable's name stands for its number, not
// its content: variable 7 gives 7. A constant gives its value, and a string gives what the
// assembler returns for it.
int32_t FileCompiler::Plain(bool message_text) {
  const Tok& t = c_.Peek();
  if (t.kind == Kind::kString) {
    c_.Next();
    return message_text ? a_.Message(t.sjis) : a_.String(t.sjis);
  }
  if (t.kind == Kind::kName) {
    c_.Next();
    auto v = d_.vars.find(t.text);
    if (v != d_.vars.end()) return v->second;
    auto k = d_.consts.find(t.text);
    if (k != d_.consts.end()) return k->second;
    throw CompileError{t.line, "unknown name '" + t.text + "'"};
  }
  return Word32(SignedNumber(c_, "a number"), t.line);
}

// An empty list is allowed at the end of a statement. After a comma another value must follow, so
// a trailing comma is an error.
std::vector<int32_t> FileCompiler::PlainList(bool message_text) {
  std::vector<int32_t> w;
  if (c_.AtStatementEnd()) return w;
  for (;;) {
    w.push_back(Plain(message_text));
    if (!c_.Punct(",")) return w;
    c_.Next();
  }
}

}  // namespace script_compile
