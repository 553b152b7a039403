// The party screen: the party plates with their members' statuses, the
// extra numbers and the plate switches, all read from named game variables
// at entry, over a background; the back button leaves for the opener with
// the restore request.
#pragma once

#include <memory>

#include "modes/play/play_screen.h"
#include "parts/status/party_status_print.h"

class CCommonPrintParty : public CPlayScreen {
 public:
  explicit CCommonPrintParty(CGameCallBack* game);
  ~CCommonPrintParty() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void PrintForEnterScreen() override;
  void Release();

  CPartyStatusPrint* Party() const { return party_.get(); }

 private:
  void ResolveNames();

  std::unique_ptr<CPartyStatusPrint> party_;
};
