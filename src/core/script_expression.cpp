// Expressions: single operands and postfix word lists.
#include <climits>
#include <cstdint>

#include "core/script_interpreter.h"
#include "core/script_util.h"

using namespace script;

namespace {

// A word 0x8000nnnn with bit 15 clear names something that can be assigned to: 0x80000064 is
// variable 100. With bit 15 set, as in 0x80008005, GetValue reads it as the plain number 5, so it
// must not reach SetVar.
inline bool IsVariable(int entry) { return (U(entry) >> 16) == 0x8000u && (entry & 0x8000) == 0; }

inline bool IsArithmetic(uint32_t ch) {
  switch (ch) {
    case '+': case '-': case '*': case '/': case '%': case '&': case '^': case '|':
      return true;
    default:
      return false;
  }
}

// 32-bit arithmetic that wraps instead of overflowing; a divisor of 0 counts
// as 1.
int32_t Arithmetic(uint32_t ch, int32_t l, int32_t r) {
  // Add, subtract and multiply run on unsigned copies because signed overflow is undefined in C++;
  // 2147483647 + 1 comes out as -2147483648.
  const uint32_t a = static_cast<uint32_t>(l), b = static_cast<uint32_t>(r);
  switch (ch) {
    case '+': return static_cast<int32_t>(a + b);
    case '-': return static_cast<int32_t>(a - b);
    case '*': return static_cast<int32_t>(a * b);
    case '/':
      if (r == 0) r = 1;
      // This quotient does not fit in 32 bits and the division itself would be undefined, so the
      // wrapped value is returned directly.
      if (l == INT32_MIN && r == -1) return INT32_MIN;
      return l / r;
    case '%':
      if (r == 0) r = 1;
      // A remainder by -1 is 0 for any l; returning early also avoids the undefined INT32_MIN %
      // -1.
      if (r == -1) return 0;
      return l % r;
    case '&': return l & r;
    case '^': return l ^ r;
    default: return l | r;
  }
}

}  // namespace

// Bit 15 is not looked at here, so Operate tests IsVariable before it uses the number.
int CScriptInterpreter::GetVarNumber(int operand) {
  return (U(operand) >> 16) == 0x8000u ? (operand & 0xFFFF) : -1;
}

int CScriptInterpreter::GetValue(int operand) {
  const uint32_t u = U(operand);
  const int low = static_cast<int>(u & 0xFFFF);
  switch (u >> 16) {
    case 0x8000:
      if (low & 0x8000) return low & 0x7FFF;
      // Numbers 0 to 99 are answered by GetSpecialVar, 100 to 32767 by GetVar.
      return low < 100 ? callback->GetSpecialVar(low) : callback->GetVar(low);
    case 0x9000:
      // The cast extends the sign of the low half: 0x9000FFFF gives -1.
      return static_cast<int16_t>(low);
    case 0x9100: {
      // TableEntry returns -1 after a violation, but a stored constant may also be -1, so fatal_
      // decides.
      const int value = TableEntry(constantTable, low, "constant number outside the table");
      return fatal_ ? 0 : value;
    }
    case 0x9200:
      return temporaries[low & 0xFF];
    default:
      // AddError leaves fatal_ alone, so the calculation goes on with 0.
      AddError(Jp("変数でも数値でもにゃいのに・・・"));
      return 0;
  }
}

// The limit is the end of the script, not of one command. length receives the words used, so a
// caller can step to the next expression.
int CScriptInterpreter::CalcExpression(int position, int* length) {
  if (!loaded) {
    if (length) *length = 1;
    return 0;
  }
  return Evaluate(position, codeWords, length);
}

int CScriptInterpreter::Evaluate(int position, int limit, int* length) {
  if (length) *length = 1;
  if (position < 0 || position >= limit) {
    Violation("expression outside its command", position);
    return 0;
  }
  const uint32_t w = U(code[position]);
  if (w != kPostfix) {
    const uint32_t top = w >> 28;
    if (top == 8) return callback->GetSpecialVar(static_cast<int>(w & 0xFFFF));
    switch (w >> 16) {
      case 0x9000:
      case 0x9100:
      case 0x9200:
        return GetValue(static_cast<int>(w));
      default:
        break;
    }
    // Words with 0xC or 0xD in the top four bits are returned whole, those bits included.
    if (top == 0xC || top == 0xD) return static_cast<int>(w);
  }
  // Any other first word starts a postfix expression of count + 2 words.
  if (position + 1 >= limit) {
    Violation("expression without its count", position);
    return 0;
  }
  const int count = code[position + 1];
  // Subtracting from limit keeps a huge count from overflowing. With position 10 and limit 16 the
  // count may be at most 4, for words 12 to 15.
  if (count < 0 || count > limit - position - 2) {
    Violation("expression count outside its command", position);
    return 0;
  }
  if (length) *length = count + 2;
  return EvaluatePostfix(position + 2, count);
}

