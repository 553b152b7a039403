#include "base/graphics/all_geo.h"

#include "base/graphics/box_painters.h"
#include "base/graphics/daikei.h"
#include "base/graphics/ellipse_painters.h"
#include "base/graphics/line.h"
#include "base/graphics/screen_buffer.h"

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

namespace {

template <class T>
void Drop(T*& p) {
  delete p;
  p = nullptr;
}

}  // namespace

CAllGeo::CAllGeo() {
  int32_t* spans = ScreenSpanTable;
  if (!g_pBoxFill) g_pBoxFill = new CBoxFill();
  if (!g_pDaikei) g_pDaikei = new CDaikei(spans);
  if (!g_pTransBoxFill) g_pTransBoxFill = new CTransBoxFill();
  if (!g_pTransCircleFill) g_pTransCircleFill = new CTransCircleFill(spans);
  if (!g_pTransGradationBoxV) g_pTransGradationBoxV = new CTransGradationBoxV(spans);
  if (!g_pTransTorusFill) g_pTransTorusFill = new CTransTorusFill(spans);
  if (!g_pAddCircleFill) g_pAddCircleFill = new CAddCircleFill(spans);
  if (!g_pAddTorusFill) g_pAddTorusFill = new CAddTorusFill(spans);
  if (!g_pLine) g_pLine = new CLine();
  if (!g_pAddBoxFill) g_pAddBoxFill = new CAddBoxFill();
}

CAllGeo::~CAllGeo() {
  Drop(g_pAddBoxFill);
  Drop(g_pLine);
  Drop(g_pAddTorusFill);
  Drop(g_pAddCircleFill);
  Drop(g_pTransTorusFill);
  Drop(g_pTransGradationBoxV);
  Drop(g_pTransCircleFill);
  Drop(g_pTransBoxFill);
  Drop(g_pDaikei);
  Drop(g_pBoxFill);
}

void BoxFill(int x, int y, int width, int height, int red, int green, int blue) {
  if (g_pBoxFill) g_pBoxFill->Paint(x, y, width, height, red, green, blue);
}

void TransBoxFill(int x, int y, int width, int height, int red, int green, int blue, int level) {
  if (g_pTransBoxFill) g_pTransBoxFill->Paint(x, y, width, height, red, green, blue, level);
}

void DrawLine(float x0, float y0, float x1, float y1, int red, int green, int blue, int level) {
  if (g_pLine && level >= 1) g_pLine->DrawTransF(x0, y0, x1, y1, red, green, blue, level);
}
