#include "core/game_call_back.h"
#include "core/print_debug_param.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/files/file_access.h"
#include "base/graphics/direct_draw_screen.h"
#include "base/graphics/picture.h"
#include "base/graphics/pixel_converter.h"
#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "base/input/my_key_status.h"
#include "base/input/select_log.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/graphics/thumbnail.h"
#include "base/lists/setting_note.h"
#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"
#include "base/tables/holiday_list.h"
#include "core/common_general.h"
#include "core/game_call_back_operations.h"
#include "core/game_lists.h"
#include "core/game_text_names.h"
#include "core/script_interpreter.h"
#include "core/mode_factory.h"
#include "effects/effect_control.h"
#include "parts/text/edit_box.h"
#include "host/host_diag_file.h"
#include "parts/okikae_data.h"
#include "saves/result_file.h"

static_assert(GameCallBackOperationCount() == CGameCallBack::kOperationCount,
              "the game object's operations are not all listed in their order");

CGameCallBack::CGameCallBack(CHostWindow* window, CCommonSystemFile* system_file, int screen_width,
                             int screen_height, int desktop_depth)
    : window_(window),
      systemFile_(system_file),
      screenWidth_(screen_width),
      screenHeight_(screen_height),
      desktopDepth_(desktop_depth) {
  for (int& v : layerOffVar_) v = -1;
  for (int& v : functionIndex_) v = -1;
  for (int& v : specialVars_) v = -1;
  for (int& v : expModeVars_) v = -1;
  for (int& v : expCheckVars_) v = -1;
  // The display the window is on; the desktop is all there is to ask.
  displayWidth_ = screen_width;
  displayHeight_ = screen_height;
  displayRefresh_ = 60;
}

// Teardown runs only for an object whose creation finished; the order keeps
// the sound quiet before its players go and the back buffer alive until
// every drawing object is gone.
CGameCallBack::~CGameCallBack() {
  DeleteDataFileSetup();
  if (!created_) return;
  // 1. Tables of names and expansion options.
  delete[] specialVoiceNames_;
  specialVoiceNames_ = nullptr;
  delete[] expOptionMode_;
  delete[] expOptionCommand_;
  delete[] expOptionKey_;
  expOptionMode_ = expOptionCommand_ = expOptionKey_ = nullptr;
  // 2, 3. The music stopped and its workers joined, the channels and the
  // waves released.
  DestroySoundPlayers();
  delete bossPicture_;
  bossPicture_ = nullptr;
  // 4. Drawing objects, the interpreters from the deepest level up, the
  // screen pictures, then every mode by number.
  for (int level = 3; level >= 0; --level) {
    delete interpreters_[level];
    interpreters_[level] = nullptr;
  }
  for (CPicture*& p : screenPictures_) {
    delete p;
    p = nullptr;
  }
  for (CCommonGeneral*& m : modes_) {
    delete m;
    m = nullptr;
  }
  // 5. Input, text, the pixel converter, lists, the effect manager,
  // buffers, replacement strings, the back buffer (which frees the
  // picture-pack tables with it), the presenter last.
  DestroyGalleryTables();
  editBox_.reset();
  delete inputStatus_;
  delete mouseStatus_;
  delete keyStatus_;
  delete thumbnail_;
  thumbnail_ = nullptr;
  // The results outlive the run only when they changed since the last write.
  if (resultFile_ && resultFile_->Changed()) resultFile_->Save();
  delete resultFile_;
  resultFile_ = nullptr;
  inputStatus_ = nullptr;
  mouseStatus_ = nullptr;
  keyStatus_ = nullptr;
  delete textDrawer_;
  delete font_;
  textDrawer_ = nullptr;
  font_ = nullptr;
  delete systemPictures_;
  systemPictures_ = nullptr;
  DestroySoundDevice();
  delete pixelConverter_;
  pixelConverter_ = nullptr;
  delete[] answerStrings_;
  delete[] renameTags_;
  answerStrings_ = nullptr;
  renameTags_ = nullptr;
  delete saveMaskPicture_;
  saveMaskPicture_ = nullptr;
  delete selectLog_;
  delete debugParam_;
  selectLog_ = nullptr;
  delete holidayList_;
  holidayList_ = nullptr;
  lists_.reset();
  if (effectControl_) effectControl_->Release();
  delete effectControl_;
  effectControl_ = nullptr;
  std::free(miniCGBuffer_);
  std::free(workBuffer_);
  miniCGBuffer_ = workBuffer_ = nullptr;
  workBufferWords_ = 0;
  ReleaseFloatingParts();
  delete okikae_;
  okikae_ = nullptr;
  if (screenBuffer_) screenBuffer_->Destroy();
  delete screenBuffer_;
  screenBuffer_ = nullptr;
  textNames_.reset();
  if (presenter_) presenter_->Release();
  delete presenter_;
  presenter_ = nullptr;
  // 6. The display mode is never changed, so there is nothing to restore.
  displayRefresh_ = -1;
  // 7. Extension tables, the settings lists.
  delete[] extSizes_;
  extSizes_ = nullptr;
  ReleaseSystemPictures();
  delete miniGameList_;
  delete gameList_;
  miniGameList_ = gameList_ = nullptr;
  created_ = 0;
}

// --- settings lists ---------------------------------------------------------

int CGameCallBack::ReadGameInt(int* out, const char* key) const {
  if (!gameList_ || !out) return 0;
  const int i = gameList_->SearchName(key);
  if (i < 0) return 0;
  *out = SettingAtoi(gameList_, i);
  return 1;
}

int CGameCallBack::ReadGameString(const char** out, const char* key) const {
  if (!gameList_ || !out) return 0;
  const int i = gameList_->SearchName(key);
  if (i < 0) return 0;
  *out = gameList_->GetName(i + 1);
  return 1;
}

int CGameCallBack::ReadMiniGameInt(int* out, const char* key) const {
  if (!miniGameList_ || !out) return 0;
  const int i = miniGameList_->SearchName(key);
  if (i < 0) return 0;
  *out = SettingAtoi(miniGameList_, i);
  return 1;
}

int CGameCallBack::LoadGameList() {
  if (!gameList_) gameList_ = new CNameList(512);
  return gameList_->LoadInit("game");
}

int CGameCallBack::LoadMiniGameList() {
  if (!miniGameList_) miniGameList_ = new CNameList(1024);
  return miniGameList_->LoadInit("miniGame");
}

// --- progress log -------------------------------------------------------------

void CGameCallBack::DebugLog(const char* text) {
  if (!logSwitch_) return;
  FILE* f = HostOpenDiagnosticFile("debuglog666.txt", text ? "ab" : "wb");
  if (!f) {
    std::fprintf(stderr, "open error:%s\n", "debuglog666.txt");
    return;
  }
  if (text) {
    std::fputs(text, f);
    std::fputs("\r\n", f);
  }
  std::fclose(f);
}

// The boss screen's picture "sys\<bossComingFileName>" for type 2 (the
// colour and type themselves are in the settings).
void CGameCallBack::ReadBossComingSetup() {
  if (setup_.bossComingType != 2 || bossPicture_) return;
  bossPicture_ = new CPicture();
  bossPicture_->Init();
  const std::string path = "sys\\" + setup_.bossComingFileName;
  bossPicture_->LoadDWQ(path.c_str(), 0);
}
