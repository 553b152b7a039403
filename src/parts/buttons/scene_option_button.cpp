/*
 * Builds a button and its decorations from one settings list and draws them as a stack of layers.
 * Positions, sizes and pictures sit in parallel arrays indexed by layer. The constructor sets the
 * layer number before any layer size, because the base records sizes only for layers inside its
 * count. Once released, the part answers input with no event and draws nothing.
 */
#include "parts/buttons/scene_option_button.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/setup_list.h"
#include "parts/buttons/common_button.h"
#include "parts/floating_layer_back.h"
#include "parts/part_math.h"
#include "parts/part_code.h"

namespace {

// Decorations past this many would only share slots with the next buttons.
constexpr int kMaxParts = 63;

void LoadSys(CPicture* picture, const char* name) {
  if (!picture || !name) return;
  char path[300];
  std::snprintf(path, sizeof path, "sys\\%s", name);
  picture->LoadDWQ(path, 0);
}

}  // namespace

CSceneOptionButton::CSceneOptionButton(const char* name, CFloatingLayerBack* store, int first_slot)
    : CFloatingLayer(store, first_slot) {
  settings_ = new (std::nothrow) CSetupList;
  if (settings_) settings_->Load(name);
  if (settings_) settings_->GetInt(&partCount_, "addPartsNumber");
  // A count of -3 becomes 0 and 100 becomes 63. With the button that makes 1 to 64 layers, and the
  // store has 64 slots.
  partCount_ = std::clamp(partCount_, 0, kMaxParts);
  SetLayerNumber(partCount_ + 1);
  const int n = partCount_ + 1;
  positions_ = new int[n][2]();
  sizes_ = new int[n][2]();
  pictures_ = new CPicture*[n];
  for (int i = 0; i < n; ++i) {
    pictures_[i] = new CPicture;
    pictures_[i]->Init();
  }
  button_ = new CCommonButton(settings_ ? settings_->List() : nullptr, name, nullptr);
  positions_[0][0] = button_->x;
  positions_[0][1] = button_->y;
  sizes_[0][0] = button_->sizeX;
  sizes_[0][1] = button_->sizeY;
  SetLayerSize(sizes_[0][0], sizes_[0][1], 0);
  LoadSys(pictures_[0], button_->fileName);
  button_->picture = pictures_[0];
  for (int i = 1; i <= partCount_; ++i) {
    auto get = [&](const char* format, int fallback) {
      char key[64];
      std::snprintf(key, sizeof key, format, i);
      int v = fallback;
      if (settings_) settings_->GetInt(&v, key);
      return v;
    };
    // Decorations are placed relative to the button: with the button at x 600 and an offset of -20
    // the picture lands at 580.
    positions_[i][0] = PartInt(int64_t{button_->x} + get("kazari%dPrintX", 0));
    positions_[i][1] = PartInt(int64_t{button_->y} + get("kazari%dPrintY", 0));
    sizes_[i][0] = get("kazari%dSizeX", 16);
    sizes_[i][1] = get("kazari%dSizeY", 16);
    char key[64];
    std::snprintf(key, sizeof key, "kazari%dFileName", i);
    const char* file = "ta_scene_bt1";
    if (settings_) settings_->GetString(&file, key);
    LoadSys(pictures_[i], file);
    SetLayerSize(sizes_[i][0], sizes_[i][1], i);
  }
}

CSceneOptionButton::~CSceneOptionButton() { CSceneOptionButton::Release(); }

// The picture loop needs partCount_, so the count is zeroed only afterwards. The button goes
// first: it points to pictures_[0] and was built from the settings list, which the base frees
// last. A second call, such as the destructor's, finds null pointers.
void CSceneOptionButton::Release() {
  delete button_;
  button_ = nullptr;
  if (pictures_)
    for (int i = 0; i <= partCount_; ++i) delete pictures_[i];
  delete[] pictures_;
  delete[] positions_;
  delete[] sizes_;
  pictures_ = nullptr;
  positions_ = nullptr;
  sizes_ = nullptr;
  partCount_ = 0;
  CFloatingLayer::Release();
}

void CSceneOptionButton::Init() {
  if (button_) button_->Init();
}

int CSceneOptionButton::Calcu(const CInputStatus* input) { return button_ ? button_->Calcu(input) : PartCode::kNone; }

void CSceneOptionButton::Print(int save) {
  if (!button_) return;
  // With first slot 10 and two decorations the saves go to slots 12, 11 and 10. Slot 12 holds the
  // screen without this part, so it has to be put back last.
  for (int i = partCount_; i >= 1; --i) {
    if (save) SaveBack(positions_[i][0], positions_[i][1], i);
    AddDirtyRect(positions_[i][0], positions_[i][1], sizes_[i][0], sizes_[i][1]);
    pictures_[i]->Blt(positions_[i][0], positions_[i][1], 0, 0, sizes_[i][0], sizes_[i][1], 1);
  }
  if (save) SaveBack(positions_[0][0], positions_[0][1], 0);
  // Its area was put back this frame: the button is drawn again.
  button_->ForgetLook();
  button_->Print();
}
