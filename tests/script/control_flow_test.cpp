// Control flow of a run: branches, loops, blocks, cases, gosubs, script
// calls and the codes that stop a run.
#include "script_fixture.h"

using namespace script;

namespace {

// The script declares x but never assigns it, so the value set before each run decides the branch.
// Both 1 and -4 fail all three conditions and reach the else. The second stop must be "after",
// which shows that no other branch ran.
TEST_F(ScriptTest, IfChainEntersExactlyOneBranch) {
  const char* src = R"(
var x = 100
if x > 5: msg "big"
elif x > 2 { msg "middle" }
elif x == 0: msg "zero"
else {
  msg "small"
}
msg "after"
)";
  const struct {
    int x;
    const char* branch;
  } cases[] = {{7, "big"}, {3, "middle"}, {0, "zero"}, {1, "small"}, {-4, "small"}};
  Load(src);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    rec.vars[100] = c.x;
    ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
    EXPECT_EQ(rec.last_text, c.branch);
    ASSERT_EQ(RunToStop(), static_cast<int>(kMessage));
    EXPECT_EQ(rec.last_text, "after");
  }
}

// Collects every message up to the end of the run, so a body entered by mistake shows up as well
// as one left out. With x = 0 and y = 1 the inner if must stay skipped although its own condition
// holds.
TEST_F(ScriptTest, NestedBlocksAreSkippedWhole) {
  Load(R"(
var x = 100, y = 101
if x {
  if y: msg "x and y"
  else {
    msg "x only"
    { msg "inner" }
  }
} else: msg "neither"
msg "after"
)");
  const struct {
    int x, y;
    std::vector<std::string> messages;
  } cases[] = {{1, 1, {"x and y", "after"}}, {1, 0, {"x only", "inner", "after"}}, {0, 1, {"neither", "after"}}};
  for (const auto& c : cases) {
    rec.vars[100] = c.x;
    rec.vars[101] = c.y;
    std::vector<std::string> got;
    int r = it->Run(0);
    // Any result but a message ends the loop; the check below then requires it to be the regular
    // end.
    while (r == static_cast<int>(kMessage)) {
      got.push_back(rec.last_text);
      r = RunToStop();
    }
    EXPECT_EQ(r, kResultEnd);
    EXPECT_EQ(got, c.messages);
  }
}

// The sum takes 1, 3 and 4: at i = 2 continue skips the addition, and at i = 5 break leaves before
// it, so i stays 5 and the sum is 8. The second loop is never entered, since 8 is not above 100.
TEST_F(ScriptTest, LoopsWithBreakAndContinue) {
  Load(R"(
var i = 100, sum = 101
i = 0
sum = 0
while i < 6 {
  i += 1
  if i == 2: continue
  if i == 5: break
  sum += i
}
while sum > 100: sum = 0
msg "done"
)");
  ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
  EXPECT_EQ(rec.vars[100], 5);
  EXPECT_EQ(rec.vars[101], 1 + 3 + 4);
}

