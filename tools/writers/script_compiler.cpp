/*
 * Compiles script sources into a ScriptProject and writes it as the game's script files and lists.
 * CompileScripts first checks the encoding of each source, splits it into tokens and gathers
 * declarations into one shared table; then it adds the game's own names and compiles each file
 * against that table. The order matters, because a file may use a name declared in a later one.
 * Errors are collected as text, and the second pass starts only if the first had none.
 * BuildScripts joins compiling and writing, so a failed compile writes nothing.
 */
#include "writers/script_compiler.h"

#include <algorithm>

#include "host/host_text.h"
#include "writers/list_writer.h"
#include "writers/script_file_compiler.h"
#include "writers/script_names.h"

using namespace script_compile;

namespace script_compile {

namespace {

// The second word of a command or function pair.
std::string PairWord(Cursor& c) {
  // A declaration that gives no word gets "0", the same word DeclareGameNames gives to the game's
  // functions.
  if (c.AtStatementEnd()) return "0";
  const Tok& t = c.Next();
  // A string token already carries its Shift-JIS form; names and numbers are converted here.
  if (t.kind == Kind::kString) return t.sjis;
  if (t.kind == Kind::kName || t.kind == Kind::kNumber) return ToSjis(t.text, t.line);
  throw CompileError{t.line, "expected a word after the name"};
}

std::string DeclName(Cursor& c, const char* what) {
  // Only peeks until both checks have passed, so a refused token is still the cursor's current one
  // when the error is thrown.
  const Tok& t = c.Peek();
  if (t.kind != Kind::kName) throw CompileError{t.line, std::string("expected a ") + what + " name" + c.Found()};
  if (Keywords().count(t.text)) throw CompileError{t.line, "'" + t.text + "' is a keyword"};
  return c.Next().text;
}

}  // namespace

// One declaration starting at its keyword; adds it to d.
void ParseDeclaration(Cursor& c, Declarations* d) {
  // Repeating a declaration with the same value is accepted, which lets several files carry the
  // same ones; a different value, or a name already used for another kind, throws CompileError.
  // The caller checks that the statement ends here.
  const Tok& key = c.Next();
  const int line = key.line;
  if (key.text == "var") {
    for (;;) {
      const std::string name = DeclName(c, "variable");
      c.Expect("=", "and the variable's number after its name");
      const int64_t n = SignedNumber(c, "a variable number");
      if (n < 0 || n > 999) throw CompileError{line, "variable numbers are 0..999"};
      auto it = d->vars.find(name);
      if (it != d->vars.end() && it->second != n)
        throw CompileError{line, "variable '" + name + "' already has number " + std::to_string(it->second)};
      if (it == d->vars.end() && d->Known(name)) throw CompileError{line, "'" + name + "' is declared already"};
      // The table is kept in both directions, since a number may have only one name: after "var a
      // = 5", "var b = 5" is refused.
      auto other = d->var_names.find(static_cast<int>(n));
      if (other != d->var_names.end() && other->second != name)
        throw CompileError{line, "variable " + std::to_string(n) + " is named '" + other->second + "' already"};
      ToSjis(name, line);
      d->vars[name] = static_cast<int>(n);
      d->var_names[static_cast<int>(n)] = name;
      if (!c.Punct(",")) break;
      c.Next();
    }
  } else if (key.text == "const") {
    const std::string name = DeclName(c, "constant");
    c.Expect("=", "and the constant's value after its name");
    const int64_t v = SignedNumber(c, "a value");
    // Takes signed and unsigned spellings of 32 bits: 0xFFFFFFFF is stored as -1, so declaring the
    // same constant again as -1 is no conflict.
    if (v < INT32_MIN || v > 0xFFFFFFFFll) throw CompileError{line, "a constant is a 32-bit number"};
    auto it = d->consts.find(name);
    if (it != d->consts.end() && it->second != static_cast<int32_t>(v))
      throw CompileError{line, "constant '" + name + "' has another value already"};
    if (it == d->consts.end() && d->Known(name)) throw CompileError{line, "'" + name + "' is declared already"};
    d->consts[name] = static_cast<int32_t>(static_cast<uint32_t>(v));
  } else {
    const bool is_command = key.text == "command";
    const std::string name = DeclName(c, is_command ? "command" : "function");
    const std::string word = PairWord(c);
    // The map gives a name's index in the list, and the list keeps the order of declaration. Both
    // must grow together, or the indexes would point to the wrong pair.
    auto& map = is_command ? d->commands : d->functions;
    auto& list = is_command ? d->command_list : d->function_list;
    if (map.count(name)) {
      if (list[map[name]].second != word) throw CompileError{line, "'" + name + "' is declared already with another word"};
    } else {
      if (d->Known(name)) throw CompileError{line, "'" + name + "' is declared already"};
      map[name] = static_cast<int>(list.size());
      list.emplace_back(name, word);
    }
  }
}

}  // namespace script_compile

