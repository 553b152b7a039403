/*
 * Turns the entries of a setup list into sound numbers, sheet pictures and games, building each
 * key by name or number and looking it up. CreateMiniGames walks the numbers from 1 to
 * addMiniGame, limited by what LastListedMiniGame finds, for as long as the table has room.
 * Missing or unusable entries are passed over, so the numbering may have gaps.
 */
#include "modes/minigame/mini_game_setup.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/graphics/picture.h"
#include "base/lists/name_list.h"
#include "base/lists/setup_list.h"
#include "host/host_dialog.h"
#include "modes/minigame/all_mini_game.h"

namespace {

// The largest w for which the list holds a key "miniGame<w>" (as "%d"
// writes it: no sign, no leading zero), or 0: no game numbered above it can
// exist, so a count far beyond it need not be walked.
int LastListedMiniGame(const CSetupList& list) {
  const CNameList* names = list.List();
  if (!names) return 0;
  static const char kPrefix[] = "miniGame";
  const size_t prefix = sizeof(kPrefix) - 1;
  int last = 0;
  // Keys are read from the even positions, and a last one with no entry after it is ignored.
  for (int i = 0; i + 1 < names->Count(); i += 2) {
    const char* key = names->GetName(i);
    if (!key || std::strlen(key) <= prefix) continue;
    bool same = true;
    for (size_t c = 0; c < prefix && same; ++c)
      same = std::tolower(static_cast<unsigned char>(key[c])) == std::tolower(static_cast<unsigned char>(kPrefix[c]));
    const char* digits = key + prefix;
    if (!same || digits[0] < '1' || digits[0] > '9') continue;
    int64_t w = 0;
    const char* d = digits;
    // Stops once w passes INT32_MAX, which leaves ample room in 64 bits, so a long run of digits
    // cannot overflow. A key such as miniGame3nextX stops at the letter and is not counted.
    for (; *d >= '0' && *d <= '9' && w <= INT32_MAX; ++d) w = w * 10 + (*d - '0');
    if (*d == '\0' && w <= INT32_MAX && w > last) last = static_cast<int>(w);
  }
  return last;
}

}  // namespace

void ReadMiniGameSounds(const CSetupList& list, int sounds[16]) {
  char key[64];
  // All 16 are set first, because the loop below covers just kSoundCount of them and leaves -1
  // where the value is missing, zero or negative.
  for (int r = 0; r < 16; ++r) sounds[r] = -1;
  for (int r = 0; r < CAllMiniGame::kSoundCount; ++r) {
    std::snprintf(key, sizeof(key), "miniGame%sSound", CAllMiniGame::SoundName(r));
    int v = -1;
    if (list.GetInt(&v, key) && v > 0) sounds[r] = v;
  }
}

void ReadMiniGameKinds(const CSetupList& list, CAllMiniGame* table, const std::function<CPicture*(const char*)>& picture) {
  char key[64];
  for (int k = 0; k < CAllMiniGame::kKindCount; ++k) {
    const char* kind = CAllMiniGame::KindName(k);
    const char* name = nullptr;
    std::snprintf(key, sizeof(key), "%sPicFileName", kind);
    if (!list.GetString(&name, key) || !name) continue;
    CPicture* p = picture ? picture(name) : nullptr;
    table->kindPictures[k] = p;
    // The sizes must be read before the flag is worked out: with cells 80 wide, a sheet narrower
    // than 1040 sets it.
    std::snprintf(key, sizeof(key), "%sPicSizeX", kind);
    list.GetInt(&table->kindSize[k][0], key);
    std::snprintf(key, sizeof(key), "%sPicSizeY", kind);
    list.GetInt(&table->kindSize[k][1], key);
    // A sheet narrower than 13 cards keeps the court cards in rows of their
    // own (in 64 bits: the cell width comes from the list as it is).
    if (k == 0 && p) table->kindFlags[0] = p->width < int64_t{13} * table->kindSize[0][0] ? 1 : 0;
  }
}

int CreateMiniGames(const CSetupList& list, CAllMiniGame* table) {
  static const char* const kParams[4] = {"nextX", "nextY", "startX", "startY"};
  char key[64];
  int n = 0, made = 0;
  list.GetInt(&n, "addMiniGame");
  const int last = LastListedMiniGame(list);
  if (n > last) {
    HostProblemLine("miniGame: addMiniGame " + std::to_string(n) + " but the last game listed is miniGame" +
                    std::to_string(last) + "; the games up to it are made");
    n = last;
  }
  for (int w = 1; w <= n && table->count < table->capacity; ++w) {
    int type = 0;
    std::snprintf(key, sizeof(key), "miniGame%d", w);
    if (!list.GetInt(&type, key) || type < 1) continue;
    MiniGameParam params[4];
    int count = 0;
    for (int id = 0; id < 4; ++id) {
      std::snprintf(key, sizeof(key), "miniGame%d%s", w, kParams[id]);
      int v = 0;
      // The values found are packed together and told apart by id: with just startX and startY
      // listed, params holds ids 2 and 3 and count is 2.
      if (list.GetInt(&v, key)) params[count++] = MiniGameParam{id, v};
    }
    // The list numbers types from 1 and the table from 0, so a 7 in the list asks for type 6.
    made += table->CreateMiniGame(type - 1, count, params);
  }
  return made;
}