TEST_F(ScriptTest, CasesAreFoundAfterAChoiceAndSkippedInNormalFlow) {
  Load(R"(
choice {
  "one" { msg "first" }
  "two": msg "second"
}
msg "after"
switch {
  case 7: msg "seven"
  case 65538: msg "wide"
}
msg "end"
)");
  ASSERT_EQ(it->Run(0), static_cast<int>(kChoice));
  // After a choice stops the run, pc stands on the block with the answers. The position is kept so
  // that each search below can start from it.
  const int block = it->pc;
  // Normal flow steps over every case body.
  it->pc = block;
  EXPECT_EQ(RunToStop(), static_cast<int>(kMessage));
  EXPECT_EQ(rec.last_text, "after");
  EXPECT_EQ(RunToStop(), static_cast<int>(kMessage));
  EXPECT_EQ(rec.last_text, "end");

  const struct {
    int key;
    const char* message;
    const char* error;
  } cases[] = {{1, "first", ""}, {2, "second", ""}, {3, "after", "case以外発見"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    it->pc = block;
    // errorNext moves when an error is recorded. LastError is read only if it moved, so that an
    // older message is not taken for one from this search.
    const int errors = it->errorNext;
    // The search starts at pc and returns the position to go on from; the caller has to store it.
    // With key 3 no case fits, an error is recorded and the run goes on behind the block.
    it->pc = it->SearchCase(c.key);
    EXPECT_EQ(std::string(it->errorNext != errors ? it->LastError() : ""), SjisLiteral(c.error));
    ASSERT_EQ(RunToStop(), static_cast<int>(kMessage));
    EXPECT_EQ(rec.last_text, c.message);
    // For key 3 the message just checked was already "after", so there is no second one to wait
    // for.
    if (c.key != 3) {
      ASSERT_EQ(RunToStop(), static_cast<int>(kMessage));
      EXPECT_EQ(rec.last_text, "after");
    }
  }
  // A case key is compared by its low 16 bits; past the last command the
  // search gives 0 with its own error.
  ASSERT_EQ(it->SearchMessage(2), 1);  // pc after "after": the switch
  it->pc += 3;                         // on its block
  // 65538 is 65536 + 2, so its low 16 bits are 2 and this key finds it after passing case 7.
  it->pc = it->SearchCase(2);
  ASSERT_EQ(RunToStop(), static_cast<int>(kMessage));
  EXPECT_EQ(rec.last_text, "wide");
  it->pc = it->codeWords;
  EXPECT_EQ(it->SearchCase(1), 0);
}

// Every entry into down adds 1 to n and calls down again while n is below limit, so limit is the
// number of gosubs open at the same time.
TEST_F(ScriptTest, GosubNestsUpTo249AndReturns) {
  const char* src = R"(
var n = 100, limit = 101
n = 0
gosub down
msg "back"
end
*down
n += 1
if n < limit: gosub down
return
)";
  Load(src);
  rec.vars[101] = 249;
  ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
  EXPECT_EQ(rec.vars[100], 249);
  // Every return took back one level, so none is left over after the 249 calls.
  EXPECT_EQ(it->gosubDepth, 0);

  // The 250th gosub fails: -1, depth left at 249, pc at that gosub.
  rec.vars[101] = 250;
  ASSERT_EQ(it->Run(0), kResultError);
  EXPECT_EQ(it->gosubDepth, 249);
  EXPECT_EQ(std::string(it->LastError()), SjisLiteral("サブルーチンコールが250段を超えました"));
  EXPECT_EQ(static_cast<uint32_t>(it->code[it->pc + 2]), kGosub);
  // At depth 249 the slots 0 to 248 are in use. The lowest was filled by the gosub of the main
  // part and the top one by the gosub inside down, so the entries hold the gosubs' order in the
  // script, not word positions.
  EXPECT_EQ(it->returnPoint[0], 0);
  EXPECT_EQ(it->returnPoint[248], 1);
}

// The failed return leaves pc on itself, so the "b" behind it is not reached.
TEST_F(ScriptTest, ReturnWithoutGosubStops) {
  Load("msg \"a\"\nreturn\nmsg \"b\"\n");
  ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
  const int at = it->pc;
  EXPECT_EQ(RunToStop(), kResultError);
  EXPECT_EQ(it->pc, at);
  EXPECT_EQ(std::string(it->LastError()), SjisLiteral("return without subエラー"));
}

