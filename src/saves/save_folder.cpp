#include "saves/save_folder.h"

#include <cstring>

#include "base/files/file_access.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "host/host_user_folders.h"
#include "host/sjis.h"

namespace {

constexpr size_t kRootChars = 1022;
constexpr size_t kCompanyChars = 127;
constexpr size_t kGameChars = 255;

struct SaveFolderState {
  int type = 0;
  std::string root;
  std::string company;
  std::string game;
  std::string companyPath;
  std::string gamePath;
  std::string savePath = "sav";
  bool made = false;
  // The save folder leads out of the game folder: every open in it is
  // refused, as the start-up said once.
  bool refused = false;
};

// Files left by a save that a kill stopped before its rename: removed at
// start-up once they are this old (a save in progress in another run of
// the game writes its file within moments).
constexpr int kLeftoverAgeSeconds = 60;

SaveFolderState& State() {
  static SaveFolderState state;
  return state;
}

// A single folder name: no separator (a backslash only where it is not the
// second byte of a double-byte character), not "." or "..", no drive letter.
bool IsPlainFolderName(const std::string& name) {
  if (name == "." || name == "..") return false;
  if (name.size() >= 2 && name[1] == ':') return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(name[i]);
    if (SjisIsLead(b) && i + 1 < name.size()) {
      ++i;
      continue;
    }
    if (b == '/' || b == '\\') return false;
  }
  return true;
}

// A name that is not a single folder name would put the saves somewhere
// else (".." into the shared root, where two games overwrite each other):
// the game folder's own name stands in for it.
std::string FolderName(const char* name, size_t max, const char* key) {
  if (!name) return {};
  std::string s(name);
  if (!IsPlainFolderName(s)) {
    const std::string own = SaveFolderGameName();
    HostProblemLine(std::string(key) + ": \"" + s + "\" is not a single folder name; \"" + own + "\" is used");
    return own;
  }
  return s.substr(0, SjisFitLength(s.data(), s.size(), max));
}

std::string Join(const std::string& a, const std::string& b) { return a.empty() ? b : a + "\\" + b; }

bool MakeFolder(const std::string& path) {
  char mapped[4096];
  if (!MapWritePath(path.c_str(), mapped, sizeof(mapped))) return false;
  return HostCreateFolder(mapped);
}

std::string Mapped(const std::string& path) {
  char mapped[4096];
  return MapWritePath(path.c_str(), mapped, sizeof(mapped)) ? std::string(mapped) : std::string();
}

// The program folder's "sav" cannot be made or written (a game installed
// where the player cannot write): the saves go where the user's data lives,
// $XDG_DATA_HOME/zav/<game folder name>/sav, in folders of the user's own.
void UseUserDataFolder() {
  SaveFolderState& s = State();
  const std::string here = Mapped(s.savePath);
  if (here.empty() || (HostIsDirectory(here.c_str()) && HostIsWritableFolder(here.c_str()))) return;
  // A link leading out of the game folder is refused, not replaced.
  if (HostNameTaken(here.c_str()) && HostResolvePath(here.c_str()).empty()) return;
  const std::string data = HostAppDataFolder();
  if (data.empty()) return;
  const std::string root = data + "/zav/" + SaveFolderGameName();
  if (!HostCreateFolders((root + "/sav").c_str(), 0700)) {
    HostProblemLine("the save folder " + here + " cannot be written, nor " + root + "/sav made; nothing is saved");
    return;
  }
  s.root = root;
  s.made = false;
  MakeSaveFolderPath();
  HostProblemLine("the save folder " + here + " cannot be written; saves go to " + root + "/sav");
}

// Says once that the save folder leads out of the game folder (every save
// and load in it is refused), and otherwise removes what killed saves left.
void CheckSaveFolder() {
  SaveFolderState& s = State();
  s.refused = false;
  const std::string here = Mapped(s.savePath);
  if (here.empty()) return;
  if (HostNameTaken(here.c_str()) && HostResolvePath(here.c_str()).empty()) {
    s.refused = true;
    HostProblemLine("the save folder " + here + " " + HostDescribeOpenFailure(here.c_str(), true) +
                    "; nothing is saved or loaded there");
    return;
  }
  const int removed = HostRemoveLeftoverWrites(here.c_str(), kLeftoverAgeSeconds);
  if (removed > 0)
    HostProblemLine(here + ": " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                    " of an unfinished save removed");
}

}  // namespace

std::string SaveFolderGameName() {
  std::string game = HostCurrentFolder();
  while (game.size() > 1 && game.back() == '/') game.pop_back();
  const size_t slash = game.rfind('/');
  if (slash != std::string::npos) game = game.substr(slash + 1);
  if (game.empty() || game == "." || game == ".." || game == "/") return "game";
  // A backslash would split the name once the path is mapped, and a colon
  // second would read as a drive letter.
  for (char& c : game)
    if (c == '\\' || c == ':') c = '_';
  return game.substr(0, SjisFitLength(game.data(), game.size(), kGameChars));
}

bool SaveFolderRefused() { return State().refused; }

bool InSaveFolder(const std::string& path) {
  const std::string& folder = State().savePath;
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '\\';
}

void SetSaveFolderType(int type) {
  SaveFolderState& s = State();
  s.type = type;
  s.made = false;
  if (type == 0) {
    s.root.clear();
    return;
  }
  // When the folder is not known the root stays as it was (empty at start).
  const std::string root = type == 1 ? HostDocumentsFolder() : HostAppDataFolder();
  if (!root.empty()) s.root = root.substr(0, SjisFitLength(root.data(), root.size(), kRootChars));
}

void SetSaveCompanyFolder(const char* name) {
  State().company = FolderName(name, kCompanyChars, "saveCompanyFolder");
  State().made = false;
}

void SetSaveGameFolder(const char* name) {
  State().game = FolderName(name, kGameChars, "saveGameFolder");
  State().made = false;
}

void ClearSaveFolderPaths() { State().made = false; }

void MakeSaveFolderPath() {
  SaveFolderState& s = State();
  if (s.made) return;
  s.companyPath = s.company.empty() ? s.root : Join(s.root, s.company);
  s.gamePath = s.game.empty() ? s.companyPath : Join(s.companyPath, s.game);
  s.savePath = s.gamePath.empty() ? std::string("sav") : s.gamePath + "\\sav";
  s.made = true;
}

int CreateSaveFolders() {
  const SaveFolderState& s = State();
  if (!s.company.empty() && !MakeFolder(s.companyPath)) return 0;
  if (!s.game.empty() && !MakeFolder(s.gamePath)) return 0;
  return MakeFolder(s.savePath) ? 1 : 0;
}

const std::string& GetSaveFolderPath() { return State().savePath; }

std::string SaveFolderFile(const std::string& name) { return GetSaveFolderPath() + "\\" + name; }

void SetUpSaveFolder(int type, const char* company, const char* game) {
  SetSaveFolderType(type);
  if (type == 0) {
    SetSaveCompanyFolder(nullptr);
    SetSaveGameFolder(nullptr);
  } else {
    SetSaveCompanyFolder(company);
    SetSaveGameFolder(game);
  }
  ClearSaveFolderPaths();
  MakeSaveFolderPath();
  CreateSaveFolders();
  if (type == 0) UseUserDataFolder();
  CheckSaveFolder();
}
