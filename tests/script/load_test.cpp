// Loading: the scrambling, the loaded-name shortcut, failed loads, buffer
// reuse and the checks of the header.
#include <random>

#include "core/script_key.h"
#include "script_fixture.h"
#include "writers/archive_writer.h"

using namespace script;

namespace {

TEST(ScriptKey, VectorPathEqualsThePlainLoop) {
  std::mt19937 rng(7);
  for (size_t n : {0u, 1u, 3u, 4u, 7u, 8u, 9u, 15u, 16u, 17u, 31u, 33u, 1000u, 4099u}) {
    std::vector<uint32_t> a(n);
    for (uint32_t& w : a) w = rng();
    std::vector<uint32_t> b = a, plain = a;
    ScriptUnscrambleScalar(a.data(), n);
    ScriptUnscramble(b.data(), n);
    EXPECT_EQ(a, b) << n;
    // The writer's scrambling is the inverse.
    ScriptScramble(a.data(), n);
    EXPECT_EQ(a, plain) << n;
  }
  // The first word is stored as key XOR (word - offset) with the start values.
  uint32_t w = 0x12345678u;
  ScriptScramble(&w, 1);
  EXPECT_EQ(w, kScriptKeyStart ^ (0x12345678u - kScriptOffsetStart));
}

TEST_F(ScriptTest, LoadedNameInAnyCaseOnlyRestarts) {
  Load("var n = 100\ngosub sub\n*sub\nmsg \"old\"\n");
  ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
  EXPECT_EQ(it->gosubDepth, 1);
  // The file changes, but the same name (any letter case) is not read again.
  Build({{"t", "msg \"new\"\n"}});
  EXPECT_EQ(it->LoadScript("SPT\\T.Spt"), 1);
  EXPECT_EQ(it->pc, 0);
  EXPECT_EQ(it->gosubDepth, 0);
  ASSERT_EQ(it->Run(-1), static_cast<int>(kMessage));
  EXPECT_EQ(rec.last_text, "old");
}

TEST_F(ScriptTest, FailedLoadLeavesNothingLoaded) {
  Load("msg \"old\"\n");
  EXPECT_EQ(it->LoadScript("spt\\missing.spt"), 0);
  EXPECT_EQ(it->loaded, 0);
  EXPECT_STREQ(it->scriptName, "");
  EXPECT_STREQ(it->LastError(), "Script File not found:spt\\missing.spt");
  EXPECT_EQ(it->Run(0), kResultError);
  // The earlier name is read again: nothing of the old load is reused.
  Build({{"t", "msg \"new\"\n"}});
  EXPECT_EQ(it->LoadScript("spt\\t.spt"), 1);
  ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
  EXPECT_EQ(rec.last_text, "new");
  EXPECT_EQ(it->LoadScript(nullptr), 0);
  EXPECT_EQ(it->LoadScript(""), 0);
  EXPECT_EQ(it->LoadScript(std::string(300, 'a').c_str()), 0);
  EXPECT_EQ(it->loaded, 0);
}

TEST_F(ScriptTest, BufferGrowsOnlyWhenNeeded) {
  std::string big;
  for (int i = 0; i < 400; ++i) big += "x = " + std::to_string(i) + "\n";
  Build({{"small", "msg \"s\"\n"}, {"big", "var x = 100\n" + big}});
  CScriptInterpreter interp(&rec, 16);
  EXPECT_EQ(interp.capacity, 16);
  ASSERT_EQ(interp.LoadScript("spt\\big.spt"), 1);
  const int words = interp.codeWords;
  EXPECT_GT(words, 2000);
  EXPECT_EQ(interp.capacity, (words + 2047) / 1024 * 1024);
  int* buffer = interp.code;
  ASSERT_EQ(interp.LoadScript("spt\\small.spt"), 1);
  EXPECT_EQ(interp.code, buffer);
  EXPECT_EQ(interp.capacity, (words + 2047) / 1024 * 1024);
  EXPECT_EQ(interp.Run(0), static_cast<int>(kMessage));
  CScriptInterpreter standard(&rec);
  EXPECT_EQ(standard.capacity, 0x40000);
}

TEST_F(ScriptTest, HeaderWordsAndTables) {
  Load(R"(
var v = 100
command c
scene first
gosub a
*a
scene second
gosub a
c(1)
call "x"
msg "m"
sys 0x33330015 1, "pic"
)");
  EXPECT_EQ(it->HeaderWord(0), 32);
  EXPECT_EQ(it->HeaderWord(8), 3);    // a, then the scene labels
  EXPECT_EQ(it->sceneLabelBase, 1);  // first scene label
  const int labels = it->HeaderWord(9);
  // Scene label "first" is at the first gosub, "second" at the second one.
  EXPECT_EQ(static_cast<uint32_t>(it->code[it->code[labels + 1] + 2]), kGosub);
  EXPECT_EQ(it->code[it->code[labels + 2] + 4], 1);  // return point 1
  EXPECT_EQ(it->code[labels + 0], it->code[labels + 2]);
  for (int r = 0; r < 2; ++r) EXPECT_EQ(it->code[it->code[it->gosubTable + r] + 4], r);
  EXPECT_EQ(static_cast<uint32_t>(it->code[it->code[it->userCommandTable] + 1]), kTypeUserCommand);
  EXPECT_EQ(static_cast<uint32_t>(it->code[it->code[it->scriptCallTable] + 2]), kCall);
  EXPECT_STREQ(it->GetMessageText(0), "m");
  EXPECT_STREQ(it->GetString(0), "x");
  EXPECT_STREQ(it->GetString(1), "pic");
  EXPECT_EQ(it->GetString(2), nullptr);
  EXPECT_EQ(it->GetString(-1), nullptr);
  EXPECT_EQ(it->HeaderWord(40), 0);
}

TEST_F(ScriptTest, ShortHeaderHasNoSaveTables) {
  std::vector<uint32_t> w = Words("x = 1\nvar x = 100\n");
  // A 24-word header: words 20-23 read as 0 whatever they hold.
  w[0] = 24;
  w[24] = 8;  // the rest of the old header becomes a skipped command
  w[25] = kTypeHeader;
  ASSERT_TRUE(WriteScriptFile(dir.Path() + "/spt/s.spt", w));
  Open("s");
  EXPECT_EQ(it->gosubTable, 0);
  EXPECT_EQ(it->userCommandTable, 0);
  EXPECT_EQ(it->scriptCallTable, 0);
  EXPECT_EQ(it->HeaderWord(20), 0);
  EXPECT_EQ(it->Run(0), kResultEnd);
}

TEST_F(ScriptTest, DamagedHeadersFailTheLoad) {
  const std::vector<uint32_t> good = Words("msg \"a\"\nmsg \"b\"\n");
  const int n = static_cast<int>(good.size());
  const struct {
    const char* what;
    int word;
    int64_t value;
  } cases[] = {
      {"not a header", 1, kTypeControl},
      {"header longer than the file", 0, n + 1},
      {"header too short for its words", 0, 12},
      {"message table outside", kHeaderMessageTable, n + 1},
      {"string table before the file", kHeaderStringTable, -1},
      {"constant table outside", kHeaderConstantTable, n + 100},
      {"negative label count", kHeaderLabelCount, -1},
      {"label table running past the end", kHeaderLabelCount, n},
      {"label table outside", kHeaderLabelTable, 0x7FFFFFF0},
      {"gosub table outside", kHeaderGosubTable, n + 1},
      {"user-command table outside", kHeaderUserCommandTable, -5},
      {"script-call table outside", kHeaderScriptCallTable, n + 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint32_t> w = good;
    w[c.word] = static_cast<uint32_t>(c.value);
    ASSERT_TRUE(WriteScriptFile(dir.Path() + "/spt/bad.spt", w));
    CScriptInterpreter interp(&rec, 64);
    testing::internal::CaptureStderr();
    EXPECT_EQ(interp.LoadScript("spt\\bad.spt"), 0);
    // Said on standard error with the file's name, not only to a debugger.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("zav: spt\\bad.spt: script not loaded: a broken compiled script"),
              std::string::npos);
    EXPECT_EQ(interp.loaded, 0);
    EXPECT_STREQ(interp.scriptName, "");
    EXPECT_STREQ(interp.LastError(), "Script File broken:spt\\bad.spt");
    EXPECT_EQ(interp.Run(0), kResultError);
  }
}

TEST_F(ScriptTest, TruncatedFilesLoadOrFailCleanly) {
  const std::vector<uint8_t> full = ScriptFileBytes(Words(R"(
var v = 100
command u
*top
msg "first line"
if v < 3 { v += 1; gosub top }
choice { "a": msg "x"; "b" {} }
u(v, 2)
sys 0x33330015 1, "picture"
call "other"
)"));
  for (size_t cut = 0; cut <= full.size(); cut += cut < 160 ? 1 : 7) {
    SCOPED_TRACE(cut);
    dir.Write("spt/cut.spt", std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(cut)));
    CScriptInterpreter interp(&rec, 16);
    if (interp.LoadScript("spt\\cut.spt") != 1) {
      EXPECT_EQ(interp.loaded, 0);
      continue;
    }
    // Whatever is left runs to a stop without reading past the words.
    for (int i = 0; i < 40; ++i) {
      const int r = interp.Run(-1);
      if (r == kResultEnd || r == kResultError) break;
      if (r == static_cast<int>(kChoice)) interp.pc = interp.SearchCase(1);
    }
  }
}

}  // namespace
