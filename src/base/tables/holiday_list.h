// The holiday list "qoz\saijitsu.xtx": its words read as integers in threes,
// year, month, day (a last incomplete group is not used).
#pragma once

#include <cstddef>
#include <vector>

class CNameList;

class CHolidayList {
 public:
  CHolidayList();  // reads the list
  ~CHolidayList();
  CHolidayList(const CHolidayList&) = delete;
  CHolidayList& operator=(const CHolidayList&) = delete;

  int CheckHoliday(int year, int month, int day) const;
  int GetCount() const { return static_cast<int>(days_.size() / 3); }

 private:
  CNameList* list_;
  std::vector<int> days_;
};
