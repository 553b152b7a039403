/*
 * Creates the whole-screen filters behind their global pointers and deletes them again, either
 * with the owner object or earlier through the free function.
 */
#include "base/graphics/all_graphics.h"

#include "base/graphics/screen_filters.h"
#include "base/graphics/shared_drawers.h"

CFade* g_pFade = nullptr;
CFillScreen* g_pFillScreen = nullptr;
CMulti* g_pMulti = nullptr;
CAddSub* g_pAddSub = nullptr;
CGrey* g_pGrey = nullptr;
CNega* g_pNega = nullptr;
CLayerSepia* g_pLayerSepia = nullptr;
CLayerGrey* g_pLayerGrey = nullptr;

CAllGraphics::CAllGraphics() {
  MakeDrawer(g_pFade);
  MakeDrawer(g_pFillScreen);
  MakeDrawer(g_pMulti);
  MakeDrawer(g_pAddSub);
  MakeDrawer(g_pGrey);
  MakeDrawer(g_pNega);
  MakeDrawer(g_pLayerSepia);
  MakeDrawer(g_pLayerGrey);
}

CAllGraphics::~CAllGraphics() { ReleaseAllGraphics(); }

// May run before the owner is destroyed; the destructor's own call then finds the pointers already
// null.
void ReleaseAllGraphics() {
  DropDrawer(g_pFade);
  DropDrawer(g_pFillScreen);
  DropDrawer(g_pMulti);
  DropDrawer(g_pAddSub);
  DropDrawer(g_pGrey);
  DropDrawer(g_pNega);
  DropDrawer(g_pLayerSepia);
  DropDrawer(g_pLayerGrey);
}
