// The glossary's filter and case-blind sort as a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lists/name_list.h"
#include "modes/extras/term_list.h"

namespace {

std::vector<TermRecord> Terms() {
  const std::string text =
      "beta 1 0 d0\n"
      "Alpha 2 0 d1\n"
      "\x82\xa0 1 0 d2\n"  // a Shift-JIS name: after every ASCII letter by its byte code
      "alphA 1 0 d3\n"
      "Gamma 3 0 d4\n"
      "zeta 2 0 d5\n"
      "odd";  // a trailing part term is ignored
  CNameList list;
  list.AppendText(text.data(), static_cast<int64_t>(text.size()), "termList");
  return ReadTermList(list);
}

std::vector<std::string> Names(const std::vector<TermRecord>& v) {
  std::vector<std::string> out;
  for (const TermRecord& t : v) out.push_back(t.name);
  return out;
}

TEST(TermList, FilterByTypeValuesAndSortByNameWithoutCase) {
  const std::vector<TermRecord> terms = Terms();
  ASSERT_EQ(terms.size(), 6u);
  EXPECT_EQ(terms[4].number, 4);
  EXPECT_EQ(terms[4].description, "d4");
  const struct {
    std::vector<int> values;
    std::vector<int> numbers;  // in shown order; "Alpha" and "alphA" compare equal
  } cases[] = {
      {{}, {1, 3, 0, 4, 5, 2}},
      {{0, 0}, {1, 3, 0, 4, 5, 2}},
      {{1}, {3, 0, 2}},
      {{2, 3}, {1, 4, 5}},
      {{0, 3}, {4}},
      {{7}, {}},
  };
  for (const auto& c : cases) {
    std::vector<int> got;
    for (const TermRecord& t : FilterTerms(terms, c.values)) got.push_back(t.number);
    EXPECT_EQ(got, c.numbers) << Names(FilterTerms(terms, c.values)).size();
  }
}

// Japanese names by their bytes: the second byte of a character is never
// folded, though セ (83 5A) ends in the code of 'Z'; letters after a whole
// character still are.
TEST(TermList, JapaneseNamesSortByTheirBytes) {
  const std::string save = "\x83\x5a\x81\x5b\x83\x75";                  // セーブ
  const std::string backlog = "\x83\x6f\x83\x62\x83\x4e\x83\x8d\x83\x4f";  // バックログ
  const std::string text = backlog + " 1 0 d0\n" + save + " 1 0 d1\nbeta 1 0 d2\n";
  CNameList list;
  list.AppendText(text.data(), static_cast<int64_t>(text.size()), "termList");
  std::vector<int> got;
  for (const TermRecord& t : FilterTerms(ReadTermList(list), {})) got.push_back(t.number);
  EXPECT_EQ(got, (std::vector<int>{2, 1, 0}));
  const TermRecord upper{0, 0, 0, "\x83\x5a" "A", ""}, lower{1, 0, 0, "\x83\x5a" "a", ""};
  EXPECT_EQ(CompareTerms(upper, lower, 0, 0, 1), 0);
  const TermRecord z{0, 0, 0, "\x83\x5a", ""}, lowZ{1, 0, 0, "\x83\x7a", ""};
  EXPECT_LT(CompareTerms(z, lowZ, 0, 0, 1), 0);
}

TEST(TermList, WeightsApplyInOrder) {
  TermRecord a{0, 1, 5, "b", ""}, b{1, 2, 3, "a", ""};
  EXPECT_LT(CompareTerms(a, b, 1, 1, 1), 0);  // type decides first
  EXPECT_GT(CompareTerms(a, b, 0, 1, 1), 0);  // then the second integer
  EXPECT_GT(CompareTerms(a, b, 0, 0, 1), 0);  // then the name
  EXPECT_LT(CompareTerms(a, b, 0, 0, -1), 0);
  EXPECT_EQ(CompareTerms(a, b, 0, 0, 0), 0);
  TermRecord big{0, 2147483647, 0, "", ""}, small{0, -2147483647 - 1, 0, "", ""};
  EXPECT_GT(CompareTerms(big, small, 1, 0, 0), 0);  // no overflow in the difference
}

}  // namespace
