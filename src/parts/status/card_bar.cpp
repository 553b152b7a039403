/*
 * Reads the bar picture and a list of bar types, starting from settings common to all types and
 * laying the numbered ones over them.
 */
#include "parts/status/card_bar.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "parts/status/status_keys.h"
#include "parts/window/sys_picture.h"

namespace {

constexpr int kMaxTypes = 1000;

}  // namespace

CCardBar::CCardBar(CNameList* list) {
  const StatusKeys keys(list);
  keys.Int(&tate, "cardBarTate");
  const char* name = "ta_cardBar";
  keys.String(&name, "filenameCardBar");
  picture.reset(NewSysPicture(name));
  int count = 1;
  keys.Int(&count, "cardBarTypeNumber");
  types.resize(static_cast<size_t>(std::clamp(count, 0, kMaxTypes)));
  Type t;
  keys.Int(&t.sizeX, "cardBarSizeX");
  keys.Int(&t.sizeY, "cardBarSizeY");
  keys.Int(&t.x, "cardBarPrintX");
  keys.Int(&t.y, "cardBarPrintY");
  // t is not reset between types, so a value carries over until a numbered key changes it: a width
  // of 120 set for type 2 also holds for type 3 unless that type has its own.
  for (size_t i = 0; i < types.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    keys.Int(&t.sizeX, "cardBarSizeX%d", n);
    keys.Int(&t.sizeY, "cardBarSizeY%d", n);
    keys.Int(&t.x, "cardBarPrintX%d", n);
    keys.Int(&t.y, "cardBarPrintY%d", n);
    types[i] = t;
  }
}

CCardBar::~CCardBar() = default;
