// Owner of the whole-screen filters. Each filter is a stateless object kept
// in one process-wide pointer; callers reach it through that pointer. The
// filters mark no update rectangles: their callers do.
#pragma once

class CFade;
class CFillScreen;
class CMulti;
class CAddSub;
class CGrey;
class CNega;
class CLayerSepia;
class CLayerGrey;

extern CFade* g_pFade;
extern CFillScreen* g_pFillScreen;
extern CMulti* g_pMulti;
extern CAddSub* g_pAddSub;
extern CGrey* g_pGrey;
extern CNega* g_pNega;
extern CLayerSepia* g_pLayerSepia;
extern CLayerGrey* g_pLayerGrey;

class CAllGraphics {
 public:
  // Creates the eight filters (when they do not exist yet).
  CAllGraphics();
  // Runs ReleaseAllGraphics.
  virtual ~CAllGraphics();
  CAllGraphics(const CAllGraphics&) = delete;
  CAllGraphics& operator=(const CAllGraphics&) = delete;
};

// Deletes the eight filters and clears their pointers.
void ReleaseAllGraphics();
