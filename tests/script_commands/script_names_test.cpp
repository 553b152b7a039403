// The compiler's names for system commands, special variables and the
// game's functions.
#include <gtest/gtest.h>

#include "core/script_codes.h"
#include "writers/script_compiler.h"
#include "writers/script_names.h"

namespace {

bool Compile(const std::string& text, ScriptProject* p, std::string* errors) {
  std::vector<std::string> e;
  const bool ok = CompileScripts({{"t", "t.zs", text}}, false, p, &e);
  for (const std::string& line : e) *errors += line + "\n";
  return ok;
}

TEST(ScriptNames, EveryNamedCommandCompilesToItsCode) {
  for (const ScriptCommandName& n : ScriptSystemCommandNames()) {
    SCOPED_TRACE(n.name);
    uint32_t code = 0;
    ASSERT_TRUE(ScriptSystemCommandCode(n.name, &code));
    EXPECT_EQ(code, n.code);
    EXPECT_STREQ(ScriptSystemCommandName(n.code), n.name);
    // Every name is a command the game carries out.
    EXPECT_NE(script::SystemLayoutOf(n.code), script::SystemLayout::kSkip);
  }
  ScriptProject p;
  std::string errors;
  ASSERT_TRUE(Compile("sys picture 2, \"bg\"\nsys 0x33330015 2, \"bg\"\n", &p, &errors)) << errors;
  const std::vector<uint32_t>& w = p.scripts[0].words;
  const size_t first = w[0];
  const size_t len = w[first];
  ASSERT_EQ(w[first + 2], 0x33330015u);
  // The name and the number give the same command.
  EXPECT_TRUE(std::equal(w.begin() + first, w.begin() + first + len, w.begin() + first + len));
  EXPECT_FALSE(Compile("sys nosuchcommand 1\n", &p, &(errors = "")));
  EXPECT_NE(errors.find("unknown system command 'nosuchcommand'"), std::string::npos);
}

TEST(ScriptNames, SpecialVariablesTakeTheirNumberOrAFreeOne) {
  ScriptProject p;
  std::string errors;
  // The source's own variable 1 moves "rnd" to a free number.
  ASSERT_TRUE(Compile("var mine = 1, week = 70\nmine = rnd\n", &p, &errors)) << errors;
  auto number = [&](const std::string& name) {
    for (size_t i = 0; i < p.var_names.size(); ++i)
      if (p.var_names[i] == name) return static_cast<int>(i);
    return -1;
  };
  EXPECT_EQ(number("mine"), 1);
  EXPECT_EQ(number("week"), 70);
  for (const ScriptSpecialVarName& v : ScriptSpecialVarNames()) {
    const int n = number(v.name);
    EXPECT_TRUE(n >= 0 && n < 100) << v.name;
  }
  EXPECT_EQ(number("date"), 2);
  // The first number left free: "week" was put at 70 by the source.
  EXPECT_EQ(number("rnd"), 5);
  // A source without variables has no list.
  ASSERT_TRUE(Compile("msg \"a\"\n", &p, &errors));
  EXPECT_TRUE(p.var_names.empty());
}

TEST(ScriptNames, GameFunctionsAreDeclaredWhenCalled) {
  ScriptProject p;
  std::string errors;
  ASSERT_TRUE(Compile("function mine\nmine()\nstopf5()\nlayer(1, 0)\nstopf5()\n", &p, &errors)) << errors;
  ASSERT_EQ(p.functions.size(), 3u);
  EXPECT_EQ(p.functions[0].first, "mine");
  EXPECT_EQ(p.functions[1].first, "stopf5");
  EXPECT_EQ(p.functions[2].first, "layer");
  // A game function's name that is not called stays free for the script.
  ASSERT_TRUE(Compile("var layer = 150\nlayer = 2\n", &p, &errors)) << errors;
  EXPECT_TRUE(p.functions.empty());
}

}  // namespace
