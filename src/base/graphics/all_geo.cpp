#include "base/graphics/all_geo.h"

CAllGeo::CAllGeo() {}
CAllGeo::~CAllGeo() {}
