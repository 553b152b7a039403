// Expressions: operand forms, every operator, temporaries, division by zero
// and the recorded expression errors.
#include "script_fixture.h"

using namespace script;

namespace {

// Runs short expressions and statements through the interpreter and compares the variables and the
// error text left behind. Value and ErrorOf wrap a snippet in a small script, load it, put start
// values into rec.vars and run from word 0 until the closing msg stops the run with kMessage. The
// later tests also look inside the interpreter, at the operand stack, the temporaries and the
// counted variable reads.
class ExpressionTest : public ScriptTest {
 protected:
  // Evaluates "r = EXPR" with a = 7, b = 3 and gives r.
  int Value(const std::string& expr) {
    Load("var r = 100, a = 101, b = 102\nconst BIG = 100000\nr = " + expr + "\nmsg \"x\"\n");
    rec.vars[101] = 7;
    rec.vars[102] = 3;
    EXPECT_EQ(it->Run(0), static_cast<int>(kMessage)) << expr;
    return rec.vars[100];
  }
  // Runs one statement and gives the error it recorded ("" for none).
  std::string ErrorOf(const std::string& statement) {
    Load("var v = 150\n" + statement + "\nmsg \"next\"\n");
    rec.vars[150] = 5;
    EXPECT_EQ(it->Run(0), static_cast<int>(kMessage)) << statement;  // the script goes on
    return it->errorFlag ? Utf8(it->LastError()) : "";
  }
};

// With a = 7 and b = 3, a ^ b gives 4 as a bit operation, while a ^^ b gives 0 because both sides
// are non-zero. 10 - 4 - 3 = 3 pins grouping from the left, and a / 2 * 2 + a % 2 is 3 * 2 + 1 =
// 7.
TEST_F(ExpressionTest, EveryOperator) {
  const struct {
    const char* expr;
    int value;
  } cases[] = {
      {"a + b", 10},        {"a - b", 4},          {"a * b", 21},         {"a / b", 2},
      {"a % b", 1},         {"a & b", 3},          {"a ^ b", 4},          {"a | b", 7},
      {"a == b", 0},        {"a == 7", 1},         {"a != b", 1},         {"a < b", 0},
      {"b < a", 1},         {"a > b", 1},          {"a <= 7", 1},         {"a <= 6", 0},
      {"a >= 8", 0},        {"a >= 7", 1},         {"a && 0", 0},         {"a && b", 1},
      {"0 || b", 1},        {"0 || 0", 0},         {"a ^^ b", 0},         {"a ^^ 0", 1},
      {"[a 7 op2=]", 1},    {"[a 8 op2=]", 0},     {"[a 7 op3=]", 1},     {"[a 7 op5=]", 1},
      {"1 + 2 * 3", 7},     {"(1 + 2) * 3", 9},    {"10 - 4 - 3", 3},     {"-a", -7},
      {"-5 * -b", 15},      {"a > b == 1", 1},     {"0 - 1 < 1", 1},      {"BIG + 1", 100001},
      {"%5 + 2", 7},        {"a / 2 * 2 + a % 2", 7},
  };
  for (const auto& c : cases) EXPECT_EQ(Value(c.expr), c.value) << c.expr;
}

// An assignment leaves its variable for the operator to its left, so r = a += 5 ends with both at
// 12. The ! forms write back as well: r = !a turns a itself into 0, whereas [%7 op0!] has no
// variable to store into and leaves a at 7. With op2! the stored value comes from the right
// operand: 0 stores 1 and 4 stores 0.
TEST_F(ExpressionTest, AssignmentsKeepTheVariableOnTheStack) {
  const struct {
    const char* statement;
    int a;  // a afterwards (from 7)
    int r;  // r afterwards
  } cases[] = {
      {"r = a += 5", 12, 12},   {"r = a -= 10", -3, -3},  {"r = a *= 3", 21, 21},   {"r = a /= 2", 3, 3},
      {"r = a %= 4", 3, 3},     {"r = a &= 6", 6, 6},     {"r = a ^= 1", 6, 6},     {"r = a |= 8", 15, 15},
      {"r = a /= 0", 7, 7},     {"r = a %= 0", 0, 0},     {"r = [a 0 op2!]", 1, 1}, {"r = [a 4 op2!]", 0, 0},
      {"r = a = b = 4", 4, 4},  {"r = !a", 0, 0},         {"r = !!a", 1, 1},        {"r = [%7 op0!]", 7, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    Load(std::string("var r = 100, a = 101, b = 102\n") + c.statement + "\nmsg \"x\"\n");
    rec.vars[101] = 7;
    ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
    EXPECT_EQ(rec.vars[101], c.a);
    EXPECT_EQ(rec.vars[100], c.r);
    EXPECT_FALSE(it->errorFlag) << Utf8(it->LastError());
  }
}

TEST_F(ExpressionTest, LargeResultsGoThroughTemporaries) {
  EXPECT_EQ(Value("32767 + 1"), 32768);
  EXPECT_EQ(Value("(32767 + 1) * 2 - 65536"), 0);
  EXPECT_EQ(Value("0 - 32767 - 1"), -32768);
  EXPECT_EQ(Value("-32768"), -32768);
  EXPECT_EQ(Value("BIG * BIG"), static_cast<int>(100000u * 100000u));
  // A temporary keeps the value of its stack slot for a later single read.
  Load("var r = 100\nr = 1 + 40000\nr = $1\nmsg \"x\"\n");
  // r takes stack slot 0 and the 1 takes slot 1, where the sum 40001 is then kept, so $1 in the
  // next statement reads temporary 1.
  ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
  EXPECT_EQ(rec.vars[100], 40001);
  EXPECT_EQ(static_cast<uint32_t>(it->operandStack[0]), kVariable | 100);
}

// Division by zero hands back the dividend, and the remainder is 0. INT32_MIN / -1 does not fit an
// int and is undefined in plain C++, so the interpreter has to produce the wrapped value itself.
TEST_F(ExpressionTest, DivisionByZeroAndOverflowDoNotTrap) {
  EXPECT_EQ(Value("10 / 0"), 10);
  EXPECT_EQ(Value("10 % 0"), 0);
  EXPECT_EQ(Value("-2147483648 / -1"), INT32_MIN);
  EXPECT_EQ(Value("-2147483648 % -1"), 0);
  EXPECT_EQ(Value("2147483647 + 1"), INT32_MIN);
  EXPECT_EQ(Value("-7 / 2"), -3);
  EXPECT_EQ(Value("-7 % 2"), -1);
}

TEST_F(ExpressionTest, VariablesFrom100AreReadWithGetVar) {
  Load("var a = 101, b = 102, r = 100\nr = a - b\nmsg \"x\"\n");
  ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
  // Variables from 100 on are read with GetVar inside a postfix list.
  EXPECT_EQ(rec.gets, 3);
  EXPECT_EQ(rec.special_gets, 0);
}

TEST_F(ExpressionTest, ErrorsGiveZeroAndTheScriptGoesOn) {
  const struct {
    const char* statement;
    const char* error;
  } cases[] = {
      {"[5 3 op0=]", "代入演算エラー(変数以外に代入しています)"},
      {"[5 3 op2+]", "代入演算エラー(変数以外に代入しています)"},
      {"[%5 3 op0=]", "代入演算エラー(変数以外に代入しています)"},
      {"[1 op0+]", "代入演算エラー(パラメータ不足)"},
      {"[1 op0=]", "代入演算エラー(パラメータ不足)"},
      {"[v op2+]", "代入演算エラー(パラメータ不足)"},
      {"[op0!]", "単項演算エラー(パラメータ不足)"},
      {"[1 op3&]", "演算エラー(パラメータ不足)4"},
      {"[1 op4<]", "演算エラー(パラメータ不足)5"},
      {"[1 op5<]", "演算エラー(パラメータ不足)6"},
      {"[1 2 op0<]", "不当な演算子エラー1"},
      {"[1 2 op2<]", "不当な演算子エラー2"},
      {"[1 2 op3+]", "不当な演算子エラー3"},
      {"[1 2 op4=]", "不当な演算子エラー4"},
      {"[1 2 op5+]", "不当な演算子エラー5"},
      {"[1 2 word(0xA1000026)]", "存在しにゃいかつかえない演算子です"},
      {"[1 2 word(0x70000001)]", "計算式につかえないものがあります"},
      {"[1 2]", "ポーランド演算スタックがへんです"},
      {"[]", "ポーランド演算スタックがへんです"},
      {"[word(0x93000001)]", "変数でも数値でもにゃいのに・・・"},
      {"[word(0x80010001)]", "変数でも数値でもにゃいのに・・・"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    EXPECT_EQ(ErrorOf(c.statement), c.error);
    EXPECT_EQ(rec.last_text, "next");
  }
  // An error ends the evaluation: the assignment after it does not happen.
  Load("var v = 150\nv = [op0+] + 1\nmsg \"x\"\n");
  // If the failed list counted as 0 and the sum went on, v would become 1 instead of staying 4.
  rec.vars[150] = 4;
  ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
  EXPECT_EQ(rec.vars[150], 4);
  EXPECT_EQ(Utf8(it->LastError()), "代入演算エラー(パラメータ不足)");
}

TEST_F(ExpressionTest, OperandStackHolds255Entries) {
  // The ones come before the operators, so ones(3) gives v = [1 1 1 op0+ op0+ ] and the whole list
  // is on the stack at once. The target v takes an entry too: 254 ones fill 255 entries and sum to
  // 254, while 255 ones need 256 and fail, leaving v at 5.
  auto ones = [](int n) {
    std::string s = "v = [";
    for (int i = 0; i < n; ++i) s += "1 ";
    for (int i = 1; i < n; ++i) s += "op0+ ";
    return s + "]";
  };
  EXPECT_EQ(ErrorOf(ones(254)), "");  // with v: 255 entries
  EXPECT_EQ(rec.vars[150], 254);
  EXPECT_EQ(ErrorOf(ones(255)), "計算式が複雑すぎますにゃ");
  EXPECT_EQ(rec.vars[150], 5);
}

TEST_F(ExpressionTest, SingleOperandForms) {
  ScriptAssembler a;
  const int big = a.Constant(123456);
  a.Command(kTypeHeader + 0, 0, {});
  const std::vector<uint32_t> operands = {
      kVariable | 5,  kVariable | 150, kSmallNumber | 9, kNumber | 0xFFFF, kConstant | static_cast<uint32_t>(big),
      kTemporary | 0x103, 0xC0000007u, 0xDEADBEEFu};
  const int first = a.Here();
  for (uint32_t w : operands) a.Raw({static_cast<int32_t>(w)});
  std::vector<uint32_t> words;
  ASSERT_TRUE(a.Finish(&words, nullptr));
  ASSERT_TRUE(WriteScriptFile(dir.Path() + "/spt/s.spt", words));
  Open("s");
  rec.vars[5] = 55;
  rec.vars[150] = 1500;
  it->temporaries[3] = -77;
  // The low 16 bits 0xFFFF of a number are sign-extended to -1, 0x103 selects temporary 3, and the
  // last two words come back unchanged.
  const int expect[] = {55, 1500, 9, -1, 123456, -77, static_cast<int>(0xC0000007u), static_cast<int>(0xDEADBEEFu)};
  for (size_t i = 0; i < operands.size(); ++i) {
    int len = 0;
    EXPECT_EQ(it->CalcExpression(first + static_cast<int>(i), &len), expect[i]) << i;
    EXPECT_EQ(len, 1);
  }
  // A whole single operand with the high bits 8 always asks GetSpecialVar.
  EXPECT_EQ(rec.special_gets, 3);
  EXPECT_EQ(rec.gets, 3);
  // The same word can be read in two ways: GetVarNumber takes the small number 9 for variable
  // number 0x8009, while GetValue gives plain 9.
  EXPECT_EQ(CScriptInterpreter::GetVarNumber(static_cast<int>(kSmallNumber | 9)), 0x8009);
  EXPECT_EQ(CScriptInterpreter::GetVarNumber(static_cast<int>(kNumber | 9)), -1);
  EXPECT_EQ(it->GetValue(static_cast<int>(kSmallNumber | 9)), 9);
  EXPECT_EQ(it->GetValue(static_cast<int>(kVariable | 150)), 1500);
}

// A condition holds only for values above zero, so -1 is false here, unlike in C++. One loaded
// script serves all the cases, since Run(0) starts it again, and the first message reached shows
// which way the if went.
TEST_F(ExpressionTest, ConditionsTestAboveZero) {
  const struct {
    int v;
    bool taken;
  } cases[] = {{1, true}, {40000, true}, {0, false}, {-1, false}, {INT32_MIN, false}};
  Load("var v = 150\nif v: msg \"yes\"\nmsg \"no\"\n");
  for (const auto& c : cases) {
    rec.vars[150] = c.v;
    ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
    EXPECT_EQ(rec.last_text, c.taken ? "yes" : "no") << c.v;
  }
}

}  // namespace
