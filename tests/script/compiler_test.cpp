// The script compiler: its errors, the name lists it writes and Shift-JIS
// sources.
#include "base/lists/name_list.h"
#include "base/lists/var_name_table.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "script_fixture.h"
#include "writers/list_writer.h"

using namespace script;

namespace {

// Compiles the source as a single UTF-8 script and returns its errors in order, one per line, so
// that a caller can look for one message or compare the whole report. A source that compiles fails
// the test here, but the helper still returns.
std::string ErrorsOf(const std::string& source) {
  ScriptProject p;
  std::vector<std::string> errors;
  EXPECT_FALSE(CompileScripts({{"t", "t.zs", source}}, false, &p, &errors)) << source;
  std::string all;
  for (const std::string& e : errors) all += e + "\n";
  return all;
}

TEST(ScriptCompiler, ErrorsNameTheLine) {
  const struct {
    const char* source;
    const char* error;
  } cases[] = {
      {"msg \"a\"\ngoto nowhere\n", "t.zs:2: label 'nowhere' is never defined"},
      {"*a\n*a\n", "t.zs:2: label 'a' is defined already on line 1"},
      {"x = 1\n", "t.zs:1: unknown name 'x' (declare it with var or const)"},
      {"var x = 100\n3 = x\n", "t.zs:2: the left side of '=' must be a variable"},
      {"var x = 100\nx + 1 = 2\n", "t.zs:2: the left side of '=' must be a variable"},
      {"\n\nelse: msg \"a\"\n", "t.zs:3: 'else' without its 'if'"},
      {"break\n", "t.zs:1: 'break' outside a loop"},
      {"var x = 1000\n", "t.zs:1: variable numbers are 0..999"},
      {"var x = 100\nvar y = 100\n", "t.zs:2: variable 100 is named 'x' already"},
      {"var x = 100\nvar x = 101\n", "t.zs:2: variable 'x' already has number 100"},
      {"const A = 1\nvar A = 100\n", "t.zs:2: 'A' is declared already"},
      {"var if = 100\n", "t.zs:1: 'if' is a keyword"},
      {"msg \"😀\"\n", "t.zs:1: the character '😀' has no Shift-JIS form"},
      {"msg \"open\n", "t.zs:1: string without its closing quote"},
      {"msg \"a\" extra\n", "t.zs:1: unexpected 'extra' after the command"},
      {"if 1 {\nmsg \"a\"\n", "t.zs:1: this '{' is never closed"},
      {"}\n", "t.zs:1: '}' without its '{'"},
      {"if 1 msg \"a\"\n", "t.zs:1: expected '{' or ':' after the condition, found 'msg'"},
      {"if 1:\nmsg \"a\"\n", "t.zs:1: a ':' body is one command on the same line"},
      {"sys 0x33330015 1\n", "t.zs:1: this system command takes a number and a name in quotes"},
      {"sys 0x33330012 1\n", "t.zs:1: this system command takes no arguments"},
      {"sys 0x33330007 1 extra 2\n", "t.zs:1: only the voice command (0x33330008) has an extra word"},
      {"choice { lead \"q\" }\n", "t.zs:1: a choice needs at least one answer"},
      {"choice {\n\"a\" {}\nlead \"q\"\n}\n", "t.zs:3: lead lines come before the answers"},
      {"x = 0x100000000\nvar x = 100\n", "t.zs:1: bad number '0x100000000'"},
      {"var v = 100\nv = $300\n", "t.zs:2: temporaries are $0..$255"},
      {"var v = 100\nv = [1 op1+]\n", "t.zs:2: unknown name 'op1'"},
      {"gosub\n", "t.zs:1: expected a label name after 'gosub', found the end of the line"},
      {"call x\n", "t.zs:1: expected the script name in quotes, found 'x'"},
      {"msg \"a\" # b\n", "t.zs:1: unexpected character '#'"},
  };
  // The compile after << runs only when the check fails, to print the full report.
  for (const auto& c : cases) EXPECT_NE(ErrorsOf(c.source).find(c.error), std::string::npos) << ErrorsOf(c.source);
  // Errors in several statements are all reported, each with its line.
  EXPECT_EQ(ErrorsOf("a = 1\nmsg \"ok\"\nb = 2\n"),
            "t.zs:1: unknown name 'a' (declare it with var or const)\n"
            "t.zs:3: unknown name 'b' (declare it with var or const)\n");
}

// The same text goes in once as UTF-8 and once converted, with the third argument telling which.
// The script words must be equal, so the source encoding may leave no trace in the output.
TEST(ScriptCompiler, ShiftJisSourcesGiveTheSameScript) {
  const std::string utf8 = "var 好感度 = 120\n好感度 = 3\nmsg \"「こんにちは」\\n二行目\"\nchoice { \"はい\" {} }\n";
  ScriptProject a, b;
  std::vector<std::string> errors;
  ASSERT_TRUE(CompileScripts({{"t", "t.zs", utf8}}, false, &a, &errors));
  ASSERT_TRUE(CompileScripts({{"t", "t.zs", HostUtf8ToSjis(utf8)}}, true, &b, &errors));
  EXPECT_EQ(a.scripts[0].words, b.scripts[0].words);
  // Names are held in Shift-JIS even for a UTF-8 source, at the index of the variable's number.
  EXPECT_EQ(a.var_names[120], SjisLiteral("好感度"));
  // Without --sjis a Shift-JIS source is refused, not misread.
  EXPECT_FALSE(CompileScripts({{"t", "t.zs", HostUtf8ToSjis(utf8)}}, false, &b, &errors));
  EXPECT_NE(errors.back().find("not UTF-8"), std::string::npos);
}

// The doubled backslashes reach the compiler as escapes in the script text. It turns them into a
// newline and two raw bytes, which must come through without the conversion that the characters
// around them get.
TEST_F(ScriptTest, TextsAreShiftJisInTheScript) {
  Load("msg \"「こんにちは」\\n\\x81\\x40\"\n");
  ASSERT_EQ(it->Run(0), static_cast<int>(kMessage));
  EXPECT_EQ(rec.last_text, std::string(SjisLiteral("「こんにちは」")) + "\n\x81\x40");
}

// Reads the written lists back through the classes that look names up, then runs a script to check
// that the numbers compiled into it are the positions in those lists.
TEST_F(ScriptTest, NameListsMatchWhatTheGameLooksUp) {
  Build({{"sys", "var flag = 120, rnd = 10\ncommand shop\ncommand gallery menu\nfunction layer\nfunction stopf5\n"
                 "msg \"a\"\n"},
         {"story", "flag = 1\ngallery(flag)\nstopf5()\n"}});
  CNameList project;
  ASSERT_EQ(project.LoadFile("spt\\project.xtx"), 1);
  ASSERT_EQ(project.Count(), 2);
  EXPECT_STREQ(project.GetName(0), "sys");
  EXPECT_STREQ(project.GetName(1), "story");

  CVarNameTable vars;
  ASSERT_EQ(vars.Load(), 1);
  // The table runs from 0 to the highest declared number, so 120 gives 121 entries. A number
  // without a name holds "-", as 119 does.
  EXPECT_EQ(vars.VarCount(), 121);
  EXPECT_EQ(vars.SearchVarName("flag"), 120);
  EXPECT_EQ(vars.SearchVarName("rnd"), 10);
  EXPECT_STREQ(vars.Names().GetName(119), "-");
  HostTakeBoxes();

  CNameList commands, functions;
  ASSERT_EQ(commands.LoadFile("spt\\command.xtx"), 1);
  ASSERT_EQ(functions.LoadFile("spt\\function.xtx"), 1);
  // Every command takes two words in the list, even shop, which declares only one: gallery is word
  // 2 and its second word, menu, is word 3.
  EXPECT_EQ(commands.Count(), 4);
  EXPECT_STREQ(commands.GetName(3), "menu");
  Open("story");
  EXPECT_EQ(RunToStop(), kResultUserCommand);
  // A user command is handed over by its number, not its word index: gallery is found at word 2,
  // and 2 / 2 gives command 1.
  EXPECT_EQ(rec.user_command, commands.SearchName("gallery") / 2);
  EXPECT_EQ(RunToStop(), kResultEnd);
  // A function is handed over as the word index itself, so nothing is halved here. The call did
  // not stop the run, which went on to the end.
  EXPECT_EQ(rec.special_command, functions.SearchName("stopf5"));
}

// The project list is written for any build, while the other three need a var, command or function
// declaration, and this script has none.
TEST_F(ScriptTest, ListsAreWrittenOnlyWhenDeclared) {
  Build({{"only", "msg \"a\"\n"}});
  EXPECT_TRUE(HostExists("spt/project.xtx"));
  EXPECT_FALSE(HostExists("spt/var.fxf"));
  EXPECT_FALSE(HostExists("spt/command.xtx"));
  EXPECT_FALSE(HostExists("spt/function.xtx"));
}

// Declarations of all files are gathered before names are resolved, so a.zs may use x and LIMIT
// although both come from the later b.zs.
TEST(ScriptCompiler, DeclarationsAreSharedAndChecked) {
  ScriptProject p;
  std::vector<std::string> errors;
  // Used before it is declared, and in another file.
  EXPECT_TRUE(CompileScripts({{"a", "a.zs", "x = LIMIT\n"}, {"b", "b.zs", "var x = 100\nconst LIMIT = 9\n"}}, false, &p,
                             &errors));
  // The same variable with two numbers is an error even across files, reported at the later
  // declaration. The error vector is shared by these compiles, so the newest message is read from
  // its end.
  EXPECT_FALSE(CompileScripts({{"a", "a.zs", "var x = 100\n"}, {"b", "b.zs", "var x = 101\n"}}, false, &p, &errors));
  EXPECT_NE(errors.back().find("b.zs:1: variable 'x' already has number 100"), std::string::npos);
  // Script names that differ only in case count as the same name.
  EXPECT_FALSE(CompileScripts({{"a", "a.zs", ""}, {"A", "A.zs", ""}}, false, &p, &errors));
  EXPECT_NE(errors.back().find("a second script named 'A'"), std::string::npos);
}

TEST(ScriptCompiler, BodiesOfSeveralCommandsGetABlock) {
  // "if x: while ..." must skip the whole loop when x is 0.
  ScriptProject p;
  std::vector<std::string> errors;
  ASSERT_TRUE(CompileScripts({{"t", "t.zs", "var x = 100\nif x: while x { x -= 1 }\nmsg \"after\"\n"}}, false, &p, &errors));
  const std::vector<uint32_t>& w = p.scripts[0].words;
  // A command starts with its length, its type and its code, so its code is at offset 2. The if
  // fills the four words after the header, which makes body the start of the command it guards.
  const int body = ScriptAssembler::kHeaderWords + 4;
  EXPECT_EQ(w[body + 2], kBlockOpen);
}

}  // namespace