// Operands are stacked as encoded words, not as values, so an assignment can still see which
// variable it writes. The words 0x80000064, 0x90000005, 0xA000003D push variable 100 and the
// number 5, then '=' calls SetVar(100, 5) and leaves the variable on the stack for the final
// GetValue.
int CScriptInterpreter::EvaluatePostfix(int position, int count) {
  const int* words = code + position;
  int sp = 0;
  for (int i = 0; i < count; ++i) {
    const int w = words[i];
    const uint32_t top = U(w) >> 28;
    if (top == 8 || top == 9) {
      if (sp == kStackSize - 1) {
        AddError(Jp("計算式が複雑すぎますにゃ"));
        return 0;
      }
      operandStack[sp++] = w;
      continue;
    }
    if (top != 0xA) {
      AddError(Jp("計算式につかえないものがあります"));
      return 0;
    }
    if (!Operate(U(w), &sp)) return 0;
  }
  // Exactly one operand must remain; a count of 0 also ends here, with sp still 0.
  if (sp != 1) {
    AddError(Jp("ポーランド演算スタックがへんです"));
    return 0;
  }
  const int value = GetValue(operandStack[0]);
  return fatal_ ? 0 : value;
}

// Small results are packed into a number word. Others go to the temporary with the same index as
// the stack slot, so results at different depths do not overwrite each other: 40000 in slot 0 is
// kept in temporaries[0]. The operands must be read before this call, because it can replace the
// temporary one of them refers to.
void CScriptInterpreter::PushResult(int slot, int32_t value) {
  if (value >= -32767 && value <= 32767) {
    operandStack[slot] = static_cast<int>(kNumber | (static_cast<uint32_t>(value) & 0xFFFF));
  } else {
    temporaries[slot] = value;
    operandStack[slot] = static_cast<int>(kTemporary | static_cast<uint32_t>(slot));
  }
}

