#include "writers/script_compiler.h"

#include <map>
#include <set>

#include "core/script_codes.h"
#include "host/host_text.h"
#include "writers/list_writer.h"
#include "writers/script_lexer.h"
#include "writers/script_writer.h"

using namespace script;

namespace {

using Tok = ScriptToken;
using Kind = ScriptTokenKind;

struct CompileError {
  int line;
  std::string text;
};

// A choice screen holds at most 64 texts.
constexpr int kMaxChoiceTexts = 64;
constexpr int kMaxErrorsPerFile = 20;

const std::set<std::string>& Keywords() {
  static const std::set<std::string> k = {
      "var",   "const",   "command", "function", "scene",  "goto",     "gosub",    "return",
      "if",    "elif",    "else",    "while",    "break",  "continue", "switch",   "case",
      "choice", "msg",    "wait",    "capture",  "call",   "call2",    "replace",  "end",
      "reset", "storyend", "sceneend", "ctrl",   "sys",    "cmd",      "raw",      "word"};
  return k;
}

struct Declarations {
  std::map<std::string, int> vars;  // UTF-8 name -> number
  std::map<int, std::string> var_names;
  std::map<std::string, int32_t> consts;
  std::map<std::string, int> commands;   // -> pair number
  std::map<std::string, int> functions;  // -> pair number
  std::vector<std::pair<std::string, std::string>> command_list;
  std::vector<std::pair<std::string, std::string>> function_list;

  bool Known(const std::string& n) const {
    return vars.count(n) || consts.count(n) || commands.count(n) || functions.count(n);
  }
};

// A cursor over one file's tokens.
class Cursor {
 public:
  explicit Cursor(const std::vector<Tok>& t) : t_(t) {}
  const Tok& Peek(size_t ahead = 0) const {
    const size_t i = pos_ + ahead;
    return i < t_.size() ? t_[i] : t_.back();
  }
  const Tok& Next() {
    const Tok& t = Peek();
    if (pos_ < t_.size() - 1) ++pos_;
    return t;
  }
  bool Punct(const char* p, size_t ahead = 0) const {
    const Tok& t = Peek(ahead);
    return t.kind == Kind::kPunct && t.text == p;
  }
  bool Name(const char* n, size_t ahead = 0) const {
    const Tok& t = Peek(ahead);
    return t.kind == Kind::kName && t.text == n;
  }
  bool AtEnd() const { return Peek().kind == Kind::kEnd; }
  bool AtStatementEnd() const {
    const Tok& t = Peek();
    return t.kind == Kind::kNewline || t.kind == Kind::kEnd || (t.kind == Kind::kPunct && (t.text == ";" || t.text == "}"));
  }
  void Expect(const char* p, const char* what) {
    if (!Punct(p)) throw CompileError{Peek().line, std::string("expected '") + p + "' " + what + Found()};
    Next();
  }
  std::string Found() const {
    const Tok& t = Peek();
    if (t.kind == Kind::kEnd) return ", found the end of the file";
    if (t.kind == Kind::kNewline) return ", found the end of the line";
    return ", found '" + t.text + "'";
  }
  void SkipLine() {
    while (!AtEnd() && Peek().kind != Kind::kNewline) Next();
  }
  void SkipNewlines() {
    while (Peek().kind == Kind::kNewline || Punct(";")) Next();
  }
  size_t Position() const { return pos_; }
  const std::vector<Tok>& Tokens() const { return t_; }

