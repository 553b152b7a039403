// The examples of tools/README.md compile, and the traces shown there are
// what the tracer prints.
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "script_fixture.h"
#include "writers/script_trace.h"

namespace {

// Reads the tools' README, collects its script sources and console sessions, then replays each
// session and compares the output with the text shown. ReadReadme walks the fenced blocks in order
// and stores with each console the sources that came before it. The test runs the builds and
// traces in process through BuildScripts and TraceScript, and finally compiles the sources that no
// failing build used.
struct Console {
  std::vector<std::string> lines;
};

struct Readme {
  std::map<std::string, std::string> files;  // name -> source
  std::vector<std::pair<std::map<std::string, std::string>, Console>> consoles;  // files seen so far
};

Readme ReadReadme() {
  Readme r;
  std::ifstream in(std::string(ZAV_SOURCE_DIR) + "/tools/README.md");
  std::string line, kind, body;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind("```", 0) == 0) {
      if (!inside) {
        inside = true;
        kind = line.substr(3);
        body.clear();
        continue;
      }
      inside = false;
      if (kind == "zs") {
        // The name is the first line of the block without its first three characters; the line
        // itself stays in the stored source.
        const std::string name = body.substr(3, body.find('\n') - 3);
        r.files[name] = body;
      } else if (kind == "console") {
        Console c;
        std::istringstream lines(body);
        std::string l;
        while (std::getline(lines, l)) c.lines.push_back(l);
        r.consoles.emplace_back(r.files, c);
      }
      continue;
    }
    if (inside) body += line + "\n";
  }
  return r;
}

std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

std::string Stem(const std::string& file) { return file.substr(0, file.rfind('.')); }

TEST(Readme, ExamplesCompileAndTraceAsShown) {
  const Readme readme = ReadReadme();
  // An unreadable README would give empty lists and loops that check nothing, so minimum counts
  // come first.
  ASSERT_GE(readme.files.size(), 10u);
  ASSERT_GE(readme.consoles.size(), 8u);
  std::set<std::string> failing;  // files whose compile shows errors
  for (const auto& [files, console] : readme.consoles) {
    // One directory per console: a trace reads the file that an earlier -o command of the same
    // session wrote.
    ScratchDir dir;
    const std::vector<std::string>& lines = console.lines;
    for (size_t i = 0; i < lines.size();) {
      const std::string command = lines[i];
      ASSERT_EQ(command.rfind("$ zav-script ", 0), 0u) << command;
      SCOPED_TRACE(command);
      const std::vector<std::string> argv = Split(command.substr(2));
      std::string expect;
      // i moves past the command and its output here, which is why the outer for has no step.
      for (++i; i < lines.size() && lines[i].rfind("$ ", 0) != 0; ++i) expect += lines[i] + "\n";
      if (argv[1] == "-o") {
        std::vector<ScriptSource> sources;
        for (size_t k = 3; k < argv.size(); ++k) {
          ASSERT_TRUE(files.count(argv[k])) << argv[k];
          sources.push_back({Stem(argv[k]), argv[k], files.at(argv[k])});
          // Shown output of a build means errors, so its sources are left out of the final compile
          // check.
          if (!expect.empty()) failing.insert(argv[k]);
        }
        std::string errors;
        EXPECT_EQ(BuildScripts(dir.Path() + "/" + argv[2], sources, &errors), expect.empty());
        EXPECT_EQ(errors, expect);
      } else {
        ASSERT_EQ(argv[1], "--trace");
        ScriptTraceOptions options;
        for (size_t k = 4; k < argv.size(); ++k) options.picks.push_back(std::stoi(argv[k]));
        std::string out;
        TraceScript(dir.Path() + "/" + argv[2], argv[3], options, &out);
        EXPECT_EQ(out, expect);
      }
    }
  }
  // Every other example compiles on its own.
  for (const auto& [name, text] : readme.files) {
    if (failing.count(name)) continue;
    ScratchDir dir;
    std::string errors;
    EXPECT_TRUE(BuildScripts(dir.Path(), {{Stem(name), name, text}}, &errors)) << name << "\n" << errors;
  }
}

}  // namespace
