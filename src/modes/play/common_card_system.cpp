/*
 * Runs the card table around three switch words in game variables, one bit a card, where a clear
 * bit means on. The constructor reads the settings, registers a script function for each
 * controlled switch and creates the cards. Function changes a bit in the variable, while Init
 * copies the bits to flags_, so a later change reaches flags_ only at the next Init. Print draws
 * at most four cards at fixed places, whatever the flags say.
 */
#include "modes/play/common_card_system.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/graphics/all_geo.h"
#include "base/graphics/box_painters.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "core/game_call_back.h"
#include "host/host_text.h"
#include "parts/buttons/common_button.h"
#include "parts/status/card_bar.h"
#include "parts/status/card_power_print.h"
#include "parts/window/sys_picture.h"

namespace {

constexpr int kCardMode = 45;
// The tables the card screen sets from its own keys: cards 1 to 7.
constexpr int kTableCards = 7;
constexpr int kMaxCards = 1000;

}  // namespace

CCommonCardSystem::CCommonCardSystem(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kCardMode;
  g_currentModeNumber = kCardMode;
  const bool hasList = LoadSetup("cardSystem", 32) == 1;
  GetValueInt(&cardCount_, "cardNumber");
  cardCount_ = std::clamp(cardCount_, 0, kMaxCards);
  GetValueInt(&levelMax_, "cardLevelMax");
  static const char* const kFlag[kSwitches] = {"appearControlFlag", "enableControlFlag", "onOkControlFlag"};
  static const char* const kFunction[kSwitches] = {"appearFunctionName", "enableFunctionName", "onokFunctionName"};
  static const char* const kFunctionDefault[kSwitches] = {"appearcard", "enablecard", "onokcard"};
  static const char* const kVar[kSwitches] = {"appearVar", "enableVar", "onOkVar"};
  const char* varDefault[kSwitches] = {SjisLiteral("カード出現コントロールワーク"), SjisLiteral("カード許可コントロールワーク"),
                                       SjisLiteral("カードのせコントロールワーク")};
  for (int k = 0; k < kSwitches; ++k) {
    GetValueInt(&control_[k], kFlag[k]);
    const char* function = kFunctionDefault[k];
    GetValueString(&function, kFunction[k]);
    const char* var = varDefault[k];
    GetValueString(&var, kVar[k]);
    // Without a settings list or with another flag value var_[k] stays -1, which Function and Init
    // take as no control. The registered number k is the index Function knows as type, so the name
    // tables above must keep the order of kAppear, kEnable and kOnOk.
    if (control_[k] == 1 && hasList) {
      game_->RegisterModeFunction(kCardMode, function, k);
      var_[k] = game_->GetVarNumber(var);
    }
    flags_[k].assign(static_cast<size_t>(cardCount_), 1);
  }
  GetValueInt(&powerMax_, "powerMax");
  const char* powerMaxVar = nullptr;
  if (hasList && GetValueString(&powerMaxVar, "powerMaxVar")) powerMaxVar_ = game_->GetVarNumber(powerMaxVar);
  int sizeX = 100, sizeY = 200;
  GetValueInt(&sizeX, "cardSizeX");
  GetValueInt(&sizeY, "cardSizeY");
  for (int k = 1; k <= kTableCards; ++k) {
    char key[32];
    int type = k <= 5 ? k : 1;
    std::snprintf(key, sizeof key, "cardPrintType%d", k);
    // Settings count from 1 and the tables from 0: "cardPrintType3" = 2 puts 1 into printType[2].
    // A missing key leaves the table's own default.
    if (GetValueInt(&type, key)) tables_.printType[k - 1] = type - 1;
    int seat = 1;
    std::snprintf(key, sizeof key, "cardSeatTable%d", k);
    if (GetValueInt(&seat, key)) tables_.seat[k - 1] = seat - 1;
  }
  GetValueRgb(tables_.addColor, "cardAddColor");
  GetValueInt(&tables_.transPercent, "cardTransPercent");
  const char* tag = "ta_cardseat";
  GetValueString(&tag, "tagNameCard");
  for (int k = 1; k <= cardCount_; ++k)
    // The pictures' second look (any level count but one) is a switch:
    // no level count from the settings is worked out with.
    cards_.push_back(std::make_unique<CCardPicture>((std::string(tag) + std::to_string(k)).c_str(), sizeX, sizeY,
                                                    levelMax_ != 1 ? 1 : 0, &tables_));
  // Marks and bars read their pictures when the screen is first entered: a
  // game without the card screen is never told they are missing.
  if (hasList) {
    power_ = std::make_unique<CCardPowerPrint>(setupList_, tables_);
    bar_ = std::make_unique<CCardBar>(setupList_);
  }
  ok_ = std::make_unique<CCommonButton>(setupList_, "ok", nullptr);
  // The button is built and reset but, as the layout has no place for it,
  // never drawn; its picture is its own.
  okPicture_ = NewEmptyPicture();
  ok_->picture = okPicture_.get();
  ReadFadeSetup();
  ReadBGMSetup();
}

