/*
 * Shows party values held as copies in party_. The constructor turns the variable names into
 * numbers once, each Init fetches the current values through those numbers, and Print draws the
 * copies. A variable that changes while the screen is up therefore shows only after the next Init.
 */
#include "modes/play/common_print_party.h"

#include "base/graphics/screen_buffer.h"
#include "core/game_call_back.h"

namespace {

constexpr int kPartyMode = 49;

}  // namespace

CCommonPrintParty::CCommonPrintParty(CGameCallBack* game) : CPlayScreen(game, kPartyMode, "PrintParty") {
  party_ = std::make_unique<CPartyStatusPrint>(setupList_, game_->GetTextDrawer(), game_->SystemPictures());
  party_->font = game_->GetFont();
  if (HasList()) ResolveNames();
  ReadCommonSetup();
}

void CCommonPrintParty::ResolveNames() {
  CPartyStatusPrint& p = *party_;
  // Members count from 0 but statuses from 1, so index 0 of vars is not filled here. A status
  // without a name keeps the number it had.
  for (int m = 0; m < p.MemberCount(); ++m)
    for (int s = 1; s <= p.StatusCount(); ++s)
      if (const char* name = p.LoadPartyVars(m, s)) p.members[static_cast<size_t>(m)].vars[static_cast<size_t>(s)] = game_->GetVarNumber(name);
  for (int e = 0; e < p.ExtraCount(); ++e) p.extras[static_cast<size_t>(e)].var = game_->GetVarNumber(p.LoadEtcVars(e));
  for (int k = 0; k < p.PlateCount(); ++k) p.plates[static_cast<size_t>(k)].var = game_->GetVarNumber(p.LoadPrintVars(k));
}

CCommonPrintParty::~CCommonPrintParty() { Release(); }

void CCommonPrintParty::Release() {
  party_.reset();
  ReleasePlay();
  CCommonGeneral::Release();
}

int CCommonPrintParty::Init() {
  LoadBackground();
  CPartyStatusPrint& p = *party_;
  for (auto& member : p.members)
    for (int s = 1; s <= p.StatusCount(); ++s) {
      const int var = member.vars[static_cast<size_t>(s)];
      // Only statuses of the number type take a value from the game. A variable number of -1
      // leaves the earlier value in place, as it does for the extras and plates below.
      if (p.statuses[static_cast<size_t>(s)].type == CPartyStatusPrint::kNumber && var != -1)
        member.values[static_cast<size_t>(s)] = game_->GetVar(var);
    }
  for (auto& extra : p.extras)
    if (extra.var != -1) extra.value = game_->GetVar(extra.var);
  for (auto& plate : p.plates)
    if (plate.var != -1) plate.member = game_->GetVar(plate.var);
  ResetBackButton();
  return 0;
}

int CCommonPrintParty::Calcu() {
  if (StepBackButton()) return Leave(true);
  return -1;
}

int CCommonPrintParty::Print() {
  SetFullRedraw();
  PrintBackground();
  if (party_) party_->Print(100);
  PrintBackButton();
  return 0;
}

void CCommonPrintParty::PrintForEnterScreen() { Print(); }
