/*
 * Loads the variable names and finds a name's number by a linear search over the entries counted
 * at load, so a search before Load finds nothing.
 */
#include "base/lists/var_name_table.h"

#include <cstring>

#include "host/host_dialog.h"

int CVarNameTable::Load(const char* path) {
  const int r = names_.LoadFile(path, 1, 0);
  var_count_ = names_.Count();
  return r;
}

int CVarNameTable::SearchVarName(const char* name) const {
  if (name) {
    for (int i = 0; i < var_count_; ++i) {
      const char* e = names_.GetName(i);
      if (e && e[0] != '\0' && std::strcmp(e, name) == 0) return i;
    }
  }
  HostMessageBox("var not found", name ? name : "", kHostBoxOk);
  return -1;
}