 private:
  const std::vector<Tok>& t_;
  size_t pos_ = 0;
};

std::string ToSjis(const std::string& utf8, int line) {
  std::string out, bad;
  if (!ScriptToSjis(utf8, &out, &bad)) throw CompileError{line, "the character '" + bad + "' has no Shift-JIS form"};
  return out;
}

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
std::string PairWord(Cursor& c) {
  if (c.AtStatementEnd()) return "0";
  const Tok& t = c.Next();
  if (t.kind == Kind::kString) return t.sjis;
  if (t.kind == Kind::kName || t.kind == Kind::kNumber) return ToSjis(t.text, t.line);
  throw CompileError{t.line, "expected a word after the name"};
}

std::string DeclName(Cursor& c, const Declarations& d, const char* what) {
  const Tok& t = c.Peek();
  if (t.kind != Kind::kName) throw CompileError{t.line, std::string("expected a ") + what + " name" + c.Found()};
  if (Keywords().count(t.text)) throw CompileError{t.line, "'" + t.text + "' is a keyword"};
  (void)d;
  return c.Next().text;
}

// One declaration starting at its keyword; adds it to d.
void ParseDeclaration(Cursor& c, Declarations* d) {
  const Tok& key = c.Next();
  const int line = key.line;
  if (key.text == "var") {
    for (;;) {
      const std::string name = DeclName(c, *d, "variable");
      c.Expect("=", "and the variable's number after its name");
      const int64_t n = SignedNumber(c, "a variable number");
      if (n < 0 || n > 999) throw CompileError{line, "variable numbers are 0..999"};
      auto it = d->vars.find(name);
      if (it != d->vars.end() && it->second != n)
        throw CompileError{line, "variable '" + name + "' already has number " + std::to_string(it->second)};
      if (it == d->vars.end() && d->Known(name)) throw CompileError{line, "'" + name + "' is declared already"};
      auto other = d->var_names.find(static_cast<int>(n));
      if (other != d->var_names.end() && other->second != name)
        throw CompileError{line, "variable " + std::to_string(n) + " is named '" + other->second + "' already"};
      ToSjis(name, line);
      d->vars[name] = static_cast<int>(n);
      d->var_names[static_cast<int>(n)] = name;
      if (!c.Punct(",")) break;
      c.Next();
    }
  } else if (key.text == "const") {
    const std::string name = DeclName(c, *d, "constant");
    c.Expect("=", "and the constant's value after its name");
    const int64_t v = SignedNumber(c, "a value");
    if (v < INT32_MIN || v > 0xFFFFFFFFll) throw CompileError{line, "a constant is a 32-bit number"};
    auto it = d->consts.find(name);
    if (it != d->consts.end() && it->second != static_cast<int32_t>(v))
      throw CompileError{line, "constant '" + name + "' has another value already"};
    if (it == d->consts.end() && d->Known(name)) throw CompileError{line, "'" + name + "' is declared already"};
    d->consts[name] = static_cast<int32_t>(static_cast<uint32_t>(v));
  } else {
    const bool is_command = key.text == "command";
    const std::string name = DeclName(c, *d, is_command ? "command" : "function");
    const std::string word = PairWord(c);
    auto& map = is_command ? d->commands : d->functions;
    auto& list = is_command ? d->command_list : d->function_list;
    if (map.count(name)) {
      if (list[map[name]].second != word) throw CompileError{line, "'" + name + "' is declared already with another word"};
    } else {
      if (d->Known(name)) throw CompileError{line, "'" + name + "' is declared already"};
      map[name] = static_cast<int>(list.size());
      list.emplace_back(name, word);
    }
  }
}

bool IsDeclarationStart(const Cursor& c) {
  return c.Name("var") || c.Name("const") || c.Name("command") || c.Name("function");
}

// Postfix words of an expression with the depth of its operand stack.
struct Postfix {
  std::vector<int32_t> words;
  int depth = 0;
  int max_depth = 0;
  void Operand(uint32_t w) {
    words.push_back(static_cast<int32_t>(w));
    if (++depth > max_depth) max_depth = depth;
  }
  void Binary(uint32_t op) {
    words.push_back(static_cast<int32_t>(op));
    --depth;
  }
  void Unary(uint32_t op) { words.push_back(static_cast<int32_t>(op)); }
};

struct BinaryOp {
  const char* text;
  int level;
  uint32_t word;
};

// From the loosest binding to the tightest; assignments (level 1) bind from
// the right.
const BinaryOp kBinary[] = {
    {"=", 1, kOperator0 | '='},   {"+=", 1, kOperator2 | '+'}, {"-=", 1, kOperator2 | '-'},
    {"*=", 1, kOperator2 | '*'},  {"/=", 1, kOperator2 | '/'}, {"%=", 1, kOperator2 | '%'},
    {"&=", 1, kOperator2 | '&'},  {"^=", 1, kOperator2 | '^'}, {"|=", 1, kOperator2 | '|'},
    {"||", 2, kOperator3 | '|'},  {"^^", 2, kOperator3 | '^'}, {"&&", 3, kOperator3 | '&'},
    {"|", 4, kOperator0 | '|'},   {"^", 5, kOperator0 | '^'},  {"&", 6, kOperator0 | '&'},
    {"==", 7, kOperator5 | '='},  {"!=", 7, kOperator5 | '!'}, {"<", 8, kOperator4 | '<'},
    {">", 8, kOperator4 | '>'},   {"<=", 8, kOperator5 | '<'}, {">=", 8, kOperator5 | '>'},
    {"+", 9, kOperator0 | '+'},   {"-", 9, kOperator0 | '-'},  {"*", 10, kOperator0 | '*'},
    {"/", 10, kOperator0 | '/'},  {"%", 10, kOperator0 | '%'},
};

const BinaryOp* FindBinary(const Tok& t) {
  if (t.kind != Kind::kPunct) return nullptr;
  for (const BinaryOp& op : kBinary)
    if (t.text == op.text) return &op;
  return nullptr;
}

bool IsVariableWord(int32_t w) {
  const uint32_t u = static_cast<uint32_t>(w);
  return (u >> 16) == 0x8000u && (u & 0x8000u) == 0;
}

class FileCompiler {
 public:
  FileCompiler(const ScriptSource& src, const std::vector<Tok>& tokens, const Declarations& decl,
               std::vector<std::string>* errors)
      : src_(src), c_(tokens), d_(decl), errors_(errors) {}

