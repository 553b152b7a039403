// Damaged scripts: every position, length, index, target, text and count
// that a script gives is checked; a bad one is recorded and ends the run with
// 10, the interpreter stays usable and nothing outside the words is read.
#include <cctype>
#include <functional>

#include "script_fixture.h"

using namespace script;

namespace {

// Compiles sound scripts, overwrites chosen words of the result, saves it as a script file and
// checks that the interpreter stops with a recorded fault. The kDamages table feeds HostileTest,
// one test per entry; the tests after it cover cases that need several steps, such as state
// changed from outside between runs. Offsets count from P, the length word of the first command,
// whose parameters start at P + 3.
constexpr int P = ScriptAssembler::kHeaderWords;  // the first command
using Code = std::vector<uint32_t>;

struct Damage {
  // Also becomes the test's name, so it has to stay unique once its punctuation is replaced by
  // underscores.
  const char* what;
  const char* source;
  // Gets the whole compiled script, header included. It does nothing where the source itself is
  // the damage, as in the endless loop.
  std::function<void(Code&)> patch;
  const char* error;  // part of the recorded text
};

std::string Zeros(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += ", 0";
  return s;
}

// A choice is laid out as count, string numbers, k, so 251 is followed by 251 strings and one k,
// 252 zeros in all: the words are complete and only the count is too high. It must stay above
// kDamages, which keeps its c_str() pointer and is initialised after it.
const std::string kMany = "cmd 0x66660006, 0x22220006, 251" + Zeros(252) + "\n";

// A message command takes five words, so length 4 cuts off its last one. In x = 100000, word P + 4
// counts the expression's words, P + 5 is the target and P + 6 the constant.
const Damage kDamages[] = {
    {"negative length", "msg \"a\"", [](Code& w) { w[P] = static_cast<uint32_t>(-5); }, "bad command length"},
    {"length past the end", "msg \"a\"", [](Code& w) { w[P] = 0x7FFFFFF0u; }, "bad command length"},
    {"length below 3", "msg \"a\"", [](Code& w) { w[P] = 2; }, "bad command length"},
    {"message number outside", "msg \"a\"", [](Code& w) { w[P + 3] = 999; }, "message number outside"},
    {"negative message number", "msg \"a\"", [](Code& w) { w[P + 3] = static_cast<uint32_t>(-1); }, "message number outside"},
    {"message text outside", "msg \"a\"", [](Code& w) { w[w[kHeaderMessageTable]] = static_cast<uint32_t>(w.size() + 3); },
     "text outside"},
    {"text without its end", "msg \"a\"",
     [](Code& w) {
       // The message table's first entry is the word index of the text. Filling from there to the
       // end of the file with non-zero bytes leaves no terminator to find.
       const uint32_t at = w[w[kHeaderMessageTable]];
       for (size_t i = at; i < w.size(); ++i) w[i] = 0x41414141u;
     },
     "text without its end"},
    {"message without its words", "msg \"a\"", [](Code& w) { w[P] = 4; }, "message without its words"},
    {"negative expression count", "var x = 100\nx = 1", [](Code& w) { w[P + 4] = static_cast<uint32_t>(-1); },
     "expression count"},
    {"expression count past its command", "var x = 100\nx = 1", [](Code& w) { w[P + 4] = 1000; }, "expression count"},
    {"expression outside its command", "var x = 100\nx = 1", [](Code& w) { w[P] = 3; }, "expression outside"},
    {"constant outside the table", "var x = 100\nx = 100000",
     [](Code& w) { w[P + 6] = kConstant | 0xFFFF; }, "constant number outside"},
    {"jump past the end", "goto l\n*l", [](Code& w) { w[P + 3] = static_cast<uint32_t>(w.size() + 1); }, "jump target"},
    {"jump before the start", "goto l\n*l", [](Code& w) { w[P + 3] = static_cast<uint32_t>(-1); }, "jump target"},
    {"block distance past the end", "if 0 { msg \"a\" }", [](Code& w) { w[P + 7] = 100000; }, "block distance outside"},
    {"block distance backwards", "if 0 { msg \"a\" }", [](Code& w) { w[P + 7] = 0; }, "block distance outside"},
    {"block distance to another command", "if 0 { msg \"a\" }", [](Code& w) { w[P + 7] = 4; },
     "does not reach its closing"},
    {"else-if chain with a bad block", "if 0: msg \"a\"\nelif 0 { msg \"b\" }\nelse: msg \"c\"",
     [](Code& w) { w[P + 4 + 5 + 4 + 3] = 3; }, "block distance"},
    {"gosub label outside", "gosub l\n*l", [](Code& w) { w[P + 3] = 5; }, "label number outside"},
    {"gosub negative label", "gosub l\n*l", [](Code& w) { w[P + 3] = static_cast<uint32_t>(-1); }, "label number outside"},
    {"label position outside", "gosub l\n*l", [](Code& w) { w[w[kHeaderLabelTable]] = static_cast<uint32_t>(w.size() + 5); },
     "label outside"},
    {"choice count huge", "choice { \"a\" {} }", [](Code& w) { w[P + 3] = 0x7FFFFFFFu; }, "bad choice"},
    {"choice with negative k", "choice { lead \"q\"; \"a\" {} }", [](Code& w) { w[P + 6] = static_cast<uint32_t>(-1); },
     "bad choice"},
    {"choice with more than 250 words", kMany.c_str(), [](Code&) {}, "bad choice"},
    {"user command arguments past the command", "command u\nu(1)", [](Code& w) { w[P + 3] = 5; }, "arguments run past"},
    {"user command with negative count", "command u\nu(1)", [](Code& w) { w[P + 3] = static_cast<uint32_t>(-1); },
     "bad user command"},
    {"special-variable arguments past the command", "function f\nf(1, 2)", [](Code& w) { w[P + 3] = 3; },
     "arguments run past"},
    {"capture count past the command", "capture 1, 2", [](Code& w) { w[P + 3] = 10; }, "capture count"},
    {"wait without its length", "wait 3", [](Code& w) { w[P] = 4; }, "wait without"},
    {"system words past the command", "sys 0x33330007 1, 2", [](Code& w) { w[P + 3] = 50; }, "count outside"},
    {"system string outside", "sys 0x33330015 1, \"pic\"", [](Code& w) { w[P + 4] = 77; }, "string number outside"},
    {"system command without its words", "sys 0x33330014 1", [](Code& w) { w[P] = 4; }, "without its words"},
    {"voice count past the command", "sys 0x33330008 \"v\", 0", [](Code& w) { w[P + 3] = 9; }, "voice count"},
    {"voice name outside", "sys 0x33330008 \"v\", 0", [](Code& w) { w[P + 4] = 12; }, "string number outside"},
    {"script call name outside", "call \"x\"", [](Code& w) { w[P + 3] = 42; }, "string number outside"},
    {"script call without its words", "call \"x\"", [](Code& w) { w[P] = 4; }, "script call without"},
    {"endless loop", "*l\ngoto l", [](Code&) {}, "too many commands"},
};

class HostileTest : public ScriptTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(HostileTest, EndsTheRunWithTheFaultRecorded) {
  const Damage& d = GetParam();
  Code w = Words(d.source);
  ASSERT_FALSE(w.empty());
  d.patch(w);
  ASSERT_TRUE(WriteScriptFile(dir.Path() + "/spt/bad.spt", w));
  Open("bad");
  // Without a cap on the commands, the endless loop entry would never come back from Run.
  it->SetStepLimit(10000);
  EXPECT_EQ(it->Run(0), kResultEnd);
  // A normal end gives kResultEnd too, so the recorded text is what tells the fault apart.
  EXPECT_NE(std::string(it->LastError()).find(d.error), std::string::npos) << it->LastError();
  EXPECT_GE(it->pc, 0);
  EXPECT_LE(it->pc, it->codeWords);
  // Running again stops at the same place.
  const int pc = it->pc;
  EXPECT_EQ(it->Run(-1), kResultEnd);
  EXPECT_EQ(it->pc, pc);
}

INSTANTIATE_TEST_SUITE_P(Damages, HostileTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                           std::string name;
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so else-if becomes else_if. The cast keeps isalnum defined for
                           // negative char values.
                           for (const char* p = info.param.what; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST_F(ScriptTest, ZeroLengthEndsLikeTheEndOfTheScript) {
  Code w = Words("msg \"a\"\nmsg \"b\"");
  // The first msg fills words P to P + 4, so this is the second one's length. Zero is taken as the
  // end of the script, unlike 2 or -5, which are recorded as a bad command length.
  w[P + 5] = 0;
  ASSERT_TRUE(WriteScriptFile(dir.Path() + "/spt/z.spt", w));
  Open("z");
  EXPECT_EQ(it->Run(0), static_cast<int>(kMessage));
  EXPECT_EQ(it->Run(-1), kResultEnd);
  EXPECT_EQ(std::string(it->LastError()), SjisLiteral("これ以上のスクリプトはありません"));
  EXPECT_EQ(it->pc, P + 5);
}

TEST_F(ScriptTest, StateSetByTheOwnerIsCheckedToo) {
  Load("gosub l\nend\n*l\nmsg \"in\"\nreturn\nreturn\n");
  ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
  // A return position that does not lie in the script.
  it->returnPosition[0] = -7;
  EXPECT_EQ(it->Run(-1), kResultEnd);
  // The refused return has not popped its level.
  EXPECT_EQ(it->gosubDepth, 1);
  // A depth past the limit.
  it->gosubDepth = 300;
  EXPECT_EQ(it->Run(-1), kResultEnd);
  EXPECT_EQ(it->Run(0), kResultEnd);  // the gosub checks it as well
  // Run(0) does not clear the depth, which is why the 300 made the gosub fail above and has to be
  // reset by hand.
  it->gosubDepth = 0;
  // A negative pc or start.
  it->pc = -3;
  EXPECT_EQ(it->Run(-1), kResultEnd);
  EXPECT_EQ(it->Run(-2), kResultEnd);
  EXPECT_EQ(it->Run(it->codeWords + 10), kResultEnd);
  // And the interpreter still runs the script.
  EXPECT_EQ(it->Run(0), static_cast<int>(kMessage));
  EXPECT_EQ(it->SearchCase(1), it->pc);  // "case以外発見" at the return
}

TEST_F(ScriptTest, SearchesOverDamagedScriptsStayInside) {
  Code w = Words("choice { \"a\" { msg \"x\" } \"b\" {} }\nmsg \"after\"");
  // The first case's body claims a block far away.
  const int block = P + 3 + 1 + 2 + 1;  // choice [n][2 strings][k] then the block
  // The block and case commands take four words each, so the body of case 1 starts at block + 8,
  // and the word 3 further on holds its block distance.
  w[block + 4 + 4 + 3] = 0x10000;       // the block of case 1's body
  ASSERT_TRUE(WriteScriptFile(dir.Path() + "/spt/s.spt", w));
  Open("s");
  ASSERT_EQ(it->Run(0), static_cast<int>(kChoice));
  ASSERT_EQ(it->pc, block);
  EXPECT_EQ(it->SearchCase(1), block + 4 + 4);  // found before the damage
  // Reaching case 2 means skipping the body of case 1 by its distance; 0x10000 leads outside, so
  // the search answers codeWords.
  EXPECT_EQ(it->SearchCase(2), it->codeWords);  // the damage ends the script
  EXPECT_NE(std::string(it->LastError()).find("block distance"), std::string::npos);
  // The message scan goes by command lengths, which are whole.
  EXPECT_EQ(it->SearchMessage(1), 1);
}

}  // namespace
