// Loading pictures from picture files and packs. Until the readers exist,
// every load fails and the picture stays not loaded.
#include "base/graphics/picture.h"
#include "base/graphics/picture_load.h"

void LoadDwqPackTables() {}
void FreeDwqPackTables() {}
void ShowDwqLoadError(const char*) {}

int CPicture::LoadDWQ(const char*, int) {
  loaded = 0;
  return 0;
}
FILE* CPicture::OpenDwq(const char*, const char*) { return nullptr; }
int CPicture::ReadDwqHeader(FILE*) { return 0; }
int CPicture::ReadBmpHeader(FILE*, uint32_t*) { return 0; }
void CPicture::SetBmpGeometry() {}
int CPicture::ReadBmpPixels(FILE*, const uint32_t*) { return 0; }
int CPicture::ReadPackedBmpPixels(FILE*, const uint32_t*) { return 0; }
int CPicture::ReadMask(FILE*) { return 0; }
void CPicture::CalcMaskRect() {}
