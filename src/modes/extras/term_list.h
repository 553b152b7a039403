// The glossary's term list: four words a term (name, type value, a second
// integer, description name), the filter by a type's values and the sort by
// name without regard to ASCII case (other bytes by their unsigned codes,
// so Shift-JIS names sort by their byte codes).
#pragma once

#include <string>
#include <vector>

class CNameList;

struct TermRecord {
  int number = 0;   // position in the list from 0
  int type = 0;
  int second = 0;
  std::string name;
  std::string description;
};

std::vector<TermRecord> ReadTermList(const CNameList& list);

// Weighted comparison: type, then second integer, then name, each only
// with a non-zero weight; the first non-zero result decides.
int CompareTerms(const TermRecord& a, const TermRecord& b, int typeWeight, int secondWeight, int nameWeight);

// The shown terms for a type's values, sorted by name: all of them when the
// values are empty or all 0, else those whose type equals a non-zero value.
std::vector<TermRecord> FilterTerms(const std::vector<TermRecord>& terms, const std::vector<int>& values);
