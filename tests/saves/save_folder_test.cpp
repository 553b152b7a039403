// The save folder's paths from the three start-up settings, the folders
// made (never the root), and the result file kept in it.
#include "saves/save_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "host/host_dialog.h"
#include "host/host_files.h"
#include "saves/result_file.h"
#include "support/scratch.h"

namespace {

bool IsFolder(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// HOME and the XDG folders pointed into the scratch folder for one test.
struct UserFolders {
  UserFolders() {
    home = dir.Path() + "/home";
    dir.MakeDir("home");
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
  }
  ~UserFolders() { SetUpSaveFolder(0, nullptr, nullptr); }
  ScratchDir dir;
  std::string home;
};

TEST(SaveFolder, PathsFromTypeCompanyAndGame) {
  UserFolders u;
  u.dir.MakeDir("home/.config");
  u.dir.Write("home/.config/user-dirs.dirs", "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n");
  const std::string docs = u.home + "/Docs", data = u.home + "/.local/share";
  u.dir.MakeDir("home/Docs");
  u.dir.MakeDir("home/.local/share");
  const struct {
    int type;
    const char* company;
    const char* game;
    std::string path;
  } cases[] = {
      {0, "Maker", "Game", "sav"},  // type 0 takes no names
      {1, "Maker", nullptr, docs + "\\Maker\\sav"},
      {1, "Maker", "Game", docs + "\\Maker\\Game\\sav"},
      {2, "", "Game", data + "\\Game\\sav"},
      {7, nullptr, nullptr, data + "\\sav"},
      // Names that are not one folder name are not used.
      {1, "..", "Game", docs + "\\Game\\sav"},
      {1, "a\\b", "../up", docs + "\\sav"},
      {1, "C:", "x/y", docs + "\\sav"},
  };
  HostSetProblemEcho(false);
  for (const auto& c : cases) {
    SetUpSaveFolder(c.type, c.company, c.game);
    EXPECT_EQ(GetSaveFolderPath(), c.path) << c.type << " " << (c.company ? c.company : "-");
  }
  HostSetProblemEcho(true);
  // The folders below the roots were made on the way.
  EXPECT_TRUE(IsFolder(docs + "/Maker/Game/sav"));
  EXPECT_TRUE(IsFolder(data + "/Game/sav"));
}

TEST(SaveFolder, TheRootIsNeverMade) {
  UserFolders u;
  // No user-dirs file: ~/Documents, which does not exist.
  SetUpSaveFolder(1, "Maker", "Game");
  EXPECT_EQ(GetSaveFolderPath(), u.home + "/Documents\\Maker\\Game\\sav");
  EXPECT_FALSE(IsFolder(u.home + "/Documents"));
  EXPECT_EQ(CreateSaveFolders(), 0);
  u.dir.MakeDir("home/Documents");
  EXPECT_EQ(CreateSaveFolders(), 1);
  EXPECT_TRUE(IsFolder(u.home + "/Documents/Maker/Game/sav"));
  EXPECT_EQ(CreateSaveFolders(), 1);  // existing folders count as made
}

TEST(SaveFolder, LongNamesAreCutOnACharacterBoundary) {
  UserFolders u;
  u.dir.MakeDir("home/Documents");
  // 126 ASCII bytes and a double-byte character: cut to 126, not 127.
  std::string company(126, 'c');
  company += "\x82\xA0";
  const std::string game(300, 'g');
  SetSaveFolderType(1);
  SetSaveCompanyFolder(company.c_str());
  SetSaveGameFolder(game.c_str());
  MakeSaveFolderPath();
  EXPECT_EQ(GetSaveFolderPath(), u.home + "/Documents\\" + std::string(126, 'c') + "\\" + std::string(255, 'g') + "\\sav");
  // A change of a name makes the paths again at the next use.
  SetSaveGameFolder("G");
  MakeSaveFolderPath();
  EXPECT_EQ(GetSaveFolderPath(), u.home + "/Documents\\" + std::string(126, 'c') + "\\G\\sav");
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST(ResultFile, ValuesOutliveTheObjectInTheFormatsLayout) {
  ScratchDir dir;
  SetUpSaveFolder(0, nullptr, nullptr);
  HostSetProblemEcho(false);
  {
    CResultFile r;
    EXPECT_TRUE(r.Changed());  // neither file there
    r.SetValue(0, 7);
    r.SetValue(1023, -2);
    r.SetValue(1024, 5);
    r.SetValue(-1, 5);
    EXPECT_EQ(r.GetValue(1024), 0);
    EXPECT_EQ(r.GetValue(-1), 0);
    EXPECT_EQ(r.Save(), 1);
    EXPECT_FALSE(r.Changed());
  }
  const std::vector<uint8_t> b = ReadFile("sav/result.sav");
  ASSERT_EQ(b.size(), 4096u);
  EXPECT_EQ(b[0], 7);
  EXPECT_EQ(b[1], 0);
  EXPECT_EQ(b[4092], 0xFE);
  EXPECT_EQ(b[4095], 0xFF);
  CResultFile again;
  EXPECT_FALSE(again.Changed());
  EXPECT_EQ(again.GetValue(0), 7);
  EXPECT_EQ(again.GetValue(1023), -2);
  HostSetProblemEcho(true);
}

TEST(ResultFile, TheCopyAndShortFiles) {
  ScratchDir dir;
  SetUpSaveFolder(0, nullptr, nullptr);
  // Only the copy, six bytes long: value 0 whole, value 1 cut, so 0.
  dir.Write("sav/result.org", std::vector<uint8_t>{3, 0, 0, 0, 9, 9});
  CResultFile r;
  EXPECT_FALSE(r.Changed());
  EXPECT_EQ(r.GetValue(0), 3);
  EXPECT_EQ(r.GetValue(1), 0);
  // A longer file: the first 4096 bytes are the values.
  std::vector<uint8_t> longer(5000, 0);
  longer[4092] = 1;
  longer[4096] = 8;
  dir.Write("sav/result.sav", longer);
  EXPECT_EQ(r.Load(), 1);
  EXPECT_EQ(r.GetValue(1023), 1);
  EXPECT_EQ(r.GetValue(0), 0);
}

}  // namespace

#include "saves/common_system_file.h"

namespace {

TEST(SaveFolder, TheSystemFileLivesInTheDocumentsFolderOfTypeOne) {
  UserFolders u;
  u.dir.MakeDir("home/Documents");
  SetUpSaveFolder(1, "Maker", "Game");
  CCommonSystemFile f;
  f.SetDefault();
  f.musicVolume = 31;
  ASSERT_EQ(f.Save(1), 1);
  EXPECT_EQ(ReadFile(u.home + "/Documents/Maker/Game/sav/sysfile.sav").size(), CCommonSystemFile::kFileBytes);
  CCommonSystemFile g;
  ASSERT_EQ(g.Load(1), 1);
  EXPECT_EQ(g.musicVolume, 31);
}

}  // namespace
