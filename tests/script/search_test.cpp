// Finding places again after a saved game is loaded: messages, choices and
// the gosub stack, also in a script compiled anew.
#include "script_fixture.h"

using namespace script;

namespace {

// Messages are numbered from 0 in source order, whatever their window option. A search puts pc
// behind the message it finds, so after SearchMessage(0) the next stop is message 1, and after
// number 3 only the end is left.
TEST_F(ScriptTest, SearchMessageFindsTheNumber) {
  Load("msg \"zero\"\nmsg off \"one\"\nmsg keep \"two\"\nmsg \"three\"\n");
  for (int n = 0; n < 4; ++n) {
    ASSERT_EQ(it->SearchMessage(n), 1);
    if (n < 3) {
      ASSERT_EQ(it->Run(-1), static_cast<int>(kMessage));
      EXPECT_EQ(rec.last_count, n + 1);  // the message after number n
    } else {
      EXPECT_EQ(it->Run(-1), kResultEnd);
    }
  }
  // A search that fails must leave pc where it was, so that the script can still go on from there.
  const int pc = it->pc;
  EXPECT_EQ(it->SearchMessage(4), 0);
  EXPECT_EQ(it->SearchMessage(-1), 0);
  EXPECT_EQ(it->pc, pc);
  // With no script loaded each search reports failure. SearchCase does so with -1, since its
  // result is otherwise used as a position.
  CScriptInterpreter empty(&rec, 16);
  EXPECT_EQ(empty.SearchMessage(0), 0);
  EXPECT_EQ(empty.SearchSelect(0), 0);
  EXPECT_EQ(empty.SearchCase(0), -1);
  EXPECT_EQ(empty.RestoreStack(), 0);
}

// The first choice is found by its id 5, the second by its time limit 7: both stand in the word
// behind the choices.
TEST_F(ScriptTest, SearchSelectComparesTheWordAfterTheChoices) {
  Load(R"(
choice id 5 { "a" {} "b" {} }
msg "after five"
choice timeout 7 { lead "q"; "a" {} }
msg "after seven"
choice { "plain" {} }
msg "after plain"
)");
  const struct {
    int key;
    const char* next;
  } cases[] = {{5, "after five"}, {7, "after seven"}};
  for (const auto& c : cases) {
    ASSERT_EQ(it->SearchSelect(c.key), 1) << c.key;
    // Neither choice has an answer 99. The word at the position returned is a distance counted
    // from that word itself, so adding it to pc leads behind the whole choice.
    it->pc = it->SearchCase(99);  // past the answers
    it->pc += it->code[it->pc];
    ASSERT_EQ(it->Run(-1), static_cast<int>(kMessage));
    EXPECT_EQ(rec.last_text, c.next);
  }
  // A choice without the optional words has k in that place.
  ASSERT_EQ(it->SearchSelect(0), 1);
  EXPECT_EQ(it->SearchSelect(9), 0);
}

// A saved game keeps return-point numbers, not positions; a new build of
// the script moves every position but keeps the gosubs in order.
TEST_F(ScriptTest, SavedStackFindsItsWayInANewBuild) {
  const char* v1 = R"(
var t = 100
gosub outer
msg "end"
end
*outer
gosub inner
msg "after inner"
return
*inner
msg "in inner"
return
)";
  // The added assignments move every position, while the two gosubs and the three messages keep
  // their order and so their numbers.
  const char* v2 = R"(
var t = 100
t = 1
t = 2
gosub outer
msg "end"
end
*outer
t = 3
gosub inner
t = 4
msg "after inner"
return
*inner
t = 5
msg "in inner"
return
)";
  Build({{"v1", v1}});
  Open("v1");
  ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
  ASSERT_EQ(rec.last_text, "in inner");
  const int depth = it->gosubDepth;
  ASSERT_EQ(depth, 2);
  // Copied out because Open below destroys this interpreter.
  const int points[2] = {it->returnPoint[0], it->returnPoint[1]};
  const int message = rec.last_count;
  const int old_positions[2] = {it->returnPosition[0], it->returnPosition[1]};

  Build({{"v2", v2}});
  Open("v2");
  it->gosubDepth = depth;
  // RestoreStack expects return-point numbers in returnPosition and replaces them with positions
  // in the loaded script; the numbers end up in returnPoint.
  it->returnPosition[0] = points[0];
  it->returnPosition[1] = points[1];
  ASSERT_EQ(it->RestoreStack(), 1);
  EXPECT_EQ(it->returnPoint[0], points[0]);
  EXPECT_NE(it->returnPosition[0], old_positions[0]);
  EXPECT_NE(it->returnPosition[1], old_positions[1]);
  ASSERT_EQ(it->SearchMessage(message), 1);
  ASSERT_EQ(it->Run(-1), static_cast<int>(kMessage));
  EXPECT_EQ(rec.last_text, "after inner");
  // Only "t = 4" stores this value, and it stands between the gosub and the message, so the return
  // landed right behind the gosub.
  EXPECT_EQ(rec.vars[100], 4);
  ASSERT_EQ(it->Run(-1), static_cast<int>(kMessage));
  EXPECT_EQ(rec.last_text, "end");
  EXPECT_EQ(it->Run(-1), static_cast<int>(kEndLevel));
}

