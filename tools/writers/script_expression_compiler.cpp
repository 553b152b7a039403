// Expressions of the script language into operand and postfix words.
#include "core/script_codes.h"
#include "writers/script_file_compiler.h"

using namespace script;

namespace script_compile {

namespace {

// Turns the tokens of one expression into operand words followed by operator words, in the order a
// stack evaluates them. Expression starts the descent, Assignment and Binary place operators by
// the levels of kBinary, and Unary and Primary reach down to OperandWord for the word of a single
// operand. They move the shared cursor c_ forward and append to one Postfix, whose depth count
// Expression checks at the end. A list in [ ] goes through RawPostfix instead, where the script
// gives the postfix order itself. Names are looked up in d_, so the declarations must be complete
// before this runs.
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

// Compares the whole token text, so '<=' finds its own entry and is not taken for '<'. Null tells
// Assignment and Binary that no operator follows and the operand is complete.
const BinaryOp* FindBinary(const Tok& t) {
  if (t.kind != Kind::kPunct) return nullptr;
  for (const BinaryOp& op : kBinary)
    if (t.text == op.text) return &op;
  return nullptr;
}

// The upper half must be 0x8000 and bit 15 clear, which leaves 15 bits for the number: the same
// 0..32767 that OperandWord accepts after '@'.
bool IsVariableWord(int32_t w) {
  const uint32_t u = static_cast<uint32_t>(w);
  return (u >> 16) == 0x8000u && (u & 0x8000u) == 0;
}

}  // namespace

std::vector<int32_t> FileCompiler::Expression() {
  const int line = c_.Peek().line;
  if (c_.Punct("[")) return RawPostfix();
  Postfix p;
  Assignment(p);
  if (p.max_depth >= 256) throw CompileError{line, "the expression is too deep (at most 255 values at once)"};
  // A lone operand goes out without a header. 'a = b + 1' becomes a, b, 1, +, = and gets the
  // header kPostfix, 5; its depth peaks at 3.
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
  // The left side is compiled already, so it is judged by the words it left: one variable word
  // passes, while 'a + b = 1' has left three words and is refused.
  if (out.words.size() - start != 1 || !IsVariableWord(out.words[start]))
    throw CompileError{c_.Peek().line, "the left side of '" + c_.Peek().text + "' must be a variable"};
  c_.Next();
  // The recursion makes assignments group from the right: 'a = b = 1' gives a, b, 1, =, =.
  Assignment(out);
  out.Binary(op->word);
}

void FileCompiler::Binary(Postfix& out, int level) {
  Unary(out);
  for (;;) {
    const BinaryOp* op = FindBinary(c_.Peek());
    if (!op || op->level < level || op->level == 1) return;
    c_.Next();
    // Asking for a tighter level on the right groups equal levels from the left: 'a - b - c' gives
    // a, b, -, c, -. In '1 + 2 * 3' the inner call takes the '*' (10) before '+' (9) is written,
    // giving 1, 2, 3, *, +.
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
    // The sign is folded into a literal before NumberWord sees it, so -32768 still fits a number
    // word, although 32768 would need the constant table.
    if (c_.Peek().kind == Kind::kNumber) {
      out.Operand(NumberWord(-c_.Next().number, line));
      return;
    }
    // Negation of anything else is written as a subtraction from zero: kNumber with empty low bits
    // is the number 0, so '-x' gives 0, x, -.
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
    // RawPostfix puts kPostfix and a count in front; those two words are dropped, since Expression
    // writes one header for the whole. The list counts as one value in the depth.
    out.words.insert(out.words.end(), raw.begin() + 2, raw.end());
    if (++out.depth > out.max_depth) out.max_depth = out.depth;
    return;
  }
  uint32_t w;
  if (!OperandWord(&w)) throw CompileError{c_.Peek().line, "expected a value" + c_.Found()};
  out.Operand(w);
}

uint32_t FileCompiler::NumberWord(int64_t v, int line) {
  // The low 16 bits hold the value in two's complement, so -1 is stored as 0xFFFF. 40000 is out of
  // range and becomes an index into the constant table.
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
    // The number must touch its sign. Nothing has been consumed at this point, so the caller can
    // still report the token it finds.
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
    // A keyword is not an undeclared name: returning false lets the caller say what it expected at
    // this place.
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
      // Indexed by the digit of opG; entry 1 is a filler, as the test above lets no '1' through.
      // 'op5=' gives the same word as '==' does in kBinary.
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
  // The header is written even for a list of one word, unlike in Expression, because Primary
  // relies on being able to skip two words.
  std::vector<int32_t> w = {static_cast<int32_t>(kPostfix), static_cast<int32_t>(body.size())};
  w.insert(w.end(), body.begin(), body.end());
  return w;
}

}  // namespace script_compile
