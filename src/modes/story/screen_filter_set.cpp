/*
 * Lays a set's filters over the current screen one after another, skipping those whose values
 * would change nothing or whose filter object does not exist.
 */
#include "modes/story/screen_filter_set.h"

#include "base/graphics/all_graphics.h"
#include "base/graphics/screen_filters.h"

void ScreenFilterSet::Apply() const {
  if (nega && g_pNega) g_pNega->ApplyRect(negaRect.x, negaRect.y, negaRect.width, negaRect.height);
  if (grey && g_pGrey) g_pGrey->ApplyRect(greyRect.x, greyRect.y, greyRect.width, greyRect.height);
  // 100 is the neutral factor: {100, 100, 100} skips the pass, {100, 100, 50} runs it.
  if ((multi[0] != 100 || multi[1] != 100 || multi[2] != 100) && g_pMulti)
    g_pMulti->ApplyRect(multiRect.x, multiRect.y, multiRect.width, multiRect.height, multi[0], multi[1], multi[2]);
  if ((delta[0] != 0 || delta[1] != 0 || delta[2] != 0) && g_pAddSub)
    g_pAddSub->ApplyRect(deltaRect.x, deltaRect.y, deltaRect.width, deltaRect.height, delta[0], delta[1], delta[2]);
}