// A refused stack must also be emptied, or a later return would use its bad entries. The single
// gosub makes 0 the only valid number.
TEST_F(ScriptTest, SavedStackThatDoesNotFitIsRefused) {
  Load("gosub a\n*a\nmsg \"x\"\nreturn\n");
  const struct {
    const char* what;
    int depth;
    int point;
  } cases[] = {{"depth past the limit", 250, 0}, {"negative depth", -1, 0}, {"no such return point", 1, 7},
               {"negative return point", 1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    it->gosubDepth = c.depth;
    it->returnPosition[0] = c.point;
    EXPECT_EQ(it->RestoreStack(), 0);
    EXPECT_EQ(it->gosubDepth, 0);
  }
  // A table entry that does not lead to a gosub command.
  std::vector<uint32_t> w = Words("gosub a\n*a\nmsg \"x\"\nreturn\n");
  // The header word holds where the gosub table starts, and the table's first word where the gosub
  // lies. The number stays in range, so only a look at the command itself can refuse it.
  w[w[kHeaderGosubTable]] = ScriptAssembler::kHeaderWords + 5;  // the message
  ASSERT_TRUE(WriteScriptFile(dir.Path() + "/spt/g.spt", w));
  Open("g");
  it->gosubDepth = 1;
  it->returnPosition[0] = 0;
  EXPECT_EQ(it->RestoreStack(), 0);
  // An empty stack needs no table entry, so it is restored even in the damaged script.
  it->gosubDepth = 0;
  EXPECT_EQ(it->RestoreStack(), 1);
}

// Each stop leaves pc just behind the command that caused it, which gives the tables' answers an
// independent value to be compared with.
TEST_F(ScriptTest, TablesLeadBackToTheirCommands) {
  Load(R"(
command u
*a
call "x"
u(1)
*b
call2 "y"
u()
msg "end"
)");
  ASSERT_EQ(it->Run(0), static_cast<int>(kCall));
  EXPECT_EQ(it->PositionAfterCall(0), it->pc);
  ASSERT_EQ(it->Run(-1), kResultUserCommand);
  EXPECT_EQ(it->PositionAfterUserCommand(0), it->pc);
  // Label b follows u(1) directly, so both share one position.
  EXPECT_EQ(it->LabelPosition(1), it->pc);  // label b
  ASSERT_EQ(it->Run(-1), static_cast<int>(kCall16));
  EXPECT_EQ(it->PositionAfterCall(1), it->pc);
  ASSERT_EQ(it->Run(-1), kResultUserCommand);
  EXPECT_EQ(it->PositionAfterUserCommand(1), it->pc);
  EXPECT_EQ(it->LabelPosition(0), ScriptAssembler::kHeaderWords);
  // Labels, calls and user commands have two entries each here, so 2 is the first number past each
  // table.
  for (int bad : {-1, 2, 1 << 30}) {
    EXPECT_EQ(it->LabelPosition(bad), -1);
    EXPECT_EQ(it->PositionAfterCall(bad), -1);
    EXPECT_EQ(it->PositionAfterUserCommand(bad), -1);
  }
  // A table entry that leads to another kind of command.
  std::vector<uint32_t> w = Words("command u\ncall \"x\"\nu()\n");
  // Both numbers stay valid, but each table now leads to the other's kind of command, which must
  // give -1 and not a wrong position.
  std::swap(w[w[kHeaderScriptCallTable]], w[w[kHeaderUserCommandTable]]);
  ASSERT_TRUE(WriteScriptFile(dir.Path() + "/spt/swapped.spt", w));
  Open("swapped");
  EXPECT_EQ(it->PositionAfterCall(0), -1);
  EXPECT_EQ(it->PositionAfterUserCommand(0), -1);
}

}  // namespace
