/*
 * Builds the area records from numbered list keys and supplies the small rules around a game: the
 * value written on success, which pictures qualify, two random picks, a file path and one step of
 * the bounce. Areas are read in order, since an area takes some missing values from the one before
 * it. The functions share no data of their own; a caller passes in what they need.
 */
#include "modes/minigame/mini_game_area.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/lists/setup_list.h"
#include "core/mode_names.h"
#include "effects/game_random.h"

namespace {

int Int(const CSetupList& list, const char* key, int fallback) {
  int v = fallback;
  list.GetInt(&v, key);
  return v;
}

}  // namespace

std::vector<MiniGameArea> ReadMiniGameAreas(const CSetupList& list, int defaultCount, int exitX, int exitY,
                                            const std::function<int(const char*)>& varNumber) {
  char key[64];
  // The clamp keeps a negative count from turning into a huge size_t on the next line.
  const int n = std::clamp(Int(list, "miniGameCheckNumber", defaultCount), 0, 1000);
  std::vector<MiniGameArea> areas(static_cast<size_t>(n));
  MiniGameArea last;
  last.checkX = 0;
  last.checkWidth = 0;  // the first area's left is 0 + 0
  for (int i = 0; i < n; ++i) {
    MiniGameArea& a = areas[static_cast<size_t>(i)];
    const int k = i + 1;
    // The owner carries over from area to area until a list entry names another; a name that gives
    // a number below 1 leaves the inherited one.
    a.ownerMode = i == 0 ? 15 : last.ownerMode;
    const char* mode = nullptr;
    std::snprintf(key, sizeof key, "miniGameCheckMode%d", k);
    if (list.GetString(&mode, key) && mode) {
      const int m = ModeNameToNumber(mode);
      if (m >= 1) a.ownerMode = m;
    }
    // In 64 bits: the previous left and width come from the list as they are.
    a.checkX = static_cast<int32_t>(std::clamp<int64_t>(int64_t{last.checkX} + last.checkWidth, INT32_MIN, INT32_MAX));
    std::snprintf(key, sizeof key, "miniGameCheckX%d", k);
    // Without its own X an area sits right of the previous one: after X 100 and width 50 the
    // default is 150. Y, width and height repeat the previous values instead.
    a.checkX = Int(list, key, a.checkX);
    std::snprintf(key, sizeof key, "miniGameCheckY%d", k);
    a.checkY = Int(list, key, i == 0 ? 0 : last.checkY);
    std::snprintf(key, sizeof key, "miniGameCheckSizeX%d", k);
    a.checkWidth = Int(list, key, i == 0 ? 16 : last.checkWidth);
    std::snprintf(key, sizeof key, "miniGameCheckSizeY%d", k);
    a.checkHeight = Int(list, key, i == 0 ? 16 : last.checkHeight);
    const char* name = nullptr;
    std::snprintf(key, sizeof key, "checkVarName%d", k);
    // Variables are not carried over: an area without this key keeps -1, even when the area before
    // it had one.
    if (list.GetString(&name, key) && name) a.checkVar = varNumber(name);
    name = nullptr;
    std::snprintf(key, sizeof key, "setVarName%d", k);
    if (list.GetString(&name, key) && name) {
      a.resultVar = varNumber(name);
      a.resultType = 1;
      std::snprintf(key, sizeof key, "setVarType%d", k);
      // Naming a variable is enough to get type 1; the type key is read only when the name exists.
      a.resultType = Int(list, key, 1);
    }
    std::snprintf(key, sizeof key, "miniGameDescNumber%d", k);
    const int pages = std::clamp(Int(list, key, 0), 0, 1000);
    for (int p = 1; p <= pages; ++p) {
      const char* page = "bg_desc";
      std::snprintf(key, sizeof key, "miniGameDescFileName%d_%d", k, p);
      list.GetString(&page, key);
      // Only the pointer is stored, so the list must outlive the areas.
      a.pages.push_back(page);
    }
    std::snprintf(key, sizeof key, "setCGNumber%d", k);
    const int pictures = std::clamp(Int(list, key, 0), 0, MiniGameArea::kMaxPairs);
    for (int p = 1; p <= pictures; ++p) {
      int row = 0, entry = 0;
      // The first pair also accepts keys without a pair number; they serve as defaults that
      // "setCGPlayer1_1" and "setCGParam1_1" override.
      if (p == 1) {
        std::snprintf(key, sizeof key, "setCGPlayer%d", k);
        row = Int(list, key, 0);
        std::snprintf(key, sizeof key, "setCGParam%d", k);
        entry = Int(list, key, 0);
      }
      std::snprintf(key, sizeof key, "setCGPlayer%d_%d", k, p);
      row = Int(list, key, row);
      std::snprintf(key, sizeof key, "setCGParam%d_%d", k, p);
      entry = Int(list, key, entry);
      a.pictures.push_back({row, entry});
    }
    std::snprintf(key, sizeof key, "setSceneNumber%d", k);
    const int scenes = std::clamp(Int(list, key, 0), 0, MiniGameArea::kMaxPairs);
    for (int p = 1; p <= scenes; ++p) {
      std::snprintf(key, sizeof key, "setScenePlayer%d_%d", k, p);
      const int row = Int(list, key, 0);
      std::snprintf(key, sizeof key, "setSceneParam%d_%d", k, p);
      a.scenes.push_back({row, Int(list, key, 0)});
    }
    std::snprintf(key, sizeof key, "exitPrintX%d", k);
    // The exit falls back to the caller's position, not to the previous area's.
    a.exitX = Int(list, key, exitX);
    std::snprintf(key, sizeof key, "exitPrintY%d", k);
    a.exitY = Int(list, key, exitY);
    last = a;
  }
  return areas;
}

