/*
 * Fills slots 0 to 95 of the wipe table with newly made pattern objects, one object per slot. Each
 * gets the table itself, through which patterns reach the shared row buffer and random table, and
 * variants of one class differ only in the numbers passed after it. A slot's place is the number
 * by which a wipe is known, so the index formulas must neither overlap nor shift. Slots from 96 on
 * are not touched.
 */
#include "effects/wipes/wipe_table_fill.h"

#include "effects/wipes/blits/effect_simple_wipe_add.h"
#include "effects/wipes/blits/effect_simple_wipe_center.h"
#include "effects/wipes/blits/effect_simple_wipe_door.h"
#include "effects/wipes/blits/effect_simple_wipe_grav.h"
#include "effects/wipes/blits/effect_simple_wipe_hahen.h"
#include "effects/wipes/blits/effect_simple_wipe_move.h"
#include "effects/wipes/blits/effect_simple_wipe_mozaic.h"
#include "effects/wipes/blits/effect_simple_wipe_multi.h"
#include "effects/wipes/blits/effect_simple_wipe_overrap.h"
#include "effects/wipes/blits/effect_simple_wipe_slot.h"
#include "effects/wipes/blits/effect_simple_wipe_tokoroten.h"
#include "effects/wipes/blits/effect_simple_wipe_zoom.h"
#include "effects/wipes/rows/effect_simple_wipe_curtain.h"
#include "effects/wipes/rows/effect_simple_wipe_curtain2.h"
#include "effects/wipes/rows/effect_simple_wipe_mekuri.h"
#include "effects/wipes/rows/effect_simple_wipe_nurikae.h"
#include "effects/wipes/rows/effect_simple_wipe_random_strip.h"
#include "effects/wipes/rows/effect_simple_wipe_raster.h"
#include "effects/wipes/rows/effect_simple_wipe_slide1.h"
#include "effects/wipes/rows/effect_simple_wipe_slide2.h"
#include "effects/wipes/rows/effect_simple_wipe_sudare.h"
#include "effects/wipes/rows/effect_simple_wipe_warp1.h"
#include "effects/wipes/rows/effect_simple_wipe_zebra.h"
#include "effects/wipes/shapes/effect_simple_wipe_beach.h"
#include "effects/wipes/shapes/effect_simple_wipe_circle.h"
#include "effects/wipes/shapes/effect_simple_wipe_clock.h"
#include "effects/wipes/shapes/effect_simple_wipe_gaza.h"
#include "effects/wipes/shapes/effect_simple_wipe_heart.h"
#include "effects/wipes/shapes/effect_simple_wipe_naname.h"
#include "effects/wipes/shapes/effect_simple_wipe_star.h"
#include "effects/wipes/shapes/effect_simple_wipe_togari.h"
#include "effects/wipes/shapes/effect_simple_wipe_turn_star.h"
#include "effects/wipes/shapes/effect_simple_wipe_w_togari.h"
#include "effects/wipes/simple_wipe_table.h"

