/*
 * Reads the word list once, converts its complete groups of three into one flat integer vector,
 * and answers date queries by a linear scan over it. Seven words, for example, give two groups.
 */
#include "base/tables/holiday_list.h"

#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"

CHolidayList::CHolidayList() : list_(new CNameList(1000)) {
  list_->LoadFile("qoz\\saijitsu.xtx");
  const int n = list_->Count() / 3;
  days_.reserve(static_cast<size_t>(n) * 3);
  for (int i = 0; i < n * 3; ++i) days_.push_back(ListAtoi(list_->GetName(i)));
}

CHolidayList::~CHolidayList() { delete list_; }

int CHolidayList::CheckHoliday(int year, int month, int day) const {
  for (size_t i = 0; i + 2 < days_.size(); i += 3)
    if (days_[i] == year && days_[i + 1] == month && days_[i + 2] == day) return 1;
  return 0;
}