// Examples: type 3 with value 4 and index 0 gives 5; index 33 sets bit 1, as the index is taken
// modulo 32.
int32_t MiniGameResult(int type, int32_t value, int index) {
  switch (type) {
    case 1: return 1;
    case 2: return static_cast<int32_t>(static_cast<uint32_t>(value) + 1u);  // wraps, never overflows
    case 3: return static_cast<int32_t>(static_cast<uint32_t>(value) | 1u << (index & 31));
    default: return value;
  }
}

bool IsPuzzleCandidate(const char* entry, const char* strippedName, bool sabunOk, bool allOk) {
  if (!entry) return false;
  if (!sabunOk && entry[0] == '@') return false;
  // Looks past one leading "@", so "@!x" counts as an extra too. A bare "@" reads only its
  // terminator.
  if (!allOk && entry[entry[0] == '@' ? 1 : 0] == '!') return false;
  const char* n = strippedName ? strippedName : "";
  // The second letter is read only after the first matched, so an empty name is never read past
  // its end.
  return !((n[0] == 't' || n[0] == 'T') && (n[1] == 'a' || n[1] == 'A'));
}

// Picks are indices from 0. With 5 candidates, a double 4 becomes 4 and 0; with one, both stay 0.
// A count below 1 is treated as 1, so index 0 comes back even for an empty set.
void PickPuzzlePictures(int count, int* first, int* second) {
  const int n = std::max(count, 1);
  *first = GameRand() % n;
  *second = GameRand() % n;
  if (*second == *first) *second = (*first + 1) % n;
}

std::string PuzzlePicturePath(const char* name) {
  const std::string s = name ? name : "";
  auto starts = [&](char a, char b) {
    // Setting bit 0x20 lowers ASCII letters for the test only: "EV01" becomes "ev\EV01" with its
    // case kept.
    return s.size() >= 2 && (s[0] | 0x20) == a && (s[1] | 0x20) == b;
  };
  const char* folder = starts('e', 'v') ? "ev" : starts('b', 'g') ? "bg" : starts('t', 'a') ? "ta" : "sys";
  return std::string(folder) + "\\" + s;
}

void CongratulationMotion::Move(int W, int H, int w, int h) {
  x += dx;
  if (x < 0) {
    x = 0;
    // Each side wall gives a fresh speed of 3 to 12 pixels a step, pointing back into the screen.
    dx = GameRand() % 10 + 3;
  }
  if (x > W - w) {
    x = W - w;
    dx = -3 - GameRand() % 10;
  }
  // Gravity: the downward speed grows by 2 in each step before it is applied.
  dy += 2;
  y += dy;
  if (y < 0) {
    y = 0;
    dy = 1;
  }
  if (y > H - h) {
    y = H - h;
    // The floor keeps 70 to 99 percent of the speed: 40 with a roll of 80 percent leaves 32,
    // turned upward below. Under 10 a new kick of 20 to 69 replaces it, so the picture never comes
    // to rest.
    dy = (GameRand() % 30 + 70) * dy / 100;
    if (dy < 10) dy = GameRand() % 50 + 20;
    dy = -dy;
  }
}