  bool Compile(std::vector<uint32_t>* words);

 private:
  struct Label {
    int id = -1;
    int used_line = 0;
    int defined_line = 0;
  };
  struct Loop {
    int head;
    std::vector<int> breaks;
  };

  void Error(int line, const std::string& text) {
    std::string e = src_.path + ":" + std::to_string(line) + ": " + text;
    if (e == last_error_) return;  // the same fault seen from an outer block
    last_error_ = e;
    ++error_count_;
    if (error_count_ <= kMaxErrorsPerFile) errors_->push_back(e);
  }

  void Statements(bool in_block);
  void Statement();
  void EndOfStatement();
  void Body(const char* after);
  void Block();
  void CloseBrace(int open_line);
  void If();
  void While();
  void Choice();
  void UserCall(const Tok& name);
  void SystemCommand(int line);
  void Message(int line);

  int LabelUse(const Tok& name);
  void LabelDefine(const Tok& name, bool scene);

  // Expressions.
  std::vector<int32_t> Expression();
  void Assignment(Postfix& out);
  void Binary(Postfix& out, int level);
  void Unary(Postfix& out);
  void Primary(Postfix& out);
  bool OperandWord(uint32_t* word);
  uint32_t NumberWord(int64_t v, int line);
  std::vector<int32_t> RawPostfix();

  // Plain numbers of commands that take no expressions.
  int32_t Plain(bool message_text = false);
  std::vector<int32_t> PlainList(bool message_text = false);
  int32_t Word32(int64_t v, int line);

  const ScriptSource& src_;
  Cursor c_;
  const Declarations& d_;
  std::vector<std::string>* errors_;
  int error_count_ = 0;
  std::string last_error_;
  ScriptAssembler a_;
  std::map<std::string, Label> labels_;
  std::vector<Loop> loops_;
};

bool FileCompiler::Compile(std::vector<uint32_t>* words) {
  Statements(false);
  for (const auto& [name, label] : labels_)
    if (label.defined_line == 0) Error(label.used_line, "label '" + name + "' is never defined");
  if (error_count_ > kMaxErrorsPerFile)
    errors_->push_back(src_.path + ": " + std::to_string(error_count_ - kMaxErrorsPerFile) + " more errors");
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
      c_.SkipLine();
    }
  }
}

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
        a_.JumpTo(loops_.back().head);
      } else {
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
      w.insert(w.begin(), static_cast<int32_t>(w.size()));
      a_.Command(kTypeMessage, kCapture, w);
      EndOfStatement();
      return;
    }
    if (k == "call" || k == "call2" || k == "replace") {
      c_.Next();
      if (c_.Peek().kind != Kind::kString) throw CompileError{line, "expected the script name in quotes" + c_.Found()};
      const uint32_t sub = k == "call" ? kCall : k == "call2" ? kCall16 : kReplace;
      a_.ScriptCall(sub, c_.Next().sjis);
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
    if ((d_.commands.count(k) || d_.functions.count(k)) && c_.Punct("(", 1)) {
      UserCall(c_.Next());
      EndOfStatement();
      return;
    }
  }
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
  if (several) {
    const int open = a_.OpenBlock();
    Statement();
    a_.CloseBlock(open);
  } else {
    Statement();
  }
}