// One operator over the top of the stack; false after recording an error.
int CScriptInterpreter::Operate(uint32_t op, int* sp) {
  const uint32_t ch = op & 0xFFFF;
  const int n = *sp;
  int* st = operandStack;
  // The upper half picks the group: 0xA000 assigns or calculates, 0xA200 calculates into the left
  // variable or compares, and 0xA300 to 0xA500 yield 1 or 0.
  switch (op >> 16) {
    case 0xA000: {
      if (ch == '!') {
        if (n < 1) {
          AddError(Jp("単項演算エラー(パラメータ不足)"));
          return 0;
        }
        const int v = GetValue(st[n - 1]);
        if (fatal_) return 0;
        const int r = v == 0 ? 1 : 0;
        // On a variable, '!' writes the variable itself and leaves it on the stack; otherwise just
        // the stacked word changes.
        if (IsVariable(st[n - 1]))
          callback->SetVar(GetVarNumber(st[n - 1]), r);
        else
          st[n - 1] = static_cast<int>(kNumber | static_cast<uint32_t>(r));
        return 1;
      }
      if (ch != '=' && !IsArithmetic(ch)) {
        AddError(Jp("不当な演算子エラー1"));
        return 0;
      }
      if (n < 2) {
        AddError(Jp("代入演算エラー(パラメータ不足)"));
        return 0;
      }
      if (ch == '=') {
        if (!IsVariable(st[n - 2])) {
          AddError(Jp("代入演算エラー(変数以外に代入しています)"));
          return 0;
        }
        const int v = GetValue(st[n - 1]);
        if (fatal_) return 0;
        // The assigned variable stays as the result, which lets assignments chain: a b 5 = = sets
        // b to 5, then a to the value read back from b.
        callback->SetVar(GetVarNumber(st[n - 2]), v);
        *sp = n - 1;
        return 1;
      }
      const int l = GetValue(st[n - 2]);
      const int r = GetValue(st[n - 1]);
      if (fatal_) return 0;
      *sp = n - 1;
      PushResult(n - 2, Arithmetic(ch, l, r));
      return 1;
    }
    case 0xA200: {
      if (ch != '=' && ch != '!' && !IsArithmetic(ch)) {
        AddError(Jp("不当な演算子エラー2"));
        return 0;
      }
      if (n < 2) {
        AddError(Jp("代入演算エラー(パラメータ不足)"));
        return 0;
      }
      // In this group '=' compares and yields 1 or 0; it does not assign.
      if (ch == '=') {
        const int l = GetValue(st[n - 2]);
        const int r = GetValue(st[n - 1]);
        if (fatal_) return 0;
        *sp = n - 1;
        st[n - 2] = static_cast<int>(kNumber | (l == r ? 1u : 0u));
        return 1;
      }
      if (!IsVariable(st[n - 2])) {
        AddError(Jp("代入演算エラー(変数以外に代入しています)"));
        return 0;
      }
      int result;
      if (ch == '!') {
        // The left variable is not read here, just overwritten with the negated right operand.
        const int r = GetValue(st[n - 1]);
        if (fatal_) return 0;
        result = r == 0 ? 1 : 0;
      } else {
        const int l = GetValue(st[n - 2]);
        const int r = GetValue(st[n - 1]);
        if (fatal_) return 0;
        result = Arithmetic(ch, l, r);
      }
      // With variable 100 holding 10, the operand 3 and '-', this stores 7 and keeps variable 100
      // as the result.
      callback->SetVar(GetVarNumber(st[n - 2]), result);
      *sp = n - 1;
      return 1;
    }
    case 0xA300:
    case 0xA400:
    case 0xA500: {
      const uint32_t group = op >> 16;
      bool known;
      if (group == 0xA300)
        known = ch == '&' || ch == '|' || ch == '^' || ch == '=';
      else if (group == 0xA400)
        known = ch == '<' || ch == '>';
      else
        known = ch == '<' || ch == '>' || ch == '!' || ch == '=';
      if (!known) {
        AddError(group == 0xA300 ? Jp("不当な演算子エラー3")
                 : group == 0xA400 ? Jp("不当な演算子エラー4")
                                   : Jp("不当な演算子エラー5"));
        return 0;
      }
      if (n < 2) {
        AddError(group == 0xA300 ? Jp("演算エラー(パラメータ不足)4")
                 : group == 0xA400 ? Jp("演算エラー(パラメータ不足)5")
                                   : Jp("演算エラー(パラメータ不足)6"));
        return 0;
      }
      // Both sides are read before they are combined, so '&' and '|' do not short-circuit.
      const int l = GetValue(st[n - 2]);
      const int r = GetValue(st[n - 1]);
      if (fatal_) return 0;
      bool result;
      if (group == 0xA300) {
        switch (ch) {
          case '&': result = l != 0 && r != 0; break;
          case '|': result = l != 0 || r != 0; break;
          case '^': result = (l != 0) != (r != 0); break;
          default: result = l == r; break;
        }
      } else if (group == 0xA400) {
        result = ch == '<' ? l < r : l > r;
      } else {
        // Here '<' and '>' include equality: 3 '<' 3 gives 1, while group 0xA400 gives 0.
        switch (ch) {
          case '<': result = l <= r; break;
          case '>': result = l >= r; break;
          case '!': result = l != r; break;
          default: result = l == r; break;
        }
      }
      *sp = n - 1;
      st[n - 2] = static_cast<int>(kNumber | (result ? 1u : 0u));
      return 1;
    }
    default:
      AddError(Jp("存在しにゃいかつかえない演算子です"));
      return 0;
  }
}

// Evaluates count argument expressions from position into arguments_; they
// must end before limit. 0 after a data error.
int CScriptInterpreter::EvaluateArguments(int position, int limit, int count) {
  // Expressions vary in length, so each one's used count tells where the next begins. The callers
  // cap count at kStackSize.
  for (int i = 0; i < count; ++i) {
    if (position >= limit) {
      Violation("arguments run past their command", position);
      return 0;
    }
    int used = 1;
    arguments_[i] = Evaluate(position, limit, &used);
    if (fatal_) return 0;
    position += used;
  }
  return 1;
}

