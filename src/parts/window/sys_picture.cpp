/*
 * Loads pictures from the folder "sys" by name, or hands out empty ones on which Init has already
 * run.
 */
#include "parts/window/sys_picture.h"

#include <cstdio>
#include <new>

#include "base/graphics/picture.h"

int LoadSysPicture(CPicture* picture, const char* name) {
  if (!picture) return 0;
  char path[300];
  // A null name is turned into an empty one, since %s must not get null.
  std::snprintf(path, sizeof path, "sys\\%s", name ? name : "");
  return picture->LoadDWQ(path, 0);
}

void LoadNamedSysPicture(CPicture* picture, const char* name) {
  if (picture && name && *name) LoadSysPicture(picture, name);
}

std::unique_ptr<CPicture> NewEmptyPicture() {
  auto p = std::make_unique<CPicture>();
  p->Init();
  return p;
}

CPicture* NewSysPicture(const char* name) {
  CPicture* p = new (std::nothrow) CPicture;
  if (!p) return nullptr;
  p->Init();
  // The result is dropped: the caller gets a picture object even after a failed load.
  LoadSysPicture(p, name);
  return p;
}
