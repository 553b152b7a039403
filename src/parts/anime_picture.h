// Animated pictures whose frames lie side by side in one picture, stepped by
// the anime rule: CAnimePicture read from a settings list under a name, and
// CBackScriptAnime, whose run of frames is chosen by the value of a game
// variable (value v shows the v-th run of pattern-count frames; 0 or less
// shows nothing).
#pragma once

#include "parts/anime_rule.h"

class CFloatingLayerBack;
class CNameList;
class CPicture;

// The keys both read under a name: "filename%s" (the name after the word),
// "%sPattern", "%sSpeed", "%sType", "%sSizeX", "%sSizeY", "%sPrintX",
// "%sPrintY".
struct AnimePictureKeys {
  AnimeParams anime;
  int sizeX = 16, sizeY = 16;
  int x = 0, y = 0;
  const char* fileName = "ta_anime";  // points into the list, or the default
  void Read(CNameList* list, const char* name);
};

// Draws frame `shown` (or the cross-fade of shown and next at percent) of a
// picture whose frames are w x h, columns to a row, at (x, y).
void PrintAnimeFrames(CPicture* picture, int x, int y, int w, int h, int columns, const AnimeFrame& f);
// Picture width / frame width, at least 1.
int AnimeColumns(const CPicture* picture, int frame_width);

class CAnimePicture {
 public:
  CAnimePicture() = default;
  ~CAnimePicture();
  CAnimePicture(const CAnimePicture&) = delete;
  CAnimePicture& operator=(const CAnimePicture&) = delete;

  // Reads the keys and loads "sys\%s" with the picture name.
  void LoadSetup(const char* name, CNameList* list);
  // The two halves of LoadSetup, for a screen that reads its keys when it
  // is made and loads its pictures when it is first shown.
  void ReadSetup(const char* name, CNameList* list);
  void LoadPicture();
  // Draws the frames of the current tick (the owner advances it after).
  void Print(int x, int y);
  // One tick on by the rule (the owner calls it after each Print).
  void Advance(int d = 1);

  int count = 0;
  int cycle = 1;
  int once = 0;
  CPicture* picture = nullptr;  // owned
  int x = 0, y = 0;
  AnimeParams anime;
  int sizeX = 16, sizeY = 16;
  int columns = 1;
  const char* fileName = nullptr;
  CNameList* list = nullptr;
};

class CBackScriptAnime {
 public:
  // background: copied under the frame before it is drawn (unless the list's
  // "mustAllPrint" or "backScriptFlag" is set); store and slot: where the
  // screen under it is saved when it floats; load: loads "sys\%s" itself.
  CBackScriptAnime(CNameList* list, const char* name, CPicture* background, CFloatingLayerBack* store, int slot,
                   int load);
  ~CBackScriptAnime();
  CBackScriptAnime(const CBackScriptAnime&) = delete;
  CBackScriptAnime& operator=(const CBackScriptAnime&) = delete;

  // Sets a picture the owner keeps (not freed here) and its columns.
  void SetPicture(CPicture* picture);
  void Print(int value, int no_background, int x, int y);

  int count = 0;
  int cycle = 1;
  int current = -1;
  CPicture* background = nullptr;  // borrowed
  CPicture* picture = nullptr;     // owned when loaded here
  int load = 0;
  int restoreBackground = 0;
  int x = 0, y = 0;
  AnimeParams anime;
  int once = 0;
  int sizeX = 16, sizeY = 16;
  int columns = 1;
  int varNumber = -1;
  const char* varName = nullptr;
  const char* fileName = nullptr;
  CNameList* list = nullptr;
  CFloatingLayerBack* store = nullptr;
  int slot = -1;
};