void FileCompiler::Block() {
  const int line = c_.Peek().line;
  c_.Expect("{", "to open a block");
  const int open = a_.OpenBlock();
  Statements(true);
  CloseBrace(line);
  a_.CloseBlock(open);
}

void FileCompiler::CloseBrace(int line) {
  if (c_.AtEnd()) throw CompileError{line, "this '{' is never closed"};
  c_.Expect("}", "to close the block");
}

void FileCompiler::If() {
  c_.Next();
  a_.Command(kTypeControl, kIf, Expression());
  Body("the condition");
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
  const int head = a_.Here();
  a_.Command(kTypeControl, kLoopTest, Expression());
  loops_.push_back({head, {}});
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
  a_.JumpTo(head);
  a_.CloseBlock(open);
  for (int at : loops_.back().breaks) a_.Patch(at + 3, a_.Here());
  loops_.pop_back();
}

void FileCompiler::Choice() {
  const int line = c_.Next().line;
  int64_t option[4] = {0, 0, 0, 0};  // timeout (A), default (B), kind (C), id
  bool given[4] = {false, false, false, false};
  static const char* const kOptions[] = {"timeout", "default", "kind", "id"};
  for (;;) {
    int which = -1;
    for (int i = 0; i < 4; ++i)
      if (c_.Name(kOptions[i])) which = i;
    if (which < 0) break;
    c_.Next();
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
  if (given[0] || given[1] || given[2] || given[3]) {
    const int64_t id = given[3] ? option[3] : option[0];
    w.push_back(Word32(id, line));
    w.push_back(Word32(option[2], line));
    w.push_back(Word32(option[1], line));
    w.push_back(Word32(option[0], line));
  }
  w.push_back(k);
  a_.Command(kTypeMessage, kChoice, w);

  c_.Expect("{", "with the choice's answers");
  const int open = a_.OpenBlock();
  int answer = 0;
  for (;;) {
    c_.SkipNewlines();
    if (c_.Punct("}")) break;
    if (c_.AtEnd()) throw CompileError{line, "the choice's '{' is never closed"};
    if (c_.Name("lead")) {
      c_.Next();
      c_.Next();
      EndOfStatement();
      continue;
    }
    if (c_.Peek().kind != Kind::kString)
      throw CompileError{c_.Peek().line, "a choice block holds lead lines and answers (\"text\" { ... })"};
    c_.Next();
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
    a_.Command(kTypeSpecialVar, static_cast<uint32_t>(2 * d_.functions.at(name.text)), words);
  }
}

void FileCompiler::SystemCommand(int line) {
  c_.Next();
  const uint32_t sub = static_cast<uint32_t>(Word32(SignedNumber(c_, "the system command's number"), line));
  const SystemLayout layout = SystemLayoutOf(sub);
  std::vector<int32_t> args;
  bool has_extra = false;
  int32_t extra = 0;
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
      if (has_extra) w.push_back(extra);
      break;
  }
  a_.Command(kTypeSystem, sub, w);
  EndOfStatement();
}

int FileCompiler::LabelUse(const Tok& name) {
  Label& l = labels_[name.text];
  if (l.id < 0) {
    l.id = a_.NewLabel();
    l.used_line = name.line;
  }
  return l.id;
}

void FileCompiler::LabelDefine(const Tok& name, bool scene) {
  Label& l = labels_[name.text];
  if (l.defined_line)
    throw CompileError{name.line, "label '" + name.text + "' is defined already on line " + std::to_string(l.defined_line)};
  if (l.id < 0) {
    l.id = scene ? a_.NewSceneLabel() : a_.NewLabel();
    l.used_line = name.line;
  } else if (scene) {
    throw CompileError{name.line, "a scene label must be defined before it is used"};
  }
  l.defined_line = name.line;
  a_.Bind(l.id);
}

