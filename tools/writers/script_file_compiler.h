// Inside the script compiler: tokens, the declarations shared by the files
// of a game, and the compiler of one file.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "writers/script_compiler.h"
#include "writers/script_lexer.h"
#include "writers/script_writer.h"

namespace script_compile {

using Tok = ScriptToken;
using Kind = ScriptTokenKind;

// Holds the state and helpers for compiling one file of a game: a cursor over its tokens, the
// names shared between files, the postfix builder and FileCompiler, which ties them together.
// FileCompiler reads the tokens through Cursor, looks names up in Declarations, builds expressions
// in Postfix and passes the words to its own ScriptAssembler. CompileError is thrown from deep
// inside this work and becomes a line in the shared error list. Declarations are read-only here,
// so they must be filled before Compile is called.
struct CompileError {
  int line;
  std::string text;
};

// A choice screen holds at most 64 texts.
constexpr int kMaxChoiceTexts = 64;
// Limits the messages listed for a file, not the compiling, which goes on and counts further
// errors.
constexpr int kMaxErrorsPerFile = 20;

const std::set<std::string>& Keywords();

struct Declarations {
  std::map<std::string, int> vars;  // UTF-8 name -> number
  std::map<int, std::string> var_names;
  std::map<std::string, int32_t> consts;
  std::map<std::string, int> commands;   // -> pair number
  std::map<std::string, int> functions;  // -> pair number
  std::vector<std::pair<std::string, std::string>> command_list;
  std::vector<std::pair<std::string, std::string>> function_list;

  // Searches all four maps, so a name counts as taken whichever kind of declaration used it.
  bool Known(const std::string& n) const {
    return vars.count(n) || consts.count(n) || commands.count(n) || functions.count(n);
  }
};

// A cursor over one file's tokens.

class Cursor {
 public:
  // Keeps a reference, so the vector must outlive the cursor. It must hold at least one token and
  // should end with a kEnd token, on which the skipping loops stop.
  explicit Cursor(const std::vector<Tok>& t) : t_(t) {}
  // Looking beyond the end gives the last token again, so callers can look ahead without checking
  // bounds.
  const Tok& Peek(size_t ahead = 0) const {
    const size_t i = pos_ + ahead;
    return i < t_.size() ? t_[i] : t_.back();
  }
  // Stays on the last token once it is reached. The returned reference points into the vector and
  // remains valid while the cursor moves on.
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
  // A '}' ends a statement too, which allows '{ a = 1 }' on one line.
  bool AtStatementEnd() const {
    const Tok& t = Peek();
    return t.kind == Kind::kNewline || t.kind == Kind::kEnd || (t.kind == Kind::kPunct && (t.text == ";" || t.text == "}"));
  }
  void Expect(const char* p, const char* what) {
    if (!Punct(p)) throw CompileError{Peek().line, std::string("expected '") + p + "' " + what + Found()};
    Next();
  }
  // Starts with a comma because it is appended to an 'expected ...' message.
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
  // Position and Tokens let Choice read ahead over its whole block without moving the cursor.
  size_t Position() const { return pos_; }
  const std::vector<Tok>& Tokens() const { return t_; }

 private:
  const std::vector<Tok>& t_;
  size_t pos_ = 0;
};


// UTF-8 to Shift-JIS; a character without a Shift-JIS form is an error.
std::string ToSjis(const std::string& utf8, int line);
// An optionally negative number.
int64_t SignedNumber(Cursor& c, const char* what);
// Looks at the next token and consumes nothing.
bool IsDeclarationStart(const Cursor& c);
// One declaration starting at its keyword; adds it to d.
void ParseDeclaration(Cursor& c, Declarations* d);

// Words in evaluation order, with a count of the values on the stack at that point. An operand
// adds one, a binary operator turns two into one, and a unary operator leaves the count as it is.
// 'a + b' goes 1, 2, 1, so max_depth is 2.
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


// Made for one file and one run of Compile, since labels and error counts are not reset. It keeps
// references to the source, tokens and declarations, which must outlive it.
class FileCompiler {
 public:
  FileCompiler(const ScriptSource& src, const std::vector<Tok>& tokens, const Declarations& decl,
               std::vector<std::string>* errors)
      : src_(src), c_(tokens), d_(decl), errors_(errors) {}

  bool Compile(std::vector<uint32_t>* words);

  // The scripts the file calls or replaces itself with, as written.
  struct ScriptRef {
    std::string name;
    int line = 0;
  };
  const std::vector<ScriptRef>& ScriptRefs() const { return script_refs_; }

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

  // Compares with the previous message alone. A repeated one is neither listed nor counted.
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
  std::vector<ScriptRef> script_refs_;
  // One assembler for each file compiler, so label ids and table indexes have meaning within this
  // file.
  ScriptAssembler a_;
  std::map<std::string, Label> labels_;
  // The innermost loop is last; 'break' and 'continue' refer to it.
  std::vector<Loop> loops_;
};


}  // namespace script_compile
