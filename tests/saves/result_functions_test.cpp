// The script functions over the result file: a result once set stays, a
// test says whether a result has reached a value, and the results the
// game changed are written when it ends.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "saves/result_file.h"
#include "saves/save_folder.h"
#include "script_commands/script_game.h"

namespace {

TEST(ResultFunctions, SetOnceTestAndKeptWhenTheGameEnds) {
  ScriptGame g("var cmp = 130, res = 131, a = 140, b = 141, c = 142\n"
               "setresult(4, 2)\nsetresult(4, 7)\n"
               "getresult(4, 2)\na = cmp\ngetresult(4, 3)\nb = cmp\ngetresult(9)\nc = cmp\n",
               "resultFlag 1 getResultVarName res compareResultVarName cmp");
  ASSERT_NE(g.game->ResultFile(), nullptr);
  g.Run();
  EXPECT_EQ(g.game->ResultFile()->GetValue(4), 2);  // the second set found it set
  EXPECT_EQ(g.Var("a"), 1);
  EXPECT_EQ(g.Var("b"), 0);
  EXPECT_EQ(g.Var("c"), 0);  // result 9 was never set: it has not reached 1
  g.dir.MakeDir("sav");
  SetUpSaveFolder(0, nullptr, nullptr);
  g.game.reset();
  std::ifstream f("sav/result.sav", std::ios::binary);
  const std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_EQ(b.size(), 4096u);
  EXPECT_EQ(b[16], 2);
}

}  // namespace