int32_t FileCompiler::Word32(int64_t v, int line) {
  if (v < INT32_MIN || v > 0xFFFFFFFFll) throw CompileError{line, "the number does not fit 32 bits"};
  return static_cast<int32_t>(static_cast<uint32_t>(v));
}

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

std::vector<int32_t> FileCompiler::PlainList(bool message_text) {
  std::vector<int32_t> w;
  if (c_.AtStatementEnd()) return w;
  for (;;) {
    w.push_back(Plain(message_text));
    if (!c_.Punct(",")) return w;
    c_.Next();
  }
}

// Expressions -----------------------------------------------------------

std::vector<int32_t> FileCompiler::Expression() {
  const int line = c_.Peek().line;
  if (c_.Punct("[")) return RawPostfix();
  Postfix p;
  Assignment(p);
  if (p.max_depth >= 256) throw CompileError{line, "the expression is too deep (at most 255 values at once)"};
  if (p.words.size() == 1) return p.words;
  std::vector<int32_t> w = {static_cast<int32_t>(kPostfix), static_cast<int32_t>(p.words.size())};
  w.insert(w.end(), p.words.begin(), p.words.end());
  return w;
}

void FileCompiler::Assignment(Postfix& out) {
  const size_t start = out.words.size();
  Binary(out, 2);
  const BinaryOp* op = FindBinary(c_.Peek());
  if (!op || op->level != 1) return;
  if (out.words.size() - start != 1 || !IsVariableWord(out.words[start]))
    throw CompileError{c_.Peek().line, "the left side of '" + c_.Peek().text + "' must be a variable"};
  c_.Next();
  Assignment(out);
  out.Binary(op->word);
}

void FileCompiler::Binary(Postfix& out, int level) {
  Unary(out);
  for (;;) {
    const BinaryOp* op = FindBinary(c_.Peek());
    if (!op || op->level < level || op->level == 1) return;
    c_.Next();
    Binary(out, op->level + 1);
    out.Binary(op->word);
  }
}

void FileCompiler::Unary(Postfix& out) {
  if (c_.Punct("!")) {
    c_.Next();
    Unary(out);
    out.Unary(kOperator0 | '!');
    return;
  }
  if (c_.Punct("-")) {
    const int line = c_.Next().line;
    if (c_.Peek().kind == Kind::kNumber) {
      out.Operand(NumberWord(-c_.Next().number, line));
      return;
    }
    out.Operand(kNumber);
    Unary(out);
    out.Binary(kOperator0 | '-');
    return;
  }
  Primary(out);
}

void FileCompiler::Primary(Postfix& out) {
  if (c_.Punct("(")) {
    c_.Next();
    Assignment(out);
    c_.Expect(")", "to close the parenthesis");
    return;
  }
  if (c_.Punct("[")) {
    // Inside a larger expression the list's words are put in place.
    const std::vector<int32_t> raw = RawPostfix();
    out.words.insert(out.words.end(), raw.begin() + 2, raw.end());
    if (++out.depth > out.max_depth) out.max_depth = out.depth;
    return;
  }
  uint32_t w;
  if (!OperandWord(&w)) throw CompileError{c_.Peek().line, "expected a value" + c_.Found()};
  out.Operand(w);
}

uint32_t FileCompiler::NumberWord(int64_t v, int line) {
  if (v >= -32768 && v <= 32767) return kNumber | (static_cast<uint32_t>(v) & 0xFFFF);
  // Larger numbers live in the constant table.
  const int i = a_.Constant(Word32(v, line));
  if (i > 0xFFFF) throw CompileError{line, "too many constants (at most 65536)"};
  return kConstant | static_cast<uint32_t>(i);
}

