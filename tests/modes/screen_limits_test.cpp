// Screens whose settings put places, sizes, steps or times at the ends of
// the int range: each is made, entered and run for a few frames with the
// pointer over it and a click, and nothing overflows (the sanitizer build
// turns any overflow into a failure).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/input/mouse_status.h"
#include "core/mode_factory.h"
#include "modes/mode_fixture.h"

namespace {

// Each table row is a mode with the text of its settings list. The loop looks up that mode's list
// name, writes the list into a fresh game, makes the screen, enters it and runs six frames. The
// lists are written before the screen is made, so the extreme values are there whichever step
// reads them. No result is compared: a row passes by getting through its frames.
TEST(ScreenLimits, SettingsAtTheIntLimitsRunWithoutOverflow) {
  struct Case {
    int mode;
    const char* keys;
    // Null means no second list is written; a row that sets it must set otherKeys as well.
    const char* otherList = nullptr;  // a second list the screen reads
    const char* otherKeys = nullptr;
  } cases[] = {
      {12, "voiceCutButtonNumber 2 charaVoiceVolumeFlag 1 charaVolumePrintX 2147483647 "
           "voiceAutoLineSetFlag 1 voiceAutoLineNextX 2147483647 voiceAutoLinePrintX 2147483647"},
      {12, "volumeSizeX1 2147483647 volumeSizeY1 -2147483648"},
      {13, "warningPrintFlag 1 dialogX 2147483647 dialogY -2147483648 basePrintX -2147483648 outClickReturn 1"},
      {15, "allOnButtonFlag 1 allOnWarningPrintFlag 1 allOnDialogX 2147483647 menuStartWaitTime 2147483647 "
           "menuStartEffectTime 2147483647"},
      {16, "baseX 2147483647 baseNextX 2147483647 totalPercentPrintFlag 1 totalPercentPrintX 2147483647"},
      {17, "printX 2147483647 nextX 2147483647 picPrintX 2147483647 totalPercentPrintFlag 1 "
           "totalPercentFontNextX 2147483647"},
      {29, "seiPrintX 2147483647 seiFontSukima 2147483647 dialogPrintX 2147483647 dialogPrintY -2147483648"},
      {45, "cardLevelMax -2147483648"},
      {46, "printX 2147483647 fontSize 2147483647 debugPrintFlag 1 debugPrintX 2147483647 debugNextY -2147483648"},
      {4, "newGameButtonPrintX 2147483647 newGameButtonSizeX 2147483647 newGameButtonPicSrcX2 -2147483648"},
      {6, "warningPrintFlag 1 dialogX 2147483647 dialogY -2147483648"},
      {6, "", "dataFile",
       "numberPrintFlag 1 numberPrintX 2147483647 saveTimePrintFlag 1 saveTimePrintX 2147483647 "
       "saveTimeFontNextX 2147483647 selectPrintX 2147483647 selectSizeY 2147483647 textPrintFlag 1 "
       "textNextY 2147483647 textPrintNumber 4 kazariPrintFlag 1 kazariPrintX 2147483647"},
      {8, "spectrumPrintFlag 1 spectrumPrintNumber 4 spectrumNextX 2147483647 spectrumSizeX 2147483647 "
          "spectrumPrintY -2147483648 spectrumSizeY 2147483647 spectrumMaxSizeY 2147483647"},
      {34, "descFontSize 2147483647 slotAreaStartX -2147483648 slotAreaStartY 2147483647"},
  };
  for (const Case& c : cases) {
    const ModeClassEntry* entry = FindModeClass(c.mode);
    ASSERT_NE(entry, nullptr) << c.mode;
    // A new game for each row keeps one row's lists and state out of the next.
    GameFixture fx("", false, nullptr, 320, 240);
    fx.WriteList(entry->listName, c.keys);
    if (c.otherList) fx.WriteList(c.otherList, c.otherKeys);
    TestGame& g = *fx.game;
    // The game's own object for this mode is swapped for one built after the lists were written;
    // the test does not delete it.
    g.Replace(c.mode, NewModeObject(c.mode, &g));
    g.SetCurrentMode(c.mode);
    CCommonGeneral* m = g.ModeObject(c.mode);
    ASSERT_NE(m, nullptr) << c.mode;
    m->ClassInit();
    CMouseStatus& mouse = g.Mouse();
    for (int frame = 0; frame < 6; ++frame) {
      // The pointer crosses the screen diagonally, from (20, 200) in frame 0 to (220, 50) in frame
      // 5, staying inside 320 x 240.
      mouse.x = 20 + 40 * frame;
      mouse.y = 200 - 30 * frame;
      // The left button goes down in frame 3 only, at (140, 110); the next pass releases it.
      mouse.trig[kMouseLeft] = mouse.button[kMouseLeft] = frame == 3;
      g.GameFrame(50);
      // A frame may leave for another mode, so setting the mode again keeps the remaining frames
      // on the tested screen.
      g.SetCurrentMode(c.mode);
    }
    SUCCEED() << entry->listName;
  }
}

}  // namespace
