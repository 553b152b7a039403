// The blitter objects and their owner. The objects carry no state: their
// existence says that the blitters are ready, and every entry point draws
// nothing while its object is absent (before the back buffer is created and
// after it is destroyed). The pixel loops themselves are in blitters.h.
#pragma once

#include <cstdint>

// Plain objects: no virtual operations, no data.
class CMonoBlt {};
class CRedBlt {};
class CGreyLevelBlt {};
class CTintBlt {};

#define ZAV_BLITTER_CLASS(Name) \
  class Name {                  \
   public:                      \
    virtual ~Name() = default;  \
  }

ZAV_BLITTER_CLASS(CColorBlt);
ZAV_BLITTER_CLASS(CTransLucentBlt);
ZAV_BLITTER_CLASS(CTransLucentBlt0);
ZAV_BLITTER_CLASS(CTransLucentBlt2);
ZAV_BLITTER_CLASS(CTransLucentBlt3);
ZAV_BLITTER_CLASS(CMaskBlt);
ZAV_BLITTER_CLASS(CNegaBlt);
ZAV_BLITTER_CLASS(CBlt);
ZAV_BLITTER_CLASS(CBltBeta);
ZAV_BLITTER_CLASS(CBlt256);
ZAV_BLITTER_CLASS(CBlt256Beta);
ZAV_BLITTER_CLASS(CShapeBlt);
ZAV_BLITTER_CLASS(CGradationShapeBlt);
ZAV_BLITTER_CLASS(CAddBlt);
ZAV_BLITTER_CLASS(CLightBlt);
ZAV_BLITTER_CLASS(CStretchBlt);
ZAV_BLITTER_CLASS(CColorAddBlt);
ZAV_BLITTER_CLASS(CChangeTransLucentBlt);
ZAV_BLITTER_CLASS(COverrapBlt);
ZAV_BLITTER_CLASS(CAddSubBlt);
ZAV_BLITTER_CLASS(CStretchAddSubBlt);

#undef ZAV_BLITTER_CLASS

// Holds the division table of the luminance transfer: entry 0 is 0x7FFF,
// entry i is 0x7FFF / i.
class CYUVChangeBlt {
 public:
  CYUVChangeBlt();
  virtual ~CYUVChangeBlt() = default;
  uint32_t table[256];
};

class CAllPicture {
 public:
  CAllPicture();
  virtual ~CAllPicture();
  CAllPicture(const CAllPicture&) = delete;
  CAllPicture& operator=(const CAllPicture&) = delete;
};

extern CMonoBlt* g_pMonoBlt;
extern CRedBlt* g_pRedBlt;
extern CColorBlt* g_pColorBlt;
extern CTransLucentBlt* g_pTransLucentBlt;
extern CTransLucentBlt0* g_pTransLucentBlt0;
extern CTransLucentBlt2* g_pTransLucentBlt2;
extern CTransLucentBlt3* g_pTransLucentBlt3;
extern CMaskBlt* g_pMaskBlt;
extern CNegaBlt* g_pNegaBlt;
extern CBlt* g_pBlt;
extern CBltBeta* g_pBltBeta;
extern CBlt256* g_pBlt256;
extern CBlt256Beta* g_pBlt256Beta;
extern CShapeBlt* g_pShapeBlt;
extern CGradationShapeBlt* g_pGradationShapeBlt;
extern CAddBlt* g_pAddBlt;
extern CLightBlt* g_pLightBlt;
extern CStretchBlt* g_pStretchBlt;
extern CColorAddBlt* g_pColorAddBlt;
extern CChangeTransLucentBlt* g_pChangeTransLucentBlt;
extern COverrapBlt* g_pOverrapBlt;
extern CYUVChangeBlt* g_pYUVChangeBlt;
extern CGreyLevelBlt* g_pGreyLevelBlt;
extern CTintBlt* g_pTintBlt;
extern CAddSubBlt* g_pAddSubBlt;
extern CStretchAddSubBlt* g_pStretchAddSubBlt;