// One operand: a number, a variable or constant name, @n (variable n), %n
// (the number n in variable form), $n (temporary n), word(x) (x as it is).
bool FileCompiler::OperandWord(uint32_t* word) {
  const Tok& t = c_.Peek();
  const int line = t.line;
  if (t.kind == Kind::kNumber) {
    c_.Next();
    *word = NumberWord(t.number, line);
    return true;
  }
  if (t.kind == Kind::kPunct && (t.text == "@" || t.text == "%" || t.text == "$")) {
    if (c_.Peek(1).kind != Kind::kNumber || c_.Peek(1).space_before) return false;
    c_.Next();
    const int64_t n = c_.Next().number;
    if (t.text == "$") {
      if (n > 255) throw CompileError{line, "temporaries are $0..$255"};
      *word = kTemporary | static_cast<uint32_t>(n);
    } else {
      if (n > 0x7FFF) throw CompileError{line, t.text + "n takes 0..32767"};
      *word = (t.text == "@" ? kVariable : kSmallNumber) | static_cast<uint32_t>(n);
    }
    return true;
  }
  if (t.kind == Kind::kName) {
    if (t.text == "word" && c_.Punct("(", 1)) {
      c_.Next();
      c_.Next();
      const int32_t v = Word32(SignedNumber(c_, "a word"), line);
      c_.Expect(")", "after the word");
      *word = static_cast<uint32_t>(v);
      return true;
    }
    auto v = d_.vars.find(t.text);
    if (v != d_.vars.end()) {
      c_.Next();
      *word = kVariable | static_cast<uint32_t>(v->second);
      return true;
    }
    auto k = d_.consts.find(t.text);
    if (k != d_.consts.end()) {
      c_.Next();
      *word = kConstant | static_cast<uint32_t>(a_.Constant(k->second));
      return true;
    }
    if (Keywords().count(t.text)) return false;
    throw CompileError{line, "unknown name '" + t.text + "' (declare it with var or const)"};
  }
  return false;
}

// [ operand ... opG<c> ... ]: postfix words as written; opG<c> is the
// operator of group G (0, 2, 3, 4, 5) with the character c.
std::vector<int32_t> FileCompiler::RawPostfix() {
  const int line = c_.Next().line;
  std::vector<int32_t> body;
  while (!c_.Punct("]")) {
    const Tok& t = c_.Peek();
    if (t.kind == Kind::kNewline || t.kind == Kind::kEnd) throw CompileError{line, "a '[' is never closed"};
    if (t.kind == Kind::kName && t.text.size() == 3 && t.text[0] == 'o' && t.text[1] == 'p' &&
        std::string("02345").find(t.text[2]) != std::string::npos) {
      c_.Next();
      const Tok& ch = c_.Peek();
      if (ch.kind != Kind::kPunct || ch.text.size() != 1 || ch.space_before)
        throw CompileError{t.line, "write one operator character right after " + t.text};
      c_.Next();
      static const uint32_t kGroups[] = {kOperator0, 0, kOperator2, kOperator3, kOperator4, kOperator5};
      body.push_back(static_cast<int32_t>(kGroups[t.text[2] - '0'] | static_cast<unsigned char>(ch.text[0])));
      continue;
    }
    if (t.kind == Kind::kPunct && t.text == "-" && c_.Peek(1).kind == Kind::kNumber && !c_.Peek(1).space_before) {
      c_.Next();
      body.push_back(static_cast<int32_t>(NumberWord(-c_.Next().number, t.line)));
      continue;
    }
    uint32_t w;
    if (!OperandWord(&w)) throw CompileError{t.line, "expected a value or an operator in [ ]" + c_.Found()};
    body.push_back(static_cast<int32_t>(w));
  }
  c_.Next();
  std::vector<int32_t> w = {static_cast<int32_t>(kPostfix), static_cast<int32_t>(body.size())};
  w.insert(w.end(), body.begin(), body.end());
  return w;
}

std::string StemOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = base.find_last_of('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}

}  // namespace

