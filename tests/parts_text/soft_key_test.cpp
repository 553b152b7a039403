// The software keyboard and its kana-kanji conversion: keys pressed by
// label, the three texts they leave, the voiced marks, pages and shift
// targets, custom keys and commands; the converter with a fixture engine,
// without one, and with the machine's engine when it is installed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/host_dialog.h"
#include "host/host_kana_kanji.h"
#include "host/host_text.h"
#include "parts/text/kanji_converter.h"
#include "parts/text/soft_key_dialog.h"
#include "support/scratch.h"
#include "writers/list_writer.h"

namespace {

std::string S(const char* utf8) { return HostUtf8ToSjis(utf8); }

// An engine that answers from a table.
class FixtureEngine : public CHostKanaKanji {
 public:
  explicit FixtureEngine(std::vector<std::string> answer) : answer_(std::move(answer)) {}
  std::vector<std::string> Candidates(const std::string& reading) override {
    asked.push_back(reading);
    return answer_;
  }
  std::vector<std::string> asked;

 private:
  std::vector<std::string> answer_;
};

std::unique_ptr<CKanjiConverter> Fixture(std::vector<std::string> answer) {
  return std::make_unique<CKanjiConverter>(std::make_unique<FixtureEngine>(std::move(answer)));
}

struct Keyboard {
  explicit Keyboard(const std::string& settings = "", std::unique_ptr<CKanjiConverter> converter = nullptr,
                    const std::vector<std::pair<std::string, std::string>>& files = {}) {
    HostSetBoxEcho(false);
    WriteListFile("qoz/softkey.xtx", settings, false);
    for (const auto& [path, text] : files) WriteListFile(path, text, false);
    dialog = std::make_unique<CSoftKeyDialog>(nullptr, nullptr,
                                              converter ? std::move(converter) : Fixture({}));
    dialog->LoadPictures();
    HostTakeBoxes();
  }
  // Presses the keys of the current page with these labels, one by one.
  int Type(std::initializer_list<const char*> labels) {
    int r = -1;
    for (const char* l : labels) {
      const int k = dialog->FindKey(dialog->Page(), S(l).c_str());
      EXPECT_GE(k, 0) << l;
      r = dialog->Press(k);
    }
    return r;
  }
  std::string Text(int t) const { return dialog->Text(t); }
  ScratchDir dir;
  std::unique_ptr<CSoftKeyDialog> dialog;
};

TEST(SoftKey, TheBuiltInTableHas200KeysOnFourPages) {
  Keyboard k;
  EXPECT_EQ(k.dialog->KeyCount(), 200);
  const CSoftKeyDialog::SoftKey& yu = k.dialog->Key(k.dialog->FindKey(0, S("ゆ").c_str()));
  EXPECT_EQ(yu.column, 7);
  EXPECT_EQ(yu.row, 2);
  const CSoftKeyDialog::SoftKey& z = k.dialog->Key(k.dialog->FindKey(3, S("ｚ").c_str()));
  EXPECT_EQ(z.column, 10);
  EXPECT_EQ(z.row, 2);
  EXPECT_EQ(k.dialog->GetKeyCommand(S("変換").c_str()), 100);
  EXPECT_EQ(k.dialog->GetKeyCommand(S("英小").c_str()), 4);
  EXPECT_EQ(k.dialog->GetKeyCommand(S("あ").c_str()), -1);
}

TEST(SoftKey, VoicedAndSemiVoicedMarks) {
  const struct {
    std::initializer_list<const char*> keys;
    const char* input;
  } rows[] = {
      {{"か", "゛"}, "が"},
      {{"か", "゛", "゛"}, "か"},
      {{"は", "゜"}, "ぱ"},
      {{"は", "゜", "゛"}, "ば"},
      {{"は", "゛", "゜"}, "ぱ"},
      {{"は", "゜", "゜"}, "は"},
      {{"つ", "゛"}, "づ"},
      {{"あ", "゛"}, "あ"},
      {{"゛"}, ""},
  };
  for (const auto& r : rows) {
    Keyboard k;
    k.Type(r.keys);
    EXPECT_EQ(k.Text(CSoftKeyDialog::kInput), S(r.input)) << r.input;
  }
  // Katakana, and the one pair without a hiragana partner.
  Keyboard k;
  k.Type({"カナ"});
  EXPECT_EQ(k.dialog->Page(), 1);
  k.Type({"ウ", "゛"});
  EXPECT_EQ(k.Text(CSoftKeyDialog::kInput), S("ヴ"));
  // A mark on a shown conversion changes nothing.
  Keyboard c("", Fixture({S("蚊")}));
  c.Type({"か", "変換", "゛"});
  EXPECT_EQ(c.Text(CSoftKeyDialog::kConversion), S("蚊"));
}

TEST(SoftKey, ConvertCyclesTheCandidatesAndFixConfirms) {
  Keyboard k("", Fixture({S("漢字"), S("感じ"), S("幹事")}));
  k.Type({"か", "ん", "し", "゛"});
  EXPECT_EQ(k.Text(CSoftKeyDialog::kInput), S("かんじ"));
  k.Type({"変換"});
  EXPECT_EQ(k.Text(CSoftKeyDialog::kInput), "");
  EXPECT_EQ(k.Text(CSoftKeyDialog::kConversion), S("漢字"));
  k.Type({"変換"});
  EXPECT_EQ(k.Text(CSoftKeyDialog::kConversion), S("感じ"));
  k.Type({"変換", "変換"});
  EXPECT_EQ(k.Text(CSoftKeyDialog::kConversion), S("漢字"));
  // A kana typed while a conversion is shown confirms it first.
  k.Type({"を"});
  EXPECT_EQ(k.Text(CSoftKeyDialog::kConfirmed), S("漢字"));
  EXPECT_EQ(k.Text(CSoftKeyDialog::kInput), S("を"));
  EXPECT_EQ(k.Type({"決定"}), -1);
  k.Type({"確定"});
  EXPECT_EQ(k.Text(CSoftKeyDialog::kConfirmed), S("漢字を"));
  EXPECT_EQ(k.Type({"決定"}), 3);
}

TEST(SoftKey, WithOneCandidateOrNoEngineTheConversionStays) {
  for (bool engine : {true, false}) {
    auto converter = engine ? Fixture({S("猫")}) : std::make_unique<CKanjiConverter>(nullptr);
    Keyboard k("", std::move(converter));
    k.Type({"ね", "こ", "変換"});
    const std::string first = engine ? S("猫") : S("ねこ");
    EXPECT_EQ(k.Text(CSoftKeyDialog::kConversion), first);
    k.Type({"変換"});
    EXPECT_EQ(k.Text(CSoftKeyDialog::kConversion), first);
  }
}

TEST(SoftKey, DeleteTakesTheConversionBackIntoTheInput) {
  Keyboard k("", Fixture({S("漢字")}));
  k.Type({"か", "ん", "し", "゛", "変換", "削除"});
  EXPECT_EQ(k.Text(CSoftKeyDialog::kConversion), "");
  // The converted word goes back, less its last character.
  EXPECT_EQ(k.Text(CSoftKeyDialog::kInput), S("漢"));
  k.Type({"削除", "削除"});
  EXPECT_EQ(k.Text(CSoftKeyDialog::kInput), "");
}

TEST(SoftKey, MaximaCutTheTexts) {
  Keyboard k;
  k.Type({"あ", "い", "う", "え", "お", "か", "き"});
  EXPECT_EQ(k.Text(CSoftKeyDialog::kInput), S("あいうえおか"));
  // The settings' maxima, held to what a text holds.
  Keyboard big("inputTextMax 500\nkakuteiTextMax 2\n");
  EXPECT_EQ(big.dialog->Max(CSoftKeyDialog::kInput), 127);
  EXPECT_EQ(big.dialog->SavedMax(CSoftKeyDialog::kConfirmed), 2);
  for (int i = 0; i < 200; ++i) big.Type({"あ"});
  EXPECT_EQ(big.dialog->Length(CSoftKeyDialog::kInput), 127);
  EXPECT_EQ(big.Text(CSoftKeyDialog::kInput).size(), 254u);
  // Text that is not wholly double-byte is refused.
  big.dialog->AddText(CSoftKeyDialog::kConfirmed, "ab");
  EXPECT_EQ(big.dialog->Length(CSoftKeyDialog::kConfirmed), 0);
}

TEST(SoftKey, PagesAndShiftTargets) {
  Keyboard k;
  k.Type({"英数"});
  EXPECT_EQ(k.dialog->Page(), 2);
  k.Type({"↑"});
  EXPECT_EQ(k.dialog->Page(), 3);
  k.Type({"↑"});
  EXPECT_EQ(k.dialog->Page(), 2);
  k.Type({"かな"});
  EXPECT_EQ(k.dialog->Page(), 0);
  EXPECT_EQ(k.dialog->ShiftTarget(0), -1);

  // Custom keys: a shift on page 1 goes to the next page, a page number
  // from the file raises the page count; a listed target wins.
  Keyboard d("customKey 1\ncustomCommand 1\nshift2 1\n", nullptr,
             {{"qoz/softkeycustom.xtx",
               "1 1 1 " + S("↑") + "\n2 1 1 " + S("↑") + "\n1 2 1 x\n1 3 1 " + S("終") + "\n"},
              {"qoz/softkeycommand.xtx", S("決定") + " " + S("終") + "\n"}});
  EXPECT_EQ(d.dialog->KeyCount(), 4);
  const int shift = d.dialog->FindKey(0, S("↑").c_str());
  d.dialog->Press(shift);
  EXPECT_EQ(d.dialog->Page(), 1);
  d.dialog->Press(d.dialog->FindKey(1, S("↑").c_str()));
  EXPECT_EQ(d.dialog->Page(), 0);
  EXPECT_EQ(d.dialog->GetKeyCommand(S("終").c_str()), 103);
  // A single-byte label types nothing.
  d.dialog->Press(d.dialog->FindKey(0, "x"));
  EXPECT_EQ(d.dialog->Length(CSoftKeyDialog::kInput), 0);
}

TEST(SoftKey, CommandNames) {
  EXPECT_EQ(ParseSoftKeyCommand(S("半濁点").c_str()), 105);
  EXPECT_EQ(ParseSoftKeyCommand(S("シフト").c_str()), 106);
  EXPECT_EQ(ParseSoftKeyCommand("3"), 3);
  EXPECT_EQ(ParseSoftKeyCommand("x3"), -1);
}

TEST(SoftKey, KeysAreHitInTheirCells) {
  Keyboard k("dialogPrintX 10\ndialogPrintY 20\nsoftKeyPrintX 5\nsoftKeyPrintY 5\n");
  // Column 0 at (15, 25), 24 x 24; column 5 after a block gap of 16; the
  // command row twice as wide.
  EXPECT_EQ(k.dialog->HitKey(15, 25), k.dialog->FindKey(0, S("あ").c_str()));
  EXPECT_EQ(k.dialog->HitKey(14, 25), -1);
  EXPECT_EQ(k.dialog->HitKey(15 + 5 * 32 + 16, 25), k.dialog->FindKey(0, S("か").c_str()));
  EXPECT_EQ(k.dialog->HitKey(15 + 5 * 32, 25), -1);
  EXPECT_EQ(k.dialog->HitKey(15 + 64 + 40, 25 + 4 * 32), k.dialog->FindKey(0, S("確定").c_str()));
}

TEST(KanjiConverter, CandidatesThatDoNotFitASlotAreSkipped) {
  std::vector<std::string> many = {std::string(64, '\x88'), S("漢a"), S("漢字")};
  for (int i = 0; i < 200; ++i) many.push_back(S("字"));
  CKanjiConverter c(std::make_unique<FixtureEngine>(many));
  EXPECT_EQ(std::string(c.Convert(S("かんじ").c_str())), S("漢字"));
  EXPECT_EQ(c.Count(), 128);
  EXPECT_EQ(c.current, 0);
  // The reading alone when the engine has nothing usable.
  CKanjiConverter none(std::make_unique<FixtureEngine>(std::vector<std::string>{"abc"}));
  EXPECT_EQ(std::string(none.Convert(S("かんじ").c_str())), S("かんじ"));
  EXPECT_EQ(none.Count(), 1);
  // A reading longer than a slot keeps its first 31 characters.
  std::string longReading;
  for (int i = 0; i < 40; ++i) longReading += S("あ");
  EXPECT_EQ(std::string(none.Convert(longReading.c_str())).size(), 62u);
}

TEST(KanjiConverter, DoubleByteText) {
  const struct {
    const char* text;
    int want;
  } rows[] = {{"", 1}, {"\x82\xA0", 1}, {"\x82", 0}, {"a", 0}, {"\xF0\x40", 0}, {"\xE0\x40\x81\x40", 1}};
  for (const auto& r : rows) EXPECT_EQ(IsDoubleByteText(r.text), r.want) << r.text;
  EXPECT_EQ(IsDoubleByteText(nullptr), 0);
}

TEST(KanjiConverter, TheMachinesEngine) {
  std::unique_ptr<CHostKanaKanji> engine = CHostKanaKanji::Create();
  if (!engine) GTEST_SKIP() << "no kana-kanji engine (libanthy) on this machine";
  CKanjiConverter c(std::move(engine));
  c.Convert(S("かんじ").c_str());
  bool found = false;
  for (int i = 0; i < c.Count(); ++i) found = found || std::string(c.Candidate(i)) == S("漢字");
  EXPECT_TRUE(found) << c.Count() << " candidates";
  for (int i = 0; i < c.Count(); ++i) EXPECT_EQ(IsDoubleByteText(c.Candidate(i)), 1);
}

}  // namespace
