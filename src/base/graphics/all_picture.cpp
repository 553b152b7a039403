/*
 * Holds the global blitter pointers and counts the owners that share them. The first CAllPicture
 * creates the objects, later ones only raise the count, and the last one destroyed deletes them
 * and sets the pointers back to null.
 */
#include "base/graphics/all_picture.h"

CMonoBlt* g_pMonoBlt = nullptr;
CRedBlt* g_pRedBlt = nullptr;
CColorBlt* g_pColorBlt = nullptr;
CTransLucentBlt* g_pTransLucentBlt = nullptr;
CTransLucentBlt0* g_pTransLucentBlt0 = nullptr;
CTransLucentBlt2* g_pTransLucentBlt2 = nullptr;
CTransLucentBlt3* g_pTransLucentBlt3 = nullptr;
CMaskBlt* g_pMaskBlt = nullptr;
CNegaBlt* g_pNegaBlt = nullptr;
CBlt* g_pBlt = nullptr;
CBltBeta* g_pBltBeta = nullptr;
CBlt256* g_pBlt256 = nullptr;
CBlt256Beta* g_pBlt256Beta = nullptr;
CShapeBlt* g_pShapeBlt = nullptr;
CGradationShapeBlt* g_pGradationShapeBlt = nullptr;
CAddBlt* g_pAddBlt = nullptr;
CLightBlt* g_pLightBlt = nullptr;
CStretchBlt* g_pStretchBlt = nullptr;
CColorAddBlt* g_pColorAddBlt = nullptr;
CChangeTransLucentBlt* g_pChangeTransLucentBlt = nullptr;
COverrapBlt* g_pOverrapBlt = nullptr;
CYUVChangeBlt* g_pYUVChangeBlt = nullptr;
CGreyLevelBlt* g_pGreyLevelBlt = nullptr;
CTintBlt* g_pTintBlt = nullptr;
CAddSubBlt* g_pAddSubBlt = nullptr;
CStretchAddSubBlt* g_pStretchAddSubBlt = nullptr;

CYUVChangeBlt::CYUVChangeBlt() {
  // Entry 0 has no quotient, so it takes the value of entry 1 and an index of zero needs no test.
  table[0] = 0x7FFF;
  // The division drops the fraction: entry 3 is 32767 / 3 = 10922 and entry 255 is 128.
  for (uint32_t i = 1; i < 256; ++i) table[i] = 0x7FFF / i;
}

// The blitters are shared by every back buffer alive (a test may hold two
// games at once): the first makes them, the last frees them.
static int blitterUsers = 0;

CAllPicture::CAllPicture() {
  // The count is tested before it is raised: the first owner sees 0 and goes on, a second sees 1
  // and leaves the existing objects alone.
  if (blitterUsers++ > 0) return;
  g_pMonoBlt = new CMonoBlt();
  g_pRedBlt = new CRedBlt();
  g_pColorBlt = new CColorBlt();
  g_pTransLucentBlt = new CTransLucentBlt();
  g_pTransLucentBlt0 = new CTransLucentBlt0();
  g_pTransLucentBlt2 = new CTransLucentBlt2();
  g_pTransLucentBlt3 = new CTransLucentBlt3();
  g_pMaskBlt = new CMaskBlt();
  g_pNegaBlt = new CNegaBlt();
  g_pBlt = new CBlt();
  g_pBltBeta = new CBltBeta();
  g_pBlt256 = new CBlt256();
  g_pBlt256Beta = new CBlt256Beta();
  g_pShapeBlt = new CShapeBlt();
  g_pGradationShapeBlt = new CGradationShapeBlt();
  g_pAddBlt = new CAddBlt();
  g_pLightBlt = new CLightBlt();
  g_pStretchBlt = new CStretchBlt();
  g_pColorAddBlt = new CColorAddBlt();
  g_pChangeTransLucentBlt = new CChangeTransLucentBlt();
  g_pOverrapBlt = new COverrapBlt();
  g_pYUVChangeBlt = new CYUVChangeBlt();
  g_pGreyLevelBlt = new CGreyLevelBlt();
  g_pTintBlt = new CTintBlt();
  g_pAddSubBlt = new CAddSubBlt();
  g_pStretchAddSubBlt = new CStretchAddSubBlt();
}

// Takes the pointer by reference so that the global itself is cleared. The exact type is deduced,
// which the blitters without a virtual destructor need for a proper delete.
template <typename T>
static void DeleteBlitter(T*& p) {
  delete p;
  p = nullptr;
}

CAllPicture::~CAllPicture() {
  // The count is lowered before it is tested: with two owners the first to go leaves 1 and
  // returns, the second reaches 0 and frees everything.
  if (--blitterUsers > 0) return;
  // Deletion runs in the reverse order of creation; a blitter added to the constructor needs its
  // line here too.
  DeleteBlitter(g_pStretchAddSubBlt);
  DeleteBlitter(g_pAddSubBlt);
  DeleteBlitter(g_pTintBlt);
  DeleteBlitter(g_pGreyLevelBlt);
  DeleteBlitter(g_pYUVChangeBlt);
  DeleteBlitter(g_pOverrapBlt);
  DeleteBlitter(g_pChangeTransLucentBlt);
  DeleteBlitter(g_pColorAddBlt);
  DeleteBlitter(g_pStretchBlt);
  DeleteBlitter(g_pLightBlt);
  DeleteBlitter(g_pAddBlt);
  DeleteBlitter(g_pGradationShapeBlt);
  DeleteBlitter(g_pShapeBlt);
  DeleteBlitter(g_pBlt256Beta);
  DeleteBlitter(g_pBlt256);
  DeleteBlitter(g_pBltBeta);
  DeleteBlitter(g_pBlt);
  DeleteBlitter(g_pNegaBlt);
  DeleteBlitter(g_pMaskBlt);
  DeleteBlitter(g_pTransLucentBlt3);
  DeleteBlitter(g_pTransLucentBlt2);
  DeleteBlitter(g_pTransLucentBlt0);
  DeleteBlitter(g_pTransLucentBlt);
  DeleteBlitter(g_pColorBlt);
  DeleteBlitter(g_pRedBlt);
  DeleteBlitter(g_pMonoBlt);
}
