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
};

SaveFolderState& State() {
  static SaveFolderState state;
  return state;
}

// The length of the longest start of text of at most max bytes that does
// not split a double-byte character.
size_t CutLength(const std::string& text, size_t max) {
  size_t n = 0;
  while (n < text.size()) {
    const size_t step = SjisIsLead(static_cast<unsigned char>(text[n])) && n + 1 < text.size() ? 2 : 1;
    if (n + step > max) break;
    n += step;
  }
  return n;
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

std::string FolderName(const char* name, size_t max, const char* key) {
  if (!name) return {};
  std::string s(name);
  if (!IsPlainFolderName(s)) {
    HostProblemLine(std::string(key) + ": \"" + s + "\" is not a single folder name; not used");
    return {};
  }
  return s.substr(0, CutLength(s, max));
}

std::string Join(const std::string& a, const std::string& b) { return a.empty() ? b : a + "\\" + b; }

bool MakeFolder(const std::string& path) {
  char mapped[4096];
  if (!MapWritePath(path.c_str(), mapped, sizeof(mapped))) return false;
  return HostCreateFolder(mapped);
}

}  // namespace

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
  if (!root.empty()) s.root = root.substr(0, CutLength(root, kRootChars));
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
}
