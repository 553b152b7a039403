// Effect 79: a full-screen movie of numbered 8-bit pictures
// ("dwq\an\an%d%d%d%d%d%d.dwq"), each decoded straight into the screen
// through its colour table, row by row.
#pragma once

#include <cstdio>

#include "effects/common_effect.h"

class CEffectFullAnime : public CCommonEffect {
 public:
  static constexpr int kNumber = 79;
  explicit CEffectFullAnime(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

  // The file name of picture m of movie number movie.
  static void FrameName(int movie, int m, char* out, size_t size);
  // Decodes one opened frame file into the screen; false when the file is
  // not an 8-bit picture with a colour table of at most 256 entries.
  bool Decode(FILE* f);

 private:
  int32_t lastDecoded_ = -1;
};
