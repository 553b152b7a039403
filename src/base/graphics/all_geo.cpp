/*
 * Creates and deletes the shared shape painters and offers plain functions for the most used ones.
 * A CAllGeo object fills the global pointers when it is made and empties them when it goes. The
 * functions test their pointer on each call, so drawing outside that lifetime does nothing.
 */
#include "base/graphics/all_geo.h"

#include "base/graphics/box_painters.h"
#include "base/graphics/daikei.h"
#include "base/graphics/ellipse_painters.h"
#include "base/graphics/line.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/shared_drawers.h"

CBoxFill* g_pBoxFill = nullptr;
CDaikei* g_pDaikei = nullptr;
CTransBoxFill* g_pTransBoxFill = nullptr;
CTransCircleFill* g_pTransCircleFill = nullptr;
CTransGradationBoxV* g_pTransGradationBoxV = nullptr;
CTransTorusFill* g_pTransTorusFill = nullptr;
CAddCircleFill* g_pAddCircleFill = nullptr;
CAddTorusFill* g_pAddTorusFill = nullptr;
CLine* g_pLine = nullptr;
CAddBoxFill* g_pAddBoxFill = nullptr;

CAllGeo::CAllGeo() {
  // Six painters receive this same table, so none of them may count on its contents surviving
  // another's work.
  int32_t* spans = ScreenSpanTable;
  MakeDrawer(g_pBoxFill);
  MakeDrawer(g_pDaikei, spans);
  MakeDrawer(g_pTransBoxFill);
  MakeDrawer(g_pTransCircleFill, spans);
  MakeDrawer(g_pTransGradationBoxV, spans);
  MakeDrawer(g_pTransTorusFill, spans);
  MakeDrawer(g_pAddCircleFill, spans);
  MakeDrawer(g_pAddTorusFill, spans);
  MakeDrawer(g_pLine);
  MakeDrawer(g_pAddBoxFill);
}

CAllGeo::~CAllGeo() {
  DropDrawer(g_pAddBoxFill);
  DropDrawer(g_pLine);
  DropDrawer(g_pAddTorusFill);
  DropDrawer(g_pAddCircleFill);
  DropDrawer(g_pTransTorusFill);
  DropDrawer(g_pTransGradationBoxV);
  DropDrawer(g_pTransCircleFill);
  DropDrawer(g_pTransBoxFill);
  DropDrawer(g_pDaikei);
  DropDrawer(g_pBoxFill);
}

void BoxFill(int x, int y, int width, int height, int red, int green, int blue) {
  if (g_pBoxFill) g_pBoxFill->Paint(x, y, width, height, red, green, blue);
}

void TransBoxFill(int x, int y, int width, int height, int red, int green, int blue, int level) {
  if (g_pTransBoxFill) g_pTransBoxFill->Paint(x, y, width, height, red, green, blue, level);
}

void DrawLine(float x0, float y0, float x1, float y1, int red, int green, int blue, int level) {
  // The level is tested here only for lines; TransBoxFill hands its level on to the painter as it
  // is.
  if (g_pLine && level >= 1) g_pLine->DrawTransF(x0, y0, x1, y1, red, green, blue, level);
}
