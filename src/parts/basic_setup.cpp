/*
 * Deletes the owned list here, where the full CNameList type is included.
 */
#include "parts/basic_setup.h"

#include "base/lists/name_list.h"

CBasicSetup::~CBasicSetup() {
  delete list;
  list = nullptr;
}
