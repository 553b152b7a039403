#include "effects/effect_table.h"

#include "effects/effect_buffer.h"
#include "effects/effect_change.h"
#include "effects/effect_fadein.h"
#include "effects/effect_fadeout.h"
#include "effects/effect_fill.h"
#include "effects/effect_flash.h"
#include "effects/effect_get.h"
#include "effects/effect_lupin.h"
#include "effects/effect_mae.h"
#include "effects/effect_melt_down.h"
#include "effects/effect_movie_warp.h"
#include "effects/effect_nop.h"
#include "effects/effect_once.h"
#include "effects/effect_put.h"
#include "effects/effect_water_drop.h"

void CreateEffectTable(CEffectControl* c, CCommonEffect* (&table)[256]) {
  for (CCommonEffect*& e : table) e = nullptr;
  table[0] = new CEffectNop(c);
  table[1] = new CEffectMae(c);
  table[2] = new CEffectPut(c);
  table[10] = new CEffectFadein(c);
  table[11] = new CEffectFadeout(c);
  table[17] = new CEffectFlash(c);
  table[32] = new CEffectMeltDown(c);
  table[40] = new CEffectChange(c);
  table[54] = new CEffectFill(c);
  table[66] = new CEffectBuffer(c);
  table[73] = new CEffectGet(c);
  table[75] = new CEffectOnce(c);
  table[95] = new CEffectWaterDrop(c);
  table[105] = new CEffectMovieWarp(c);
  table[113] = new CEffectLupin(c);
}
