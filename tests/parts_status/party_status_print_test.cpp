/*
 * Builds CPartyStatusPrint from short settings lists and checks the tables it fills, or what it
 * prints on the fixture's screen. A printing test swaps a strip of known digit cells into the
 * fonts, puts numbers into members or extras, clears the screen, prints, and turns the pixels back
 * into characters. Screen checks only hold after a fresh Fill(0), since a cleared pixel is what
 * reads as "no digit".
 */
#include <gtest/gtest.h>

#include <string>

#include "parts/okikae_data.h"
#include "parts/parts_fixture.h"
#include "parts/status/party_status_print.h"

namespace {

class PartyStatusPrintTest : public PartsTest {
 protected:
  // A strip of ten 4 x 4 digit cells whose pixels hold the digit + 1.
  CPicture* Digits() {
    // The + 1 keeps digit 0 apart from the cleared background: column 13 lies in cell 3 and holds
    // 4, while a cell of digit 0 holds 1 and not 0.
    return Picture(40, 4, [](int x, int) { return uint32_t(x / 4 + 1); });
  }
  // The digits printed in a row of 4-pixel cells from x; '.' where none.
  std::string Read(int x, int y, int cells) const {
    std::string s;
    for (int c = 0; c < cells; ++c) {
      // One pixel per cell, its top left, is enough because a strip cell has a single value
      // throughout.
      const uint32_t v = At(x + 4 * c, y);
      s += v >= 1 && v <= 10 ? char('0' + v - 1) : '.';
    }
    return s;
  }
  // Gives every digit font of the part the test strip.
  void UseDigits(CPartyStatusPrint& p) {
    CPicture* strip = Digits();
    // Only number statuses are sure to have a font, so the others are passed over; extras are
    // taken to have one each.
    for (auto& s : p.statuses)
      if (s.font) s.font->picture = strip;
    for (auto& e : p.extras) e.font->picture = strip;
  }
};

TEST_F(PartyStatusPrintTest, DefaultsShowMemberOnesFirstStatusInThreeDigits) {
  CPartyStatusPrint p(List("status1SuujiSizeX 4\nstatus1SuujiSizeY 4\n"), nullptr, nullptr);
  ASSERT_EQ(p.PlateCount(), 1);
  ASSERT_EQ(p.MemberCount(), 1);
  ASSERT_EQ(p.StatusCount(), 1);
  // Slot 0 lies outside StatusCount: the count is 1, yet slots 0 and 1 both have a type. Keys such
  // as status1keta therefore index this table directly.
  EXPECT_EQ(p.statuses[0].type, CPartyStatusPrint::kSystemString);
  EXPECT_EQ(p.statuses[1].type, CPartyStatusPrint::kNumber);
  UseDigits(p);
  // Members count from 0 and values by status number, so this is member 1's status 1. Of 1234 the
  // three default digits keep the low ones, 234, and the fourth cell read below must stay empty.
  p.members[0].values[1] = 1234;
  Fill(0);
  p.Print(0);
  EXPECT_EQ(Read(0, 0, 4), "234.");
  // A negative value prints nothing.
  p.members[0].values[1] = -5;
  Fill(0);
  p.Print(100);
  EXPECT_EQ(Read(0, 0, 3), "...");
}

TEST_F(PartyStatusPrintTest, PlatesShowTheMemberTheirSwitchNames) {
  CPartyStatusPrint p(List("printNumber 3\npartyNumber 2\npartyAreaSizeY 10\nstatus1SuujiSizeX 4\n"
                           "status1SuujiSizeY 4\nstatus1keta 1\n"),
                      nullptr, nullptr);
  ASSERT_EQ(p.PlateCount(), 3);
  // Plates are stacked partyAreaSizeY apart: the third stands at 2 x 10 = 20.
  EXPECT_EQ(p.plates[2].y, 20);
  UseDigits(p);
  p.members[0].values[1] = 1;
  p.members[1].values[1] = 2;
  struct Case {
    int member;
    char shown;
  };
  // 0 and a number above the party are not drawn; 2 shows member 2.
  for (const Case c : {Case{0, '.'}, {1, '1'}, {2, '2'}, {3, '.'}}) {
    // A plate's member counts from 1, with 0 for nobody, so member 2 reads members[1]. The other
    // two plates are switched off to leave the first as the only one drawing.
    p.plates[0].member = c.member;
    p.plates[1].member = p.plates[2].member = 0;
    Fill(0);
    p.Print(100);
    EXPECT_EQ(Read(0, 0, 1)[0], c.shown) << c.member;
  }
}

TEST_F(PartyStatusPrintTest, StatusKeysInheritFromThePreviousStatus) {
  CPartyStatusPrint p(List("statusNumber 5\nstatus1keta 5\nstatus1PrintX 9\nstatus1SuujiSizeX 7\n"
                           "status3Type 2\nstatus3fontSize 30\nstatus5Type 1\nparty1_3textNumber 4\n"),
                      nullptr, nullptr);
  ASSERT_EQ(p.StatusCount(), 5);
  // By slot: 0 is fixed at 3, 1 has the default 1, 2 inherits it, 3 is set to 2, 4 inherits that,
  // and 5 is set back to 1.
  const int types[] = {3, 1, 1, 2, 2, 1};
  for (int s = 0; s <= 5; ++s) EXPECT_EQ(p.statuses[s].type, types[s]) << s;
  for (int s : {1, 2, 5}) {
    ASSERT_TRUE(p.statuses[s].font) << s;
    // Status 5 still gets the 5 digits of status 1, so the inherited number settings pass through
    // the text statuses 3 and 4 unharmed.
    EXPECT_EQ(p.statuses[s].font->digits, 5) << s;
    // The step is each status's own digit width; the width is inherited.
    EXPECT_EQ(p.statuses[s].font->nextX, 7) << s;
  }
  // Positions are not inherited; font sizes are.
  EXPECT_EQ(p.statuses[2].x, 0);
  EXPECT_EQ(p.statuses[4].fontSize, 30);
  // Only text statuses read a replacement string number; the rest stay -1.
  EXPECT_EQ(p.members[0].values[3], 4);
  // Status 4 is a text status by inheritance, but the string number of status 3 does not carry
  // over to it.
  EXPECT_EQ(p.members[0].values[4], -1);
  EXPECT_EQ(p.members[0].values[1], -1);
}

TEST_F(PartyStatusPrintTest, ExtraNumbersStartFromTheLastStatus) {
  CPartyStatusPrint p(List("statusNumber 2\nstatus2PrintX 12\nstatus2PrintY 20\nstatus2keta 2\n"
                           "status2SuujiSizeX 4\nstatus2SuujiSizeY 4\netcNumber 2\netc2PrintX 40\netc2keta 4\n"
                           "etc1Var a\n"),
                      nullptr, nullptr);
  ASSERT_EQ(p.ExtraCount(), 2);
  // The first extra has no place or digit keys and takes all three from status 2; the second
  // replaces x and the digit count and keeps y.
  EXPECT_EQ(p.extras[0].x, 12);
  EXPECT_EQ(p.extras[0].y, 20);
  EXPECT_EQ(p.extras[0].font->digits, 2);
  EXPECT_EQ(p.extras[1].x, 40);
  EXPECT_EQ(p.extras[1].y, 20);
  EXPECT_EQ(p.extras[1].font->digits, 4);
  UseDigits(p);
  // With nobody on the plate only the extras draw, which also shows that they do not depend on a
  // member.
  p.plates[0].member = 0;
  p.extras[0].value = 7;
  p.extras[1].value = 305;
  Fill(0);
  p.Print(100);
  // Numbers are set to the right of their cells without leading zeros: 7 in two cells leaves the
  // first empty.
  EXPECT_EQ(Read(12, 20, 2), ".7");
  EXPECT_EQ(Read(40, 20, 4), ".305");
}

TEST_F(PartyStatusPrintTest, VariableNamesAndTheirBounds) {
  CPartyStatusPrint p(List("partyNumber 2\nstatusNumber 2\netcNumber 1\nprintNumber 1\n"
                           "party2_1Var hp\netc1Var gold\n"),
                      nullptr, nullptr);
  // The member index counts from 0 and the status from 1, so (1, 1) is the key party2_1Var. The
  // null results below cover an absent key, a member past the two, a status past the two and a
  // negative member.
  EXPECT_STREQ(p.LoadPartyVars(1, 1), "hp");
  EXPECT_EQ(p.LoadPartyVars(0, 1), nullptr);
  EXPECT_EQ(p.LoadPartyVars(2, 1), nullptr);
  EXPECT_EQ(p.LoadPartyVars(1, 3), nullptr);
  EXPECT_EQ(p.LoadPartyVars(-1, 0), nullptr);
  EXPECT_STREQ(p.LoadEtcVars(0), "gold");
  EXPECT_EQ(p.LoadEtcVars(1), nullptr);
  // An absent switch key carries the error name into the lookup.
  EXPECT_STREQ(p.LoadPrintVars(0), "\x95\xcf\x90\x94\x96\xbc\x83G\x83\x89\x81[");
  EXPECT_EQ(p.LoadPrintVars(-1), nullptr);
}

TEST_F(PartyStatusPrintTest, HugeCountsAreHeldToTheTables) {
  CPartyStatusPrint p(List("printNumber 2000000000\npartyNumber -4\nstatusNumber -1\netcNumber 99999999\n"), nullptr,
                      nullptr);
  // Negative counts become 0 and huge ones stop at the table size; the Print at the end walks the
  // tables with those held counts.
  EXPECT_LE(p.PlateCount(), 1000);
  EXPECT_EQ(p.MemberCount(), 0);
  EXPECT_EQ(p.StatusCount(), 0);
  EXPECT_LE(p.ExtraCount(), 1000);
  Fill(0);
  p.Print(100);
}

}  // namespace