namespace {

// Changes only A to Z, so the bytes of UTF-8 characters beyond ASCII stay as they are.
std::string LowerAscii(std::string s) {
  for (char& ch : s)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return s;
}

// Gives the file name without folder and last extension: "src/intro.txt" becomes "intro".
std::string StemOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = base.find_last_of('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}

// The special variables and the game's own functions need no declaration.
// The game looks every special variable up by name when it starts, so a
// variable list holds them all: whenever the sources have variables, each
// special name they do not declare is declared at its number, or, when the
// sources use that number, at a free one below 100 (above 99 a variable is
// not special). A function of the
// game (a name called with parentheses) is declared after the declared ones.
void DeclareGameNames(const std::vector<std::vector<Tok>>& tokens, Declarations* d) {
  bool uses_special = false;
  for (const std::vector<Tok>& file : tokens) {
    for (size_t i = 0; i < file.size(); ++i) {
      const Tok& t = file[i];
      // Skipping known names also keeps a game function from being added again at its second call.
      if (t.kind != Kind::kName || d->Known(t.text)) continue;
      if (ScriptSpecialVarNumber(t.text) >= 0) uses_special = true;
      if (IsScriptGameFunction(t.text) && i + 1 < file.size() && file[i + 1].kind == Kind::kPunct &&
          file[i + 1].text == "(") {
        d->functions[t.text] = static_cast<int>(d->function_list.size());
        d->function_list.emplace_back(t.text, "0");
      }
    }
  }
  // With no declared variables and no special name in use, the table stays empty and no variable
  // list is written.
  if (d->vars.empty() && !uses_special) return;
  auto declare = [d](const char* name, int n) {
    d->vars[name] = n;
    d->var_names[n] = name;
  };
  // Their own numbers first, then the free numbers for those whose number
  // the sources use.
  std::vector<const char*> moved;
  for (const ScriptSpecialVarName& v : ScriptSpecialVarNames()) {
    if (d->Known(v.name)) continue;
    // Setting these aside until the loop ends keeps a moved name from taking the number that
    // belongs to a special name further on.
    if (d->var_names.count(v.number)) {
      moved.push_back(v.name);
    } else {
      declare(v.name, v.number);
    }
  }
  // n is kept from one name to the next, as the numbers below it are all taken. If 1 to 3 are in
  // use, the first moved name gets 4 at the earliest.
  int n = 1;
  for (const char* name : moved) {
    while (n < 100 && d->var_names.count(n)) ++n;
    if (n < 100) declare(name, n);
  }
}

}  // namespace

// Adds to errors without clearing it, but resets the project. After a false return the project may
// hold part of the result and should not be written.
bool CompileScripts(const std::vector<ScriptSource>& sources, bool sjis_sources, ScriptProject* project,
                    std::vector<std::string>* errors) {
  *project = ScriptProject();
  bool ok = true;
  std::vector<std::vector<Tok>> tokens(sources.size());
  Declarations decl;
  std::set<std::string> names;
  for (size_t i = 0; i < sources.size(); ++i) {
    const ScriptSource& s = sources[i];
    const std::string path = s.path.empty() ? s.name : s.path;
    std::string text = s.text;
    const bool bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
    // The mark is removed before lexing, so it cannot become part of the first token.
    if (bom) text.erase(0, 3);
    if (sjis_sources) {
      // UTF-8 Japanese is often well-formed Shift-JIS byte for byte, so a
      // source that reads as UTF-8 with characters beyond ASCII is refused too.
      int bad = 0;
      const bool ascii = std::all_of(text.begin(), text.end(), [](char ch) { return (ch & 0x80) == 0; });
      if (bom || (!ascii && ScriptIsUtf8(text, nullptr))) {
        errors->push_back(path + ": UTF-8, not Shift-JIS (compile it without --sjis)");
        ok = false;
        continue;
      }
      if (!ScriptIsSjis(text, &bad)) {
        errors->push_back(path + ":" + std::to_string(bad) + ": not Shift-JIS");
        ok = false;
        continue;
      }
      text = HostSjisToUtf8(text);
    } else {
      int bad = 0;
      if (!ScriptIsUtf8(text, &bad)) {
        errors->push_back(path + ":" + std::to_string(bad) + ": not UTF-8 (a Shift-JIS source needs --sjis)");
        ok = false;
        continue;
      }
    }
    // Names are compared in lower case, so "Start" and "start" collide. The set is complete before
    // the second pass uses it to look up references.
    if (!names.insert(LowerAscii(s.name)).second) {
      errors->push_back(path + ": a second script named '" + s.name + "'");
      ok = false;
    }
    std::vector<std::string> lex_errors;
    // tokens[i] belongs to sources[i], and a file that fails keeps its place, so the second pass
    // can use one index for both.
    if (!LexScript(text, &tokens[i], &lex_errors)) {
      for (const std::string& e : lex_errors) errors->push_back(path + ":" + e);
      ok = false;
      continue;
    }
    // Declarations first, so that every file sees all of them.
    Cursor c(tokens[i]);
    // A declaration is recognised only at the start of a statement: at the top of the file or
    // after a newline, semicolon or brace.
    bool start = true;
    while (!c.AtEnd()) {
      if (start && IsDeclarationStart(c)) {
        try {
          ParseDeclaration(c, &decl);
          if (!c.AtStatementEnd()) throw CompileError{c.Peek().line, "unexpected '" + c.Peek().text + "' after the declaration"};
        } catch (const CompileError& e) {
          errors->push_back(path + ":" + std::to_string(e.line) + ": " + e.text);
          ok = false;
          // Dropping the rest of the line lets the scan go on and report errors further down in
          // the same run.
          c.SkipLine();
        }
        continue;
      }
      const Tok& t = c.Next();
      start = t.kind == Kind::kNewline || (t.kind == Kind::kPunct && (t.text == ";" || t.text == "{" || t.text == "}"));
    }
  }
  // Stops only after every source was read, so one run reports the problems of all files.
  if (!ok) return false;
  DeclareGameNames(tokens, &decl);

  for (size_t i = 0; i < sources.size(); ++i) {
    ScriptSource s = sources[i];
    if (s.path.empty()) s.path = s.name;
    FileCompiler fc(s, tokens[i], decl, errors);
    ScriptProject::Script out;
    out.name = s.name.empty() ? StemOf(s.path) : s.name;
    if (!fc.Compile(&out.words)) {
      ok = false;
      continue;
    }
    // A script that none of the files defines can never be found when the
    // files given are the whole game.
    for (const FileCompiler::ScriptRef& ref : fc.ScriptRefs()) {
      // A missing script is noted in the project and does not make the compile fail, as the
      // sources may be only part of a game.
      if (names.count(LowerAscii(ref.name))) continue;
      project->unknown_scripts.push_back(s.path + ":" + std::to_string(ref.line) + ": no script '" + ref.name +
                                         "' among the files compiled");
    }
    out.name = ToSjis(out.name, 0);
    project->scripts.push_back(std::move(out));
  }
  if (!ok) return false;

  if (!decl.var_names.empty()) {
    // The index is the variable's number, so the size is the highest number plus one. With
    // variables 3 and 7 there are 8 entries, and the unused ones stay empty.
    project->var_names.assign(static_cast<size_t>(decl.var_names.rbegin()->first) + 1, "");
    for (const auto& [n, name] : decl.var_names) project->var_names[static_cast<size_t>(n)] = ToSjis(name, 0);
  }
  // The words are in Shift-JIS already, from PairWord, so only the names are converted.
  for (const auto& [name, word] : decl.command_list) project->commands.emplace_back(ToSjis(name, 0), word);
  for (const auto& [name, word] : decl.function_list) project->functions.emplace_back(ToSjis(name, 0), word);
  return true;
}

// Writes the scripts first and the lists after them. The first failure ends the writing, and files
// written before it remain.
bool WriteScriptProject(const std::string& game_dir, const ScriptProject& project, std::string* error) {
  const std::string spt = game_dir + "/spt/";
  std::string list;
  for (const ScriptProject::Script& s : project.scripts) {
    // Names are held in Shift-JIS, which is what the list stores, but the path needs UTF-8.
    const std::string path = spt + HostSjisToUtf8(s.name) + ".spt";
    if (!WriteScriptFile(path, s.words)) {
      if (error) *error = "cannot write " + path;
      return false;
    }
    list += s.name + "\r\n";
  }
  bool ok = WriteListFile(spt + "project.xtx", list, false);
  if (ok && !project.var_names.empty()) {
    // Numbers without a name get a placeholder word, so that word k stays
    // the name of variable k.
    std::string vars;
    for (const std::string& n : project.var_names) vars += (n.empty() ? std::string("-") : n) + "\r\n";
    ok = WriteListFile(spt + "var.fxf", vars, true);
  }
  auto pairs = [](const std::vector<std::pair<std::string, std::string>>& p) {
    std::string out;
    for (const auto& [a, b] : p) out += a + " " + b + "\r\n";
    return out;
  };
  // Each list is tried only while the ones before it succeeded, and an empty one is not written.
  if (ok && !project.commands.empty()) ok = WriteListFile(spt + "command.xtx", pairs(project.commands), false);
  if (ok && !project.functions.empty()) ok = WriteListFile(spt + "function.xtx", pairs(project.functions), false);
  if (!ok && error) *error = "cannot write the lists in " + spt;
  return ok;
}

bool BuildScripts(const std::string& game_dir, const std::vector<ScriptSource>& sources, std::string* errors,
                  bool sjis_sources) {
  ScriptProject project;
  std::vector<std::string> list;
  std::string why;
  bool ok = CompileScripts(sources, sjis_sources, &project, &list) && WriteScriptProject(game_dir, project, &why);
  // Replaces the caller's text, even on success, when it is left empty. A writing error can only
  // follow a compile without errors, so the two kinds do not mix.
  if (errors) {
    errors->clear();
    for (const std::string& e : list) *errors += e + "\n";
    if (!why.empty()) *errors += why + "\n";
  }
  return ok;
}
