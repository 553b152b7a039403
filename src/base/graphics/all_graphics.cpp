#include "base/graphics/all_graphics.h"

#include "base/graphics/screen_filters.h"

CFade* g_pFade = nullptr;
CFillScreen* g_pFillScreen = nullptr;
CMulti* g_pMulti = nullptr;
CAddSub* g_pAddSub = nullptr;
CGrey* g_pGrey = nullptr;
CNega* g_pNega = nullptr;
CLayerSepia* g_pLayerSepia = nullptr;
CLayerGrey* g_pLayerGrey = nullptr;

namespace {

template <class T>
void Make(T*& p) {
  if (!p) p = new T();
}

template <class T>
void Drop(T*& p) {
  delete p;
  p = nullptr;
}

}  // namespace

CAllGraphics::CAllGraphics() {
  Make(g_pFade);
  Make(g_pFillScreen);
  Make(g_pMulti);
  Make(g_pAddSub);
  Make(g_pGrey);
  Make(g_pNega);
  Make(g_pLayerSepia);
  Make(g_pLayerGrey);
}

CAllGraphics::~CAllGraphics() { ReleaseAllGraphics(); }

void ReleaseAllGraphics() {
  Drop(g_pFade);
  Drop(g_pFillScreen);
  Drop(g_pMulti);
  Drop(g_pAddSub);
  Drop(g_pGrey);
  Drop(g_pNega);
  Drop(g_pLayerSepia);
  Drop(g_pLayerGrey);
}