// Meant to run once per table: each slot is assigned without looking at what it already holds.
void FillWipeTable(SimpleWipeTable* t) {
  CEffectSimpleWipeCommon** s = t->slots;
  s[0] = new CEffectSimpleWipeOverrap(t);
  s[1] = new CEffectSimpleWipeCurtain(t);
  s[2] = new CEffectSimpleWipeCurtain2(t);
  s[3] = new CEffectSimpleWipeZebra(t);
  s[4] = new CEffectSimpleWipeSlide1(t);
  s[5] = new CEffectSimpleWipeSlide2(t);
  for (int rev = 0; rev < 2; ++rev) s[6 + rev] = new CEffectSimpleWipeCircle(t, rev);
  s[8] = new CEffectSimpleWipeWarp1(t);
  s[9] = new CEffectSimpleWipeClock(t);
  // Slots 10 to 17, four directions for rev 0 and then four for rev 1; dir = 2 with rev = 1 is
  // slot 16. The constructor takes dir before rev although rev is the outer loop, and swapped
  // integers would still compile.
  for (int rev = 0; rev < 2; ++rev)
    for (int dir = 0; dir < 4; ++dir) s[10 + 4 * rev + dir] = new CEffectSimpleWipeMove(t, dir, rev);
  // Slots 18 to 21, with split changing fastest.
  for (int rev = 0; rev < 2; ++rev)
    for (int split = 0; split < 2; ++split) s[18 + 2 * rev + split] = new CEffectSimpleWipeDoor(t, split, rev);
  s[22] = new CEffectSimpleWipeNurikae(t);
  s[23] = new CEffectSimpleWipeGrav(t, 0);
  // Slots 24 and 25; the same class returns in slots 48 to 53 with third argument 1 and other
  // edges.
  for (int rev = 0; rev < 2; ++rev) s[24 + rev] = new CEffectSimpleWipeGaza(t, rev, 0, 64);
  for (int fill = 0; fill < 2; ++fill) s[26 + fill] = new CEffectSimpleWipeRaster(t, fill);
  for (int rev = 0; rev < 2; ++rev) s[28 + rev] = new CEffectSimpleWipeStar(t, rev);
  for (int rev = 0; rev < 2; ++rev) s[30 + rev] = new CEffectSimpleWipeHeart(t, rev);
  // Slots 32 and 33 take 720, while slots 78 and 79 take 216 for the same class.
  for (int rev = 0; rev < 2; ++rev) s[32 + rev] = new CEffectSimpleWipeTurnStar(t, 720, rev);
  for (int rev = 0; rev < 2; ++rev) s[34 + rev] = new CEffectSimpleWipeHahen(t, rev);
  for (int rev = 0; rev < 2; ++rev) s[36 + rev] = new CEffectSimpleWipeBeach(t, rev, 0, 64);
  s[38] = new CEffectSimpleWipeMozaic(t);
  s[39] = new CEffectSimpleWipeRandomStrip(t);
  s[40] = new CEffectSimpleWipeAdd(t);
  s[41] = new CEffectSimpleWipeMekuri(t);
  // Slots 42 to 47 in pairs: kind = 2 with rev = 1 is slot 47.
  for (int kind = 0; kind < 3; ++kind)
    for (int rev = 0; rev < 2; ++rev) s[42 + 2 * kind + rev] = new CEffectSimpleWipeSudare(t, kind, rev);
  // Two classes share these edges in two blocks of six, slots 48 to 53 and 54 to 59. With rev = 1
  // and k = 2 the edge is 256 and the slots are 53 and 59.
  static constexpr int kEdges[3] = {64, 128, 256};
  for (int rev = 0; rev < 2; ++rev)
    for (int k = 0; k < 3; ++k) {
      s[48 + 3 * rev + k] = new CEffectSimpleWipeGaza(t, rev, 1, kEdges[k]);
      s[54 + 3 * rev + k] = new CEffectSimpleWipeBeach(t, rev, 1, kEdges[k]);
    }
  s[60] = new CEffectSimpleWipeMulti(t);
  for (int dir = 0; dir < 4; ++dir) s[61 + dir] = new CEffectSimpleWipeTokoroten(t, dir);
  for (int kind = 0; kind < 4; ++kind) s[65 + kind] = new CEffectSimpleWipeNaname(t, kind);
  // reels starts at 2, so the two groups are slots 69 to 72 and 74 to 77. Slot 73 lies between
  // them and is filled separately below.
  for (int reels = 2; reels <= 5; ++reels) {
    s[67 + reels] = new CEffectSimpleWipeSlot(t, reels, 0);
    s[72 + reels] = new CEffectSimpleWipeSlot(t, reels, 1);
  }
  // The second form of the pattern in slot 23, kept out of the loop above.
  s[73] = new CEffectSimpleWipeGrav(t, 1);
  for (int rev = 0; rev < 2; ++rev) s[78 + rev] = new CEffectSimpleWipeTurnStar(t, 216, rev);
  for (int level = 0; level < 4; ++level) s[80 + level] = new CEffectSimpleWipeZoom(t, level);
  // Slots 84 to 87, with rev changing fastest.
  for (int fade = 0; fade < 2; ++fade)
    for (int rev = 0; rev < 2; ++rev) s[84 + 2 * fade + rev] = new CEffectSimpleWipeCenter(t, fade, rev);
  for (int rev = 0; rev < 2; ++rev) s[88 + rev] = new CEffectSimpleWipeTogari(t, rev, 0, 64);
  // Read in columns: slots 90 to 93 are rev 0 with edges 64 and 256, then rev 1 with the same two.
  // Slots 88 and 89 hold the forms with third argument 0.
  static constexpr int kTogariRev[4] = {0, 0, 1, 1}, kTogariEdge[4] = {64, 256, 64, 256};
  for (int k = 0; k < 4; ++k) s[90 + k] = new CEffectSimpleWipeTogari(t, kTogariRev[k], 1, kTogariEdge[k]);
  // Slots 94 and 95, the last ones filled.
  for (int rev = 0; rev < 2; ++rev) s[94 + rev] = new CEffectSimpleWipeWTogari(t, rev);
}