bool CompileScripts(const std::vector<ScriptSource>& sources, bool sjis_sources, ScriptProject* project,
                    std::vector<std::string>* errors) {
  *project = ScriptProject();
  bool ok = true;
  std::vector<std::vector<Tok>> tokens(sources.size());
  Declarations decl;
  std::set<std::string> names;
  for (size_t i = 0; i < sources.size(); ++i) {
    const ScriptSource& s = sources[i];
    const std::string path = s.path.empty() ? s.name : s.path;
    std::string text = s.text;
    if (sjis_sources) {
      text = HostSjisToUtf8(text);
    } else {
      int bad = 0;
      if (!ScriptIsUtf8(text, &bad)) {
        errors->push_back(path + ":" + std::to_string(bad) + ": not UTF-8 (a Shift-JIS source needs --sjis)");
        ok = false;
        continue;
      }
    }
    std::string lower = s.name;
    for (char& ch : lower)
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    if (!names.insert(lower).second) {
      errors->push_back(path + ": a second script named '" + s.name + "'");
      ok = false;
    }
    std::vector<std::string> lex_errors;
    if (!LexScript(text, &tokens[i], &lex_errors)) {
      for (const std::string& e : lex_errors) errors->push_back(path + ":" + e);
      ok = false;
      continue;
    }
    // Declarations first, so that every file sees all of them.
    Cursor c(tokens[i]);
    bool start = true;
    while (!c.AtEnd()) {
      if (start && IsDeclarationStart(c)) {
        try {
          ParseDeclaration(c, &decl);
          if (!c.AtStatementEnd()) throw CompileError{c.Peek().line, "unexpected '" + c.Peek().text + "' after the declaration"};
        } catch (const CompileError& e) {
          errors->push_back(path + ":" + std::to_string(e.line) + ": " + e.text);
          ok = false;
          c.SkipLine();
        }
        continue;
      }
      const Tok& t = c.Next();
      start = t.kind == Kind::kNewline || (t.kind == Kind::kPunct && (t.text == ";" || t.text == "{" || t.text == "}"));
    }
  }
  if (!ok) return false;

  for (size_t i = 0; i < sources.size(); ++i) {
    ScriptSource s = sources[i];
    if (s.path.empty()) s.path = s.name;
    FileCompiler fc(s, tokens[i], decl, errors);
    ScriptProject::Script out;
    out.name = s.name.empty() ? StemOf(s.path) : s.name;
    if (!fc.Compile(&out.words)) {
      ok = false;
      continue;
    }
    out.name = ToSjis(out.name, 0);
    project->scripts.push_back(std::move(out));
  }
  if (!ok) return false;

  if (!decl.var_names.empty()) {
    project->var_names.assign(static_cast<size_t>(decl.var_names.rbegin()->first) + 1, "");
    for (const auto& [n, name] : decl.var_names) project->var_names[static_cast<size_t>(n)] = ToSjis(name, 0);
  }
  for (const auto& [name, word] : decl.command_list) project->commands.emplace_back(ToSjis(name, 0), word);
  for (const auto& [name, word] : decl.function_list) project->functions.emplace_back(ToSjis(name, 0), word);
  return true;
}

bool WriteScriptProject(const std::string& game_dir, const ScriptProject& project, std::string* error) {
  const std::string spt = game_dir + "/spt/";
  std::string list;
  for (const ScriptProject::Script& s : project.scripts) {
    const std::string path = spt + HostSjisToUtf8(s.name) + ".spt";
    if (!WriteScriptFile(path, s.words)) {
      if (error) *error = "cannot write " + path;
      return false;
    }
    list += s.name + "\r\n";
  }
  bool ok = WriteListFile(spt + "project.xtx", list, false);
  if (ok && !project.var_names.empty()) {
    // Numbers without a name get a placeholder word, so that word k stays
    // the name of variable k.
    std::string vars;
    for (const std::string& n : project.var_names) vars += (n.empty() ? std::string("-") : n) + "\r\n";
    ok = WriteListFile(spt + "var.fxf", vars, true);
  }
  auto pairs = [](const std::vector<std::pair<std::string, std::string>>& p) {
    std::string out;
    for (const auto& [a, b] : p) out += a + " " + b + "\r\n";
    return out;
  };
  if (ok && !project.commands.empty()) ok = WriteListFile(spt + "command.xtx", pairs(project.commands), false);
  if (ok && !project.functions.empty()) ok = WriteListFile(spt + "function.xtx", pairs(project.functions), false);
  if (!ok && error) *error = "cannot write the lists in " + spt;
  return ok;
}

bool BuildScripts(const std::string& game_dir, const std::vector<ScriptSource>& sources, std::string* errors,
                  bool sjis_sources) {
  ScriptProject project;
  std::vector<std::string> list;
  std::string why;
  bool ok = CompileScripts(sources, sjis_sources, &project, &list) && WriteScriptProject(game_dir, project, &why);
  if (errors) {
    errors->clear();
    for (const std::string& e : list) *errors += e + "\n";
    if (!why.empty()) *errors += why + "\n";
  }
  return ok;
}
