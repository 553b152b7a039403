// The game's variable names ("spt\var.fxf"): a variable's number is the
// entry index of its name.
#pragma once

#include "base/lists/name_list.h"

class CVarNameTable {
 public:
  CVarNameTable() : names_(1000) {}
  // Reads the inverted list; the number of variables is its word count.
  int Load(const char* path = "spt\\var.fxf");
  // Exact match (case counts) among the first entries up to the number of
  // variables; a box with the name under "var not found" and -1 when none.
  int SearchVarName(const char* name) const;
  int VarCount() const { return var_count_; }
  const CNameList& Names() const { return names_; }

 private:
  CNameList names_;
  int var_count_ = 0;
};