CCommonCardSystem::~CCommonCardSystem() { Release(); }

// Drops the button before okPicture_, as it holds a raw pointer to that picture. Init uses ok_
// without a test, so it must not run after this.
void CCommonCardSystem::Release() {
  ok_.reset();
  okPicture_.reset();
  bar_.reset();
  power_.reset();
  cards_.clear();
  CCommonGeneral::Release();
}

// Script entry: args[0] is the card from 1, args[1] the wanted state, and a missing argument
// counts as 0. Gives 0 when the bit was written, else the card number it was handed.
int CCommonCardSystem::Function(int type, int count, int* args) {
  const int n = count > 0 && args ? args[0] : 0;
  const int f = count > 1 && args ? args[1] : 0;
  if (type < 0 || type >= kSwitches) return n;
  // Only cards 1..32 have bits.
  if (n < 1 || n > cardCount_ || n > kSwitchCards || control_[type] != 1 || var_[type] == -1) return n;
  const uint32_t bit = 1u << (n - 1);
  const uint32_t value = static_cast<uint32_t>(game_->GetVar(var_[type]));
  // The sense is inverted: non-zero f clears the bit (on), zero sets it (off). For card 3 the bit
  // is 4, so a word of 0 becomes 4 on switching off.
  game_->SetVar(var_[type], static_cast<int>(f != 0 ? value & ~bit : value | bit));
  return 0;
}

// Refreshes flags_ from the switch words. A word of 5 turns cards 1 and 3 off and leaves card 2
// on; a switch without control reads as 0, so all its cards are on.
int CCommonCardSystem::Init() {
  for (int k = 0; k < kSwitches; ++k) {
    const bool use = control_[k] != 0 && var_[k] != -1;
    const uint32_t bits = use ? static_cast<uint32_t>(game_->GetVar(var_[k])) : 0;
    // The range test comes first, so a card past 32 counts as on and the 32-bit word is never
    // shifted by 32 or more.
    for (int i = 0; i < cardCount_; ++i)
      flags_[k][static_cast<size_t>(i)] = i >= kSwitchCards || !((bits >> i) & 1u);
  }
  if (powerMaxVar_ != -1) powerMax_ = game_->GetVar(powerMaxVar_);
  ok_->Init();
  if (ok_->fileName) LoadSysPicture(ok_->picture, ok_->fileName);
  return -1;
}

int CCommonCardSystem::Calcu() { return -1; }

int CCommonCardSystem::Print() {
  SetFullRedraw();
  // Twenty stripes 30 high reach down to 600, and the colour values stay within 0 to 255
  // throughout.
  for (int k = 0; k < 20; ++k)
    if (g_pBoxFill) g_pBoxFill->Paint(0, 30 * k, 800, 30, 10 + 10 * k, 240 - 5 * k, (73 * k) % 256);
  for (int i = 0; i < std::min(cardCount_, 4); ++i) {
    // Two columns and two rows: card index 3 lands at x = 600, y = 350.
    const int x = 200 + 400 * (i % 2), y = 50 + 300 * (i / 2);
    cards_[static_cast<size_t>(i)]->Print(i, 0, x, y);
    if (power_) power_->Print(i + 1, i, 0, 0, x, y);
  }
  return -1;
}
