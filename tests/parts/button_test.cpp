// The button's input step as streams of frames -> codes, its setup keys and
// its event-code packing (the byte examples are written out as bytes).
#include <vector>

#include "parts/buttons/button_setup.h"
#include "parts/buttons/common_button.h"
#include "parts/part_code.h"
#include "parts_fixture.h"

namespace {

// Holds the step shared by the stream tests: frames go in, and the code of each frame comes out.
class ButtonTest : public PartsTest {
 protected:
  // Steps the same button through the frames in order and keeps one code per frame. The button is
  // taken by reference, so its state carries over into the next call; tests that need a fresh
  // start call Init in between.
  std::vector<int> Run(CCommonButton& b, const std::vector<In>& frames) {
    std::vector<int> out;
    for (const In& in : frames) out.push_back(b.Calcu(Frame(in)));
    return out;
  }
};

constexpr int kNone = -1;
// Seen on the waiting frames between a press and its decision, and also as the answer to a refused
// click when silentRefusal is set.
const int kBusy = Bytes(0xF9, 0, 0, 0);
// The stream buttons lie at 8 with a size of 8, so they cover 8 to 15 both ways: (10, 10) is on
// them, (40, 40) is off. After the point, the rows below use the fields of a frame as left click,
// right click, wheel and key code.
const In kOn{10, 10};
const In kOff{};
const In kClick{10, 10, 1};

TEST_F(ButtonTest, CodeStreams) {
  struct Row {
    const char* what;
    const char* keys;
    std::vector<In> frames;
    // Needs one entry per frame, since whole vectors are compared. With bEnterWait 2, for example,
    // frame 0 gives the enter code without its sound, frame 1 nothing and frame 2 the sound alone.
    std::vector<int> codes;
  } rows[] = {
      {"click time 0: decided with the sound on the click, then without",
       "bClickTime 0 bClickSound 5 bVolumeType 2",
       {kClick, kOn, kOff},
       {Bytes(0xF0, 0x40, 0x85, 0x83), Bytes(0xF0, 0, 0, 0x83), Bytes(0xF0, 0, 0, 0x83)}},
      {"click time 8: pressed, seven busy frames, then decided every frame; leaving does not cancel",
       "bClickSound 5 bVolumeType 2",
       {kClick, kOff, kOn, kOff, kOn, kOff, kOn, kOff, kOff, kOff},
       {Bytes(0xF8, 0x40, 0x85, 0), kBusy, kBusy, kBusy, kBusy, kBusy, kBusy, kBusy, Bytes(0xF0, 0, 0, 0x83),
        Bytes(0xF0, 0, 0, 0x83)}},
      {"enter and leave with their sounds", "bEnterSound 3 bExitSound 4",
       {kOff, kOn, kOn, kOff, kOff},
       {kNone, Bytes(0xFB, 0, 0x83, 0), kNone, Bytes(0xFC, 0, 0x84, 0), kNone}},
      {"delayed sounds after exactly the waits", "bEnterSound 3 bEnterWait 2 bExitSound 4 bExitWait 1",
       {kOn, kOn, kOn, kOn, kOff, kOff, kOff},
       {Bytes(0xFB, 0, 0, 0), kNone, Bytes(0xFD, 0, 0x83, 0), kNone, Bytes(0xFC, 0, 0, 0), Bytes(0xFD, 0, 0x84, 0),
        kNone}},
      {"no sound: no sound or volume bits", "bClickTime 0 bClickSound -1 bVolumeType 5",
       {kClick}, {Bytes(0xF0, 0, 0, 0x83)}},
      {"a click off the button does nothing", "bClickTime 0", {In{40, 40, 1}}, {kNone}},
      {"right click on a cancel button", "bClickTime 0 bIsCancelButton 1", {In{40, 40, 0, 1}},
       {Bytes(0xF0, 0, 0, 0x83)}},
      {"wheel away on an up button, towards on a down button", "bClickTime 0 bIsUpButton 1",
       {In{-1, -1, 0, 0, -1}, In{-1, -1, 0, 0, 1}}, {kNone, Bytes(0xF0, 0, 0, 0x83)}},
      {"a reversed wheel", "bClickTime 0 bIsDownButton 1 bUpDownReverse 1", {In{-1, -1, 0, 0, 1}},
       {Bytes(0xF0, 0, 0, 0x83)}},
      {"accelerator as a letter", "bClickTime 0 bAccelKey2 Z", {In{-1, -1, 0, 0, 0, 89}, In{-1, -1, 0, 0, 0, 90}},
       {kNone, Bytes(0xF0, 0, 0, 0x83)}},
      {"accelerator as a number", "bClickTime 0 bAccelKey1 13", {In{-1, -1, 0, 0, 0, 13}}, {Bytes(0xF0, 0, 0, 0x83)}},
      {"accelerators out of range are no key", "bClickTime 0 bAccelKey1 -5 bAccelKey2 300 bAccelKey3 0",
       {In{-1, -1, 0, 0, 0, 48}, In{-1, -1, 0, 0, 0, 44}}, {kNone, kNone}},
  };
  for (const Row& r : rows) {
    // The keys every row shares come first and the row adds its own. A row that names no
    // bClickTime gets 8 from the setup.
    CCommonButton b(List(std::string("bPrintX 8 bPrintY 8 bSizeX 8 bSizeY 8 bPrintMode 0 ") + r.keys), "b", nullptr);
    // The number lands in the last byte together with the bit 0x80, which is why the decided codes
    // of the rows end in 0x83.
    b.number = 3;
    EXPECT_EQ(Run(b, r.frames), r.codes) << r.what;
  }
}

TEST_F(ButtonTest, DisabledLockedAndHidden) {
  CNameList* list = List("bPrintX 8 bPrintY 8 bSizeX 8 bSizeY 8 bPrintMode 0 bClickTime 0 bBadSound 130");
  CCommonButton b(list, "b", nullptr);
  b.enabled = 0;
  // Merely pointing at a disabled button reports nothing, not even an enter code; only the click
  // is answered, with a sound-only code.
  EXPECT_EQ(Run(b, {kOn, kClick}), (std::vector<int>{kNone, Bytes(0xFD, 0, 0x82, 0)})) << "the bad sound 130 is 2";
  EXPECT_EQ(b.state, CCommonButton::kInactive);
  b.silentRefusal = 1;
  EXPECT_EQ(Run(b, {kClick}), std::vector<int>{kBusy});
  b.silentRefusal = 0;
  b.badSound = 0;
  EXPECT_EQ(Run(b, {kClick}), std::vector<int>{kNone}) << "no bad sound: nothing";
  b.enabled = 1;
  // Run leaves its state behind, so the button is reset after the disabled frames before the lock
  // is tried.
  b.Init();
  b.lock = 3;
  // With click time 0 the fourth click is decided in its own frame. No number was set here, so the
  // last byte is 0x80, the bit with number 0.
  EXPECT_EQ(Run(b, {kClick, kClick, kClick, kClick}), (std::vector<int>{kNone, kNone, kNone, Bytes(0xF0, 0, 0, 0x80)}))
      << "three locked frames in the normal look, then the click counts";
  b.Init();
  b.visible = 0;
  EXPECT_EQ(Run(b, {kClick}), std::vector<int>{kNone});
  EXPECT_EQ(b.state, CCommonButton::kNormal) << "a hidden button changes nothing";
}

TEST_F(ButtonTest, PackingExamples) {
  using PartCode::Make;
  // The arguments are code, sound, number and volume type. Type 2 goes into the top three bits of
  // the second byte (2 * 32 = 0x40), sound 5 becomes 0x85 and number 3 becomes 0x83.
  EXPECT_EQ(Make(PartCode::kDecided, 5, 3, 2), Bytes(0xF0, 0x40, 0x85, 0x83));
  // A number of -1 means none and leaves the last byte 0, unlike number 0, which would set the bit
  // 0x80.
  EXPECT_EQ(Make(PartCode::kPressed, 5, -1, 2), Bytes(0xF8, 0x40, 0x85, 0x00));
  EXPECT_EQ(Make(PartCode::kSoundOnly, 130, -1, 0), Bytes(0xFD, 0x00, 0x82, 0x00));
  EXPECT_EQ(Make(PartCode::kEntered, 0, -1, 7), Bytes(0xFB, 0, 0, 0)) << "no volume without a sound";
  // Whether there is a sound is decided on the whole value, before it is cut to seven bits. So 128
  // still sets the sound bit and keeps its volume bits, 7 * 32 = 0xE0, while 0 in the line above
  // sets neither.
  EXPECT_EQ(Make(PartCode::kEntered, 128, -1, 7), Bytes(0xFB, 0xE0, 0x80, 0)) << "128: the sound bit, number 0";
  EXPECT_EQ(Make(PartCode::kEntered, 9, -1, -1), Bytes(0xFB, 0, 0x89, 0)) << "volume type -1 adds no bits";
  // 200 - 128 = 72 = 0x48, and with the bit 0x80 that is 0xC8.
  EXPECT_EQ(Make(PartCode::kDecided, 0, 200, 0), Bytes(0xF0, 0, 0, 0xC8)) << "numbers are cut to seven bits";
  // Only the last byte is replaced; code, volume and sound stay.
  EXPECT_EQ(PartCode::WithIndex(Bytes(0xF0, 0x40, 0x85, 0x83), 1), Bytes(0xF0, 0x40, 0x85, 0x81));
}

TEST_F(ButtonTest, HitTestThroughTheLookOutsideModeZero) {
  // Look 0 is opaque in its left half only; print mode 1 hits opaque pixels.
  CPicture* look = Picture(32, 8, [](int, int) { return 0x00FF0000u; }, true,
                           [](int x, int) { return uint8_t(x < 4 ? 255 : 0); });
  // No position is given, so the button sits at 0 and the hit rectangle covers x 2 to 5.
  CCommonButton b(List("bSizeX 8 bSizeY 8 bPrintMode 1 bcheckDeltaX 2 bcheckSizeX 4"), "b", nullptr);
  EXPECT_EQ(b.CheckPoint(3, 3), 0) << "without a picture nothing is hit";
  b.picture = look;
  // The hit rectangle starts 2 right of the position; pixel (dx) of the look.
  EXPECT_EQ(b.CheckPoint(1, 3), 0);
  EXPECT_EQ(b.CheckPoint(2, 3), 1);
  EXPECT_EQ(b.CheckPoint(5, 3), 1);
  EXPECT_EQ(b.CheckPoint(6, 3), 0) << "outside the hit width of 4";
  // Shifts where the look is sampled, not where the rectangle lies: x = 4 is 2 into the rectangle,
  // plus 2 gives pixel 4, the first transparent one.
  b.checkPicX = 2;
  EXPECT_EQ(b.CheckPoint(4, 3), 0) << "picture pixel 4 is transparent";
}

TEST_F(ButtonTest, SetupKeysAndChaining) {
  CNameList* list = List(
      "aSizeX 20 aSizeY 10 aPrintX 5 aPrintY 6 aClickTime 3 aIsCancelButton 1 aAccelKey1 A "
      "aAnimePattern1 4 aAnimeSpeed2 3 aAnimeType3 5 aPicSrcX2 99 aFilename look aClickSound 7 "
      "bPrintY 50 bcheckSizeY 4");
  // Keys count the states from 1 and the arrays from 0, so aAnimeSpeed2 is animeSpeed[1].
  CButtonSetup a(list, "a", nullptr, nullptr, 0);
  EXPECT_EQ(a.checkSizeX, 20) << "the hit size follows the size";
  EXPECT_EQ(a.accelKey[0], 'A');
  // Without a base, states 2-4 inherit the state before.
  EXPECT_EQ(a.animePattern[3], 4);
  EXPECT_EQ(a.animeSpeed[1], 3);
  EXPECT_EQ(a.animeSpeed[3], 3);
  EXPECT_EQ(a.animeType[1], 1);
  EXPECT_EQ(a.animeType[3], 5);
  EXPECT_EQ(a.picSrcX[1], 99);
  // Two widths of 20. The 99 given for the state before is not carried on, unlike the anime
  // values.
  EXPECT_EQ(a.picSrcX[2], 40) << "computed side by side from the size";
  EXPECT_STREQ(a.fileName, "look");
  // With a base, values that have no key of their own come from it, and the place moves on from
  // the base's.
  CButtonSetup b(list, "b", &a, nullptr, 0);
  EXPECT_EQ(b.printX, 25) << "one base width right";
  EXPECT_EQ(b.printY, 50) << "its own key";
  EXPECT_EQ(b.clickTime, 3);
  EXPECT_EQ(b.clickSound, 7);
  EXPECT_EQ(b.picSrcX[1], 99) << "picture sources copied from the base";
  EXPECT_EQ(b.checkSizeX, 20);
  EXPECT_EQ(b.checkSizeY, 4);
  EXPECT_EQ(b.cancel, 0) << "never taken from a base";
  EXPECT_EQ(b.accelKey[0], 0);
  EXPECT_STREQ(b.fileName, "look");
  // The switch is a global, so it is put back right after this one setup; left on, it could change
  // the setups made later.
  g_notSrcCopyFlagEnable = 1;
  CButtonSetup c(list, "c", &a, nullptr, 1);
  g_notSrcCopyFlagEnable = 0;
  EXPECT_EQ(c.picSrcX[1], 20) << "computed with the flag and the game switch";
  const int offset[2] = {0, 0};
  CButtonSetup d(list, "d", &a, offset, 0);
  // A given offset takes the place of the step of one base width: 5 + 0 instead of 5 + 20.
  EXPECT_EQ(d.printX, 5);
  EXPECT_EQ(d.printY, 6);
  // The button takes the setup; its own defaults apply without keys.
  CCommonButton button(list, "a", nullptr);
  EXPECT_EQ(button.sizeX, 20);
  EXPECT_EQ(button.clickTime, 3);
  EXPECT_EQ(button.accelKey[1], 0);
  EXPECT_EQ(button.anime[2].type, 5);
  // With no list at all the defaults differ from those of a list that lacks the keys: the
  // accelerator is -1 instead of 0, and the click time 1 instead of 8.
  CCommonButton plain(nullptr, "x", nullptr);
  EXPECT_EQ(plain.accelKey[0], -1);
  EXPECT_EQ(plain.clickTime, 1);
}

// Places and sizes at the ends of the int range are held where a screen
// can still add its own to them; ordinary ones are taken as they are.
TEST_F(ButtonTest, PlacesAndSizesAtTheIntLimitsAreHeld) {
  CNameList* list = List(
      "hPrintX 2147483647 hPrintY -2147483648 hSizeX 2147483647 hSizeY 30 hcheckDeltaX -2147483648 "
      "hPicSrcX2 2147483647 hcheckSizeY 65537");
  CButtonSetup h(list, "h", nullptr, nullptr, 0);
  EXPECT_EQ(h.printX, 65536);
  EXPECT_EQ(h.printY, -65536);
  EXPECT_EQ(h.sizeX, 65536);
  EXPECT_EQ(h.sizeY, 30);
  EXPECT_EQ(h.checkDeltaX, -65536);
  EXPECT_EQ(h.picSrcX[1], 65536);
  // 65537 is the first value past the limit, so this pins the limit exactly, which the int
  // extremes alone would not.
  EXPECT_EQ(h.checkSizeY, 65536);
  EXPECT_EQ(h.checkSizeX, 65536) << "the hit size follows the held size";
}

}  // namespace
