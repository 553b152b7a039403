// zav-script: compiles script sources into a game's "spt" folder, and traces
// a compiled script against a recording game. The language is described in
// tools/README.md.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "writers/archive_writer.h"
#include "writers/script_compiler.h"
#include "writers/script_trace.h"
#include "writers/tool_args.h"

namespace {

const ToolInfo kTool{"zav-script",
                     "usage: zav-script [--sjis] -o GAMEDIR FILE.zs...\n"
                     "         compiles the sources (UTF-8; Shift-JIS with --sjis) into GAMEDIR/spt:\n"
                     "         NAME.spt per FILE (NAME = the file name without its extension),\n"
                     "         project.xtx, and var.fxf, command.xtx, function.xtx when declared;\n"
                     "         the files given are the whole game\n"
                     "       zav-script --trace GAMEDIR NAME [PICK...]\n"
                     "         runs spt\\NAME.spt against a recording game; the choices take the\n"
                     "         PICKs (from 1) in order\n"};

int Usage() { return ToolUsageError(kTool); }

// Gives the script its name: "src/intro.zs" becomes "intro" and "a.b.zs" becomes "a.b", as only
// the last extension goes. A name whose only dot comes first, such as ".zs", is kept whole, so
// that the result is not empty.
std::string Stem(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = base.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

// Takes the folder from argv[2], the script from argv[3] and the picks from argv[4] on; having no
// picks is allowed. The result of TraceScript becomes the exit status.
int Trace(int argc, char** argv) {
  if (argc < 4) return Usage();
  ScriptTraceOptions options;
  for (int i = 4; i < argc; ++i) {
    char* end = nullptr;
    const long v = std::strtol(argv[i], &end, 10);
    // An empty argument needs its own test, because strtol then stops at the terminator just as it
    // does after a good number. "3x" is caught by the second test, as end is left at the "x".
    if (!*argv[i] || *end) {
      return ToolUsageError(kTool, std::string("a pick is a number, not '") + argv[i] + "'");
    }
    options.picks.push_back(static_cast<int>(v));
  }
  std::string out;
  const int status = TraceScript(argv[2], argv[3], options, &out);
  // Written before the status is returned, so the output gathered up to a failure is shown too.
  std::fwrite(out.data(), 1, out.size(), stdout);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int rc = ToolCommonOptions(kTool, argc, argv); rc >= 0) return rc;
  // Looked for only as the first argument; anywhere later the loop below answers it with the
  // usage.
  if (argc >= 2 && std::strcmp(argv[1], "--trace") == 0) return Trace(argc, argv);
  bool sjis = false;
  std::string game_dir;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sjis") == 0) {
      sjis = true;
    } else if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) {
      // A "-o" with nothing after it falls through to the next branch and gives the usage. When it
      // is repeated, the last folder counts.
      game_dir = argv[++i];
    } else if (argv[i][0] == '-') {
      return Usage();
    } else {
      files.push_back(argv[i]);
    }
  }
  if (game_dir.empty() || files.empty()) return Usage();
  if (!ToolInputFolder(kTool, game_dir)) return 1;
  std::vector<ScriptSource> sources;
  for (const std::string& f : files) {
    std::vector<uint8_t> bytes;
    if (!ToolInputFile(kTool, f)) return 1;
    if (!ReadFileBytes(f, &bytes)) return ToolFail(kTool, "cannot read " + f);
    sources.push_back({Stem(f), f, std::string(bytes.begin(), bytes.end())});
  }
  // The files given are the whole game (each call writes the lists anew),
  // so a call of a script none of them defines is an error here.
  ScriptProject project;
  std::vector<std::string> errors;
  // After a good compile the list holds the unknown scripts, after a failed one the compiler's own
  // errors. Either kind ends the run before WriteScriptProject is called.
  if (CompileScripts(sources, sjis, &project, &errors)) errors = project.unknown_scripts;
  if (!errors.empty()) {
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    return 1;
  }
  std::string why;
  if (!WriteScriptProject(game_dir, project, &why)) {
    std::fprintf(stderr, "zav-script: %s\n", why.c_str());
    return 1;
  }
  return 0;
}
