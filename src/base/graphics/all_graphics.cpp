#include "base/graphics/all_graphics.h"

CAllGraphics::CAllGraphics() {}
CAllGraphics::~CAllGraphics() {}
