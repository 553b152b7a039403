// Owner of the shape painters. Each painter is kept in one process-wide
// pointer from the back buffer's creation to its destruction; every painter
// clips to the screen itself.
#pragma once

class CBoxFill;
class CDaikei;
class CTransBoxFill;
class CTransCircleFill;
class CTransGradationBoxV;
class CTransTorusFill;
class CAddCircleFill;
class CAddTorusFill;
class CLine;
class CAddBoxFill;

extern CBoxFill* g_pBoxFill;
extern CDaikei* g_pDaikei;
extern CTransBoxFill* g_pTransBoxFill;
extern CTransCircleFill* g_pTransCircleFill;
extern CTransGradationBoxV* g_pTransGradationBoxV;
extern CTransTorusFill* g_pTransTorusFill;
extern CAddCircleFill* g_pAddCircleFill;
extern CAddTorusFill* g_pAddTorusFill;
extern CLine* g_pLine;
extern CAddBoxFill* g_pAddBoxFill;

class CAllGeo {
 public:
  // Creates the painters; those that use spans get ScreenSpanTable.
  CAllGeo();
  // Deletes them in the reverse order and clears each pointer.
  virtual ~CAllGeo();
  CAllGeo(const CAllGeo&) = delete;
  CAllGeo& operator=(const CAllGeo&) = delete;
};

// The most used painters; each does nothing while its painter does not exist.
void BoxFill(int x, int y, int width, int height, int red, int green, int blue);
void TransBoxFill(int x, int y, int width, int height, int red, int green, int blue, int level);
// A translucent line between floating-point end points; nothing below level 1.
void DrawLine(float x0, float y0, float x1, float y1, int red, int green, int blue, int level);
