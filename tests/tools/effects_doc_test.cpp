// The effects page of the author's guide cannot drift from the engine: every
// number the effect table holds has its entry in docs/effects.md, and the
// page describes no number the table leaves empty.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"

namespace {

const std::string kSource = ZAV_SOURCE_DIR;

// The numbers of the entries: the headings "### NUMBER: what it shows".
std::set<int> DescribedNumbers() {
  std::ifstream f(kSource + "/docs/effects.md");
  std::set<int> numbers;
  const std::regex heading(R"(^### (\d+): .+)");
  std::string line;
  std::smatch m;
  while (std::getline(f, line))
    if (std::regex_match(line, m, heading)) {
      EXPECT_TRUE(numbers.insert(std::stoi(m[1])).second) << "two entries: " << line;
    }
  return numbers;
}

TEST(Guide, TheEffectsPageHasAnEntryForEveryEffectNumber) {
  CScreenBuffer screen;
  screen.Create(16, 8, 0);
  const auto control = std::make_unique<CEffectControl>();
  const std::set<int> described = DescribedNumbers();
  ASSERT_FALSE(described.empty()) << "docs/effects.md has no entries";
  for (int n = 0; n < CEffectControl::kEffectSlots; ++n) {
    const bool exists = control->GetEffect(n) != nullptr;
    const bool entry = described.count(n) == 1;
    EXPECT_EQ(entry, exists)
        << (exists ? "effect " + std::to_string(n) + " has no entry in docs/effects.md"
                   : "docs/effects.md describes effect " + std::to_string(n) + ", which the engine lacks");
  }
  ScreenWidth = 800;
  ScreenHeight = 600;
  ScreenClip = {0, 0, 800, 600};
}

}  // namespace