// A leading byte order mark must change neither the words nor the names. If it stuck to the first
// word, var would not be recognised.
TEST(ScriptCompiler, SourceEncodingsAreCheckedAndAByteOrderMarkIsSkipped) {
  const std::string utf8 = "var 好感度 = 120\nmsg \"「こんにちは」\"\n";
  ScriptProject plain, marked, p;
  std::vector<std::string> errors;
  ASSERT_TRUE(CompileScripts({{"t", "t.zs", utf8}}, false, &plain, &errors));
  ASSERT_TRUE(CompileScripts({{"t", "t.zs", "\xEF\xBB\xBF" + utf8}}, false, &marked, &errors));
  EXPECT_EQ(plain.scripts[0].words, marked.scripts[0].words);
  EXPECT_EQ(marked.var_names[120], SjisLiteral("好感度"));
  // --sjis on UTF-8 (with or without its mark) and on bytes that are no
  // Shift-JIS at all is refused instead of compiling garbage.
  const struct {
    std::string text;
    const char* error;
  } refused[] = {
      {utf8, "t.zs: UTF-8, not Shift-JIS (compile it without --sjis)"},
      {"\xEF\xBB\xBF" "msg \"a\"\n", "t.zs: UTF-8, not Shift-JIS"},
      {"msg \"a\"\nmsg \"\x81\x20\"\n", "t.zs:2: not Shift-JIS"},
      {"msg \"\x80\"\n", "t.zs:1: not Shift-JIS"},
  };
  // A file taken for UTF-8 is refused as a whole, without a line number, while a bad byte is
  // reported with its line. 0x81 opens a double-byte character, but 0x20 cannot be its second
  // byte.
  for (const auto& c : refused) {
    // Cleared so that errors[0] belongs to this case and not to the one before.
    errors.clear();
    EXPECT_FALSE(CompileScripts({{"t", "t.zs", c.text}}, true, &p, &errors)) << c.text;
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
  }
  // Plain ASCII is the same in both.
  EXPECT_TRUE(CompileScripts({{"t", "t.zs", "msg \"a\"\n"}}, true, &p, &errors));
}

// A call of a script that is not among the compiled files does not fail the compile; it is only
// noted in unknown_scripts, for call, call2 and replace alike.
TEST(ScriptCompiler, CallsOfScriptsNoFileDefinesAreNamed) {
  ScriptProject p;
  std::vector<std::string> errors;
  ASSERT_TRUE(CompileScripts({{"sys", "sys.zs", "call \"Story\"\nmsg \"a\"\ncall2 \"gone\"\n"},
                              {"story", "story.zs", "replace \"sys\"\n\nreplace \"nowhere\"\n"}},
                             false, &p, &errors));
  // Comparing the whole list also shows that "Story" was matched to story without regard to case,
  // and that the existing sys was not noted.
  EXPECT_EQ(p.unknown_scripts, (std::vector<std::string>{"sys.zs:3: no script 'gone' among the files compiled",
                                                          "story.zs:3: no script 'nowhere' among the files compiled"}));
}
