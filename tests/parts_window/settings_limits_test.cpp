// The window parts with settings at the ends of the int range: places,
// sizes, hot points and cell counts are held where the parts add them up,
// and the face record keeps a size a save slot can hold. The sanitizer
// build fails on any overflow while they are drawn.
#include "parts/floating_layer_back.h"
#include "parts/window/common_message_window.h"
#include "parts/window/face_control.h"
#include "parts/window/game_mouse.h"
#include "parts/window/notice.h"
#include "window_fixture.h"

namespace {

using SettingsLimitsTest = WindowTest;

TEST_F(SettingsLimitsTest, WindowPartsDrawWithPlacesAndSizesAtTheIntLimits) {
  for (const char* v : {"2147483647", "-2147483648"}) {
    const std::string n = v;
    WriteStrip("ta_notice", 4, 8, 4);
    WriteStrip("ta_mouse", 2, 4, 4);
    WriteStrip("ta_meswin", 1, 8, 8);
    WriteList("notice", "sizeX " + n + " sizeY " + n + " blockX " + n + " blockY " + n + " startTime1 1");
    WriteList("gameMouse", "sizeX " + n + " sizeY 4 hotPointX " + n + " hotPointY " + n);
    WriteList("messageWindow", "printX " + n + " printY " + n + " sizeX " + n + " sizeY 8 nameWindowFlag 1 "
                                                                                "namePrintX " + n);
    CNameList::ResetInit2State();
    CFloatingLayerBack store;
    CNotice notice(&store);
    EXPECT_LE(notice.blockX, CNotice::kMaxBlocks);
    notice.Add(0);
    notice.Calcu(1);
    CGameMouse mouse(&store);
    mouse.Calcu(1);
    mouse.Print(20, 20, 0, 1);
    CCommonMessageWindow window;
    window.Print(1, 1, -3, 5);
    store.RestoreAll();
  }
}

TEST_F(SettingsLimitsTest, AHugeFaceRecordIsHeldToAMillionWords) {
  CNameList* faces = List("0 none 1 Hanako");
  WriteList("face", "maxSave 2147483647 sizeX 2147483647 printX -2147483648");
  CFaceControl f(faces);
  EXPECT_EQ(f.dataSize, 4 << 20);
  f.Print("Hanako");
  WriteList("face", "maxSave 10");
  CNameList::ResetInit2State();
  CFaceControl small(faces);
  EXPECT_EQ(small.dataSize, 1024) << "the fixed words still fit";
}

}  // namespace
