/*
 * Turns a settings list into flat tables of flags and button setups, indexed by mode * perMode +
 * button. The constructor does all the reading: it first fixes the counts, then sizes the tables
 * by them, then fills them mode by mode, since each mode takes its defaults from the one before.
 * Afterwards the getters only look up entries and answer 0 or null outside the tables.
 */
#include "parts/buttons/menu_button_setup.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "base/lists/setup_list.h"
#include "parts/buttons/button_setup.h"

namespace {

// Counts from the list become array sizes. A panel reports a button by a
// seven-bit index, so a mode holds at most 128 buttons; at most 255 extended
// modes keep the tables small whatever a list asks for.
constexpr int kMaxButtons = 128;
// Mode 0 comes on top of these, so the tables hold at most 256 * 128 = 32768 entries.
constexpr int kMaxModes = 255;

}  // namespace

// Formats with fewer than two placeholders simply ignore the extra arguments. If the settings
// wrapper could not be allocated, the field keeps the default its caller stored beforehand.
int CMenuButtonSetup::Int(int* field, const char* format, int a, int b) const {
  char key[128];
  std::snprintf(key, sizeof key, format, a, b);
  return settings ? settings->GetInt(field, key) : 0;
}

CMenuButtonSetup::CMenuButtonSetup(CNameList* list, int default_basic_count) {
  settings = new (std::nothrow) CSetupList(list);
  basicCount = default_basic_count;
  Int(&basicCount, "basicButtonNumber");
  Int(&extModeCount, "extModeNumber");
  basicCount = std::clamp(basicCount, 0, kMaxButtons);
  extModeCount = std::clamp(extModeCount, 0, kMaxModes);
  basicSpecialModes = new int[basicCount ? basicCount : 1];
  for (int i = 0; i < basicCount; ++i) {
    basicSpecialModes[i] = -1;
    Int(&basicSpecialModes[i], "basicButtonSpecialMode%d", i + 1);
  }
  if (extModeCount > 0) {
    extCount = 1;
    Int(&extCount, "extButtonNumber");
    // basicCount is already clamped, so the upper bound cannot fall below 0. With 120 basic
    // buttons and 20 extra ones asked for, 8 are kept.
    extCount = std::clamp(extCount, 0, kMaxButtons - basicCount);
    if (settings) {
      settings->GetString(&checkVarName, "extModeCheckVarName");
      settings->GetString(&returnVarName, "extModeReturnVarName");
    }
  }
  perMode = basicCount + extCount;
  extSpecialModes = new int[extCount ? extCount : 1];
  for (int i = 0; i < extCount; ++i) {
    extSpecialModes[i] = -1;
    Int(&extSpecialModes[i], "extButtonSpecialMode%d", i + 1);
  }
  Int(&animeAdjust, "menuAnimeAdjustFlag");
  Int(&sizeX, "menu1Button1SizeX");
  Int(&sizeY, "menu1Button1SizeY");
  // The vertical step defaults to the button height just read, so this has to stand between
  // reading sizeY and reading menuNextY.
  nextY = sizeY;
  Int(&nextX, "menuNextX");
  Int(&nextY, "menuNextY");

  const int total = ModeCount() * perMode;
  existFlags = new int[total ? total : 1]();
  enableFlags = new int[total ? total : 1]();
  setups = new CButtonSetup*[total ? total : 1]();
  for (int m = 0; m < ModeCount(); ++m) {
    for (int b = 0; b < perMode; ++b) {
      const int i = m * perMode + b, prev = i - perMode;
      const bool basic = b < basicCount;
      // Mode 0 starts with the basic buttons only, mode 1 brings in the extra ones, and later
      // modes copy the mode before. In mode 0 prev is negative, but neither default reads it
      // there.
      int exist = m == 0 ? (basic ? 1 : 0) : (m == 1 && !basic ? 1 : existFlags[prev]);
      Int(&exist, "menu%dButton%dExistFlag", m + 1, b + 1);
      // A basic button that exists inherits its enable flag from the mode before, while an extra
      // button defaults to enabled wherever it exists, even if the previous mode disabled it.
      int enable = m > 0 && exist && basic ? enableFlags[prev] : exist;
      Int(&enable, "menu%dButton%dEnableFlag", m + 1, b + 1);
      existFlags[i] = exist;
      enableFlags[i] = enable;
    }
  }
  const int next[2] = {nextX, nextY};
  const int same[2] = {0, 0};
  for (int m = 0; m < ModeCount(); ++m) {
    for (int b = 0; b < perMode; ++b) {
      char name[64];
      std::snprintf(name, sizeof name, "menu%dbutton%d", m + 1, b + 1);
      const int i = m * perMode + b;
      // In mode 0 each button builds on the one before it with the step from next; in later modes
      // it builds on the same button of the previous mode with no step. Filling in index order
      // means the base is already there.
      const CButtonSetup* base = m > 0 ? setups[i - perMode] : b > 0 ? setups[i - 1] : nullptr;
      setups[i] = new CButtonSetup(list, name, base, m > 0 ? same : next, 0);
    }
  }
}

// The list itself is borrowed and stays; the table size comes from the same counts as in the
// constructor, so they must not have changed.
CMenuButtonSetup::~CMenuButtonSetup() {
  const int total = ModeCount() * perMode;
  for (int i = 0; setups && i < total; ++i) delete setups[i];
  delete[] setups;
  delete[] existFlags;
  delete[] enableFlags;
  delete[] extSpecialModes;
  delete[] basicSpecialModes;
  delete settings;
}

int CMenuButtonSetup::GetSpecialMode(int index) const {
  return index >= 0 && index < basicCount ? basicSpecialModes[index] : 0;
}

int CMenuButtonSetup::Exist(int m, int b) const {
  return m >= 0 && m < ModeCount() && b >= 0 && b < perMode ? existFlags[m * perMode + b] : 0;
}

int CMenuButtonSetup::Enable(int m, int b) const {
  return m >= 0 && m < ModeCount() && b >= 0 && b < perMode ? enableFlags[m * perMode + b] : 0;
}

const CButtonSetup* CMenuButtonSetup::Setup(int m, int b) const {
  return m >= 0 && m < ModeCount() && b >= 0 && b < perMode ? setups[m * perMode + b] : nullptr;
}
