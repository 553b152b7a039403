// The save folder's paths from the three start-up settings, the folders
// made (never the root), and the result file kept in it.
#include "saves/save_folder.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "host/host_dialog.h"
#include "host/host_files.h"
#include "saves/common_system_file.h"
#include "saves/result_file.h"
#include "saves/save_file_io.h"
#include "support/scratch.h"

namespace {

bool Exists(const std::string& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0;
}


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
  const std::string own = u.dir.Path().substr(u.dir.Path().rfind('/') + 1);
  EXPECT_EQ(SaveFolderGameName(), own);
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
      // A name that is not one folder name gives way to the game folder's
      // own name, so that the saves never land in the shared root.
      {1, "..", "Game", docs + "\\" + own + "\\Game\\sav"},
      {1, "a\\b", "../up", docs + "\\" + own + "\\" + own + "\\sav"},
      {2, "C:", "x/y", data + "\\" + own + "\\" + own + "\\sav"},
      {2, nullptr, "..", data + "\\" + own + "\\sav"},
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

TEST(SaveFolder, TheRootsOfTypesOneAndTwoAreNeverMade) {
  UserFolders u;
  for (int type : {1, 2}) {
    SetUpSaveFolder(type, "Maker", "..");
    EXPECT_EQ(CreateSaveFolders(), 0) << type;
  }
  EXPECT_FALSE(IsFolder(u.home + "/Documents"));
  EXPECT_FALSE(IsFolder(u.home + "/.local"));
}

// The game folder's "sav" cannot be made (a file has its name, as where the
// player cannot write): the saves go to the user's data folder, under the
// game folder's name, in folders of the user's own, said once.
TEST(SaveFolder, TypeZeroFallsBackToTheUserDataFolderWhenItsFolderCannotBeWritten) {
  UserFolders u;
  const std::string own = u.dir.Path().substr(u.dir.Path().rfind('/') + 1);
  u.dir.Write("sav", "not a folder");
  setenv("XDG_DATA_HOME", (u.home + "/data").c_str(), 1);
  testing::internal::CaptureStderr();
  SetUpSaveFolder(0, nullptr, nullptr);
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string folder = u.home + "/data/zav/" + own + "/sav";
  EXPECT_EQ(GetSaveFolderPath(), u.home + "/data/zav/" + own + "\\sav");
  ASSERT_TRUE(IsFolder(folder));
  for (const std::string& p : {u.home + "/data", u.home + "/data/zav", u.home + "/data/zav/" + own, folder}) {
    struct stat st;
    ASSERT_EQ(stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
  }
  EXPECT_NE(err.find("saves go to " + folder), std::string::npos) << err;
  EXPECT_EQ(err.find("saves go to", err.find("saves go to") + 1), std::string::npos) << err;
  // The system file follows.
  CCommonSystemFile file;
  EXPECT_EQ(file.Save(0), 1);
  EXPECT_EQ(ReadBinaryFile(folder + "/sysfile.sav").size(), CCommonSystemFile::kFileBytes);
  // A writable folder of its own keeps the saves in the game folder.
  std::remove("sav");
  SetUpSaveFolder(0, nullptr, nullptr);
  EXPECT_EQ(GetSaveFolderPath(), "sav");
  unsetenv("XDG_DATA_HOME");
}

// What a kill during a save leaves (".NAME.XXXXXX" beside NAME) goes at the
// next start, when it is older than any save another run could be writing;
// nothing else in the folder is touched.
TEST(SaveFolder, TheStartRemovesOnlyOldTemporaryFilesOfTheWriter) {
  UserFolders u;
  u.dir.MakeDir("sav");
  u.dir.MakeDir("sav/.folder.AbC123");
  const std::vector<std::string> old = {".sysfile.sav.AbC123", ".data3.sav.x9Y8z7"};
  const std::vector<std::string> kept = {".sysfile.sav.Ab_123", "sysfile.sav.AbC123", ".notes", ".data1.sav.young1",
                                         "data1.sav", ".AbC123", ".link.sav.AbC123"};
  for (const std::string& n : old) u.dir.Write("sav/" + n, std::string(100, 'x'));
  for (const std::string& n : kept)
    if (n != ".link.sav.AbC123") u.dir.Write("sav/" + n, "keep");
  u.dir.Write("outside.txt", "outside");
  ASSERT_EQ(symlink((u.dir.Path() + "/outside.txt").c_str(), "sav/.link.sav.AbC123"), 0);
  // An hour old, but the young one and the link.
  const timespec hourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  for (const std::string& n : old) ASSERT_EQ(utimensat(AT_FDCWD, ("sav/" + n).c_str(), hourAgo, 0), 0);
  for (const std::string& n : kept)
    if (n != ".data1.sav.young1") utimensat(AT_FDCWD, ("sav/" + n).c_str(), hourAgo, AT_SYMLINK_NOFOLLOW);
  testing::internal::CaptureStderr();
  SetUpSaveFolder(0, nullptr, nullptr);
  const std::string err = testing::internal::GetCapturedStderr();
  for (const std::string& n : old) EXPECT_FALSE(Exists("sav/" + n)) << n;
  for (const std::string& n : kept) EXPECT_TRUE(Exists("sav/" + n)) << n;
  EXPECT_TRUE(IsFolder("sav/.folder.AbC123"));
  EXPECT_EQ(ReadBinaryFile("outside.txt").size(), 7u);
  EXPECT_NE(err.find("2 temporary files of an unfinished save removed"), std::string::npos) << err;
}

// A save folder that is a link leading out of the game folder refuses every
// save and load: said once at the start, not at each of them.
TEST(SaveFolder, ASaveFolderLeadingOutIsNamedOnceAtTheStart) {
  UserFolders u;
  u.dir.MakeDir("elsewhere");
  u.dir.MakeDir("game");
  ASSERT_TRUE(HostSetCurrentFolder((u.dir.Path() + "/game").c_str()));
  ASSERT_EQ(symlink((u.dir.Path() + "/elsewhere").c_str(), "sav"), 0);
  testing::internal::CaptureStderr();
  SetUpSaveFolder(0, nullptr, nullptr);
  EXPECT_TRUE(SaveFolderRefused());
  CCommonSystemFile file;
  EXPECT_EQ(file.Save(0), 0);
  EXPECT_EQ(file.Save(0), 0);
  std::vector<uint8_t> b;
  EXPECT_FALSE(ReadSaveFile(SaveFolderFile("data0.sav"), 100, &b));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("leads out of the game folder"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(Exists(u.dir.Path() + "/elsewhere/sysfile.sav"));
  ASSERT_TRUE(HostSetCurrentFolder(u.dir.Path().c_str()));
  SetUpSaveFolder(0, nullptr, nullptr);
  EXPECT_FALSE(SaveFolderRefused());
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
  const std::vector<uint8_t> b = ReadBinaryFile("sav/result.sav");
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
  EXPECT_EQ(ReadBinaryFile(u.home + "/Documents/Maker/Game/sav/sysfile.sav").size(), CCommonSystemFile::kFileBytes);
  CCommonSystemFile g;
  ASSERT_EQ(g.Load(1), 1);
  EXPECT_EQ(g.musicVolume, 31);
}

}  // namespace