// The moves column tells whether pc is left behind the stopping command or still on it. end and
// reset stay where they are, so running on from there would meet them again.
TEST_F(ScriptTest, StopCodesAndWhereTheyLeavePc) {
  const struct {
    const char* command;
    int result;
    bool moves;
  } cases[] = {
      {"end", static_cast<int>(kEndLevel), false},     {"reset", static_cast<int>(kToControl), false},
      {"storyend", static_cast<int>(kStoryEnd), true}, {"sceneend", static_cast<int>(kSceneEnd), true},
      {"ctrl 0x5556000E", static_cast<int>(kStop0E), true}, {"ctrl 0x55560013", static_cast<int>(kStop13), true},
      {"wait 3", static_cast<int>(kWait), true},       {"capture 4, 500", static_cast<int>(kCapture), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // The control command in front has an unknown code and must be passed over without stopping
    // the run.
    Load(std::string("ctrl 0x55560099\n") + c.command + "\n");
    EXPECT_EQ(it->Run(0), c.result);
    const int at = ScriptAssembler::kHeaderWords + 3;  // after the unknown control command
    // The first word of a command is its length, so adding it to the command's position gives the
    // next command.
    EXPECT_EQ(it->pc, c.moves ? at + it->code[at] : at);
  }
  // Running off the end and starting past it give 10.
  Load("x = 1\nvar x = 100\n");
  EXPECT_EQ(it->Run(0), kResultEnd);
  EXPECT_EQ(it->Run(it->codeWords), kResultEnd);
  // A negative start means going on from the current pc, which is at the end here.
  EXPECT_EQ(it->Run(-1), kResultEnd);
  // With no script loaded the answer is the error code, not the regular end.
  CScriptInterpreter empty(&rec, 16);
  EXPECT_EQ(empty.Run(0), kResultError);
}

// Run answers kMessage for all three kinds of message, so the kind can only be told from the code
// handed to the game.
TEST_F(ScriptTest, MessageKindsHandOverTheirWords) {
  Load(R"(
msg "one"
msg off "two", 77
msg keep "three"
wait 0
wait 12
capture 3, 400, 9
)");
  const struct {
    uint32_t code;
    int count;
    const char* text;
    int extra;
  } messages[] = {{kMessage, 0, "one", 0}, {kMessageNoWindow, 1, "two", 77}, {kMessageKeepWindow, 2, "three", 0}};
  for (const auto& m : messages) {
    ASSERT_EQ(RunToStop(), static_cast<int>(kMessage));
    EXPECT_EQ(rec.last_code, static_cast<int>(m.code));
    EXPECT_EQ(rec.last_count, m.count);  // the message number
    EXPECT_EQ(rec.last_text, m.text);
    EXPECT_EQ(rec.last_extra, m.extra);
  }
  // A wait of 0 is handed over but does not stop the run.
  rec.functions = 0;
  ASSERT_EQ(RunToStop(), static_cast<int>(kWait));
  // Two calls were made by one run: wait 0 passed without stopping, then wait 12 stopped it and
  // left its argument in last_args.
  EXPECT_EQ(rec.functions, 2);
  EXPECT_EQ(rec.last_args, std::vector<int>({12}));
  ASSERT_EQ(RunToStop(), static_cast<int>(kCapture));
  EXPECT_EQ(rec.last_count, 3);
  EXPECT_EQ(rec.last_args, std::vector<int>({3, 400, 9}));
  EXPECT_EQ(RunToStop(), kResultEnd);
}

TEST_F(ScriptTest, ChoiceLayouts) {
  Load(R"(
choice { "a" {} "b" {} }
choice { lead "Q?"; "a" {} "b" {} "c" {} }
choice timeout 3000 default 2 kind 5 id 9 { lead "Q?"; "a" {} "b" {} }
cmd 0x66660006, 0x22220006, 2, 10, 11, 33, 0
)");
  struct Case {
    // The count covers the texts and the four tail words but not n and k. The timeout choice has 2
    // answers and 1 lead line, so it counts 2 + 1 + 4 = 7 and hands over 9 words.
    int count;
    std::vector<int> head;  // n, k
    std::vector<int> tail;  // A, B, C, 0
  };
  const Case cases[] = {
      {6, {2, 0}, {0, 0, 0, 0}},     // exactly n + 5 words: k = 0, A = B = C = 0
      {8, {3, 1}, {0, 0, 0, 0}},     // lead lines count in k
      {7, {2, 1}, {3000, 2, 5, 0}},  // with the optional words
      {6, {2, 0}, {33, 11, 0, 0}},   // one optional word: B is the word before it
  };
  for (const Case& c : cases) {
    ASSERT_EQ(RunToStop(), static_cast<int>(kChoice));
    EXPECT_EQ(rec.last_count, c.count);
    ASSERT_EQ(rec.last_args.size(), static_cast<size_t>(c.count + 2));
    EXPECT_EQ(std::vector<int>(rec.last_args.begin(), rec.last_args.begin() + 2), c.head);
    EXPECT_EQ(std::vector<int>(rec.last_args.end() - 4, rec.last_args.end()), c.tail);
    // Only the second choice has a count of 8. Its texts are words 2 to 5: the lead line, marked
    // with a leading @, then the three answers.
    if (c.count == 8) {
      EXPECT_STREQ(it->GetString(rec.last_args[2]), "@Q?");
      EXPECT_STREQ(it->GetString(rec.last_args[5]), "c");
    }
    // Step over the answers' block to the next choice.
    it->pc = it->SearchCase(99);
    it->pc += it->code[it->pc];
  }
}

// Functions report and let the run go on, while a user command stops it. One Run therefore logs
// stopf5, layer and then shop, with shop's argument evaluated as 4 * 2 = 8.
TEST_F(ScriptTest, UserAndSpecialVariableCommands) {
  Load(R"(
var v = 150
command first
command shop
function layer
function stopf5
v = 4
stopf5()
layer(v + 1, -2, 70000)
shop(v * 2)
shop()
msg "x"
)");
  ASSERT_EQ(it->Run(0), kResultUserCommand);
  // A function's subtype is its word index in function.xtx.
  EXPECT_EQ(std::vector<std::string>(rec.log.end() - 3, rec.log.end()), std::vector<std::string>({"S 2", "S 0", "U 1"}));
  EXPECT_EQ(rec.user_command, 1);
  EXPECT_EQ(rec.values_, std::vector<int>({8}));
  // This number counts the user commands in script order and does not tell which command it is:
  // both calls are shop, command 1, but they are numbered 0 and 1.
  EXPECT_EQ(it->UserCommandNumber(), 0);
  const int after = it->pc;
  EXPECT_EQ(static_cast<uint32_t>(it->code[after + 1]), kTypeUserCommand);
  ASSERT_EQ(RunToStop(), kResultUserCommand);
  // The second shop has no arguments, so the 8 of the first one must not be left behind.
  EXPECT_TRUE(rec.values_.empty());
  EXPECT_EQ(it->UserCommandNumber(), 1);
  // The table of user commands finds each by its number.
  EXPECT_EQ(it->code[it->userCommandTable + 1], after);
}

// v + 1 gives 5 with the value assigned just before, and 70000 shows that an argument is not cut
// to 16 bits.
TEST_F(ScriptTest, SpecialVariableArgumentsAreEvaluatedInOrder) {
  Load("var v = 150\nfunction f\nv = 4\nf(v + 1, -2, 70000)\nmsg \"x\"\n");
  ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
  EXPECT_EQ(rec.special_command, 0);
  EXPECT_EQ(rec.values_, std::vector<int>({5, -2, 70000}));
}

// call and call2 share one numbering. A replace takes no number and leaves the last one standing,
// so it still reads 1 after "b" and the next call gets 2.
TEST_F(ScriptTest, ScriptCallsKeepTheirCallNumbers) {
  Load("call \"a\"\ncall2 \"b\"\nreplace \"c\"\ncall \"a\"\n");
  const struct {
    uint32_t code;
    const char* name;
    int call_number;
  } cases[] = {{kCall, "a", 0}, {kCall16, "b", 1}, {kReplace, "c", 1}, {kCall, "a", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(RunToStop(), static_cast<int>(c.code));
    EXPECT_EQ(rec.last_code, static_cast<int>(c.code));
    EXPECT_EQ(rec.last_text, c.name);
    EXPECT_EQ(it->CallNumber(), c.call_number);
    // pc is after the command; the call table finds numbered calls again.
    const int len = c.code == kReplace ? 4 : 5;
    // Going back by the command's length finds its start, where offset 2 holds the code. A replace
    // is one word shorter than the numbered calls.
    EXPECT_EQ(static_cast<uint32_t>(it->code[it->pc - len + 2]), c.code);
    if (c.code != kReplace) {
      // The table entry at the call's number holds the start of the command, not the position
      // after it.
      EXPECT_EQ(it->code[it->scriptCallTable + c.call_number], it->pc - len);
    }
  }
}

// A replacing call loads another script into the interpreter that is
// running; the position the game gives the new script must survive.
class Replacer : public Recorder {
 public:
  // Set after construction, because the interpreter needs the recorder for its own constructor. It
  // must be set before a script reaches a replace, since Function uses it unchecked.
  CScriptInterpreter* target = nullptr;
  // Called from inside Run, so the load below exchanges the code while the replace command is
  // still being carried out.
  int Function(int code, int count, int* args, int extra) override {
    Recorder::Function(code, count, args, extra);
    if (static_cast<uint32_t>(code) == kReplace) {
      // For a script call args points to the name's characters, not to numbers.
      std::string path = std::string("spt\\") + reinterpret_cast<const char*>(args) + ".spt";
      loaded = target->LoadScript(path.c_str());
      // Run must not add the old command's length to this position when it gets control back.
      target->pc = 0;
    }
    return 0;
  }
  int loaded = 0;
};

TEST_F(ScriptTest, ReplacedScriptStartsWhereTheGameSaid) {
  Build({{"first", "x = 1\nreplace \"second\"\nmsg \"not here\"\nvar x = 100\n"}, {"second", "msg \"second\"\n"}});
  Replacer game;
  CScriptInterpreter interp(&game, 64);
  game.target = &interp;
  ASSERT_EQ(interp.LoadScript("spt\\first.spt"), 1);
  ASSERT_EQ(interp.Run(0), static_cast<int>(kReplace));
  EXPECT_EQ(game.loaded, 1);
  EXPECT_STREQ(interp.scriptName, "spt\\second.spt");
  EXPECT_EQ(interp.pc, 0);
  // Going on with -1 uses the pc that the game set; starting with 0 would hide a lost position.
  // The "not here" of the first script must not appear.
  ASSERT_EQ(interp.Run(-1), static_cast<int>(kMessage));
  EXPECT_EQ(game.last_text, "second");
}

// The log shows what each layout hands over as the count: the number of arguments for some codes,
// but the first value itself for others, such as 3 for LAYER and 42. The command 0x33330123 has no
// entry, so it was passed over without a call.
TEST_F(ScriptTest, SystemCommandsByLayout) {
  Load(R"(
const LAYER = 3
sys 0x33330007 1, 2, -9999
sys 0x33330014 5
sys 0x33330012
sys 0x33330015 LAYER, "bg01"
sys 0x33330050 "label one"
sys 0x33330042 "debug text"
sys 0x33330056 42
sys 0x33330123 1, 2
sys 0x33330008 "v001", 1, 7 extra 9
sys 0x33330008 -1, 2
msg "end"
)");
  ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
  EXPECT_EQ(rec.received, "(null)");
  const std::vector<std::string> expect = {
      "F " + std::to_string(0x33330007) + " 3 ",     "F " + std::to_string(0x33330014) + " 1 ",
      "F " + std::to_string(0x33330012) + " 0 ",     "F " + std::to_string(0x33330015) + " 3 bg01",
      "F " + std::to_string(0x33330050) + " 1 label one", "F " + std::to_string(0x33330042) + " 1 debug text",
      "F " + std::to_string(0x33330056) + " 42 ",    "F " + std::to_string(0x33330008) + " 3 ",
      "F " + std::to_string(0x33330008) + " 2 ",     "F " + std::to_string(0x22220001) + " 1 end",
  };
  EXPECT_EQ(rec.log, expect);
}

TEST_F(ScriptTest, VoiceHandsOverNameThenWords) {
  Load("sys 0x33330008 \"v001\", 1, 7 extra 9\nsys 0x33330008 -1, 3\nsys 0x33330008 \"v2\", 0\nmsg \"m\"\n");
  ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
  ASSERT_EQ(rec.calls.size(), 4u);
  // The first command starts right after the header, and its fifth word stands for the name. That
  // word stays the first argument, while the name's text is handed over separately.
  const int v001 = it->code[ScriptAssembler::kHeaderWords + 4];
  EXPECT_EQ(rec.calls[0].received, "v001");
  EXPECT_EQ(rec.calls[0].args, std::vector<int>({v001, 1, 7}));
  EXPECT_EQ(rec.calls[0].extra, 9);
  // A voice command with -1 in place of a name must not hand over the "v001" of the one before,
  // and its missing extra word must read 0, not 9.
  EXPECT_EQ(rec.calls[1].received, "(null)");
  EXPECT_EQ(rec.calls[1].args, std::vector<int>({-1, 3}));
  EXPECT_EQ(rec.calls[1].extra, 0);
  EXPECT_EQ(rec.calls[2].received, "v2");
}

}  // namespace
