// The face picture: its save record in its byte order (the face at position
// 1 in word 252, at position 0 in word 253), records from save files that
// are checked before use, the positions of two speakers and the names of
// the pictures.
#include <cstring>
#include <vector>

#include "parts/window/face_control.h"
#include "window_fixture.h"

namespace {

class FaceTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    faces_ = List("0 none 1 Hanako 2 Taro 3 Jiro");
    WritePicture("ta_sys_face1", 4, 4, [](int, int) { return 0x00000011u; });
    WritePicture("ta_sys_face2", 4, 4, [](int, int) { return 0x00000022u; });
  }
  static void Put(std::vector<char>& b, int word, int32_t v) {
    for (int i = 0; i < 4; ++i) b[static_cast<size_t>(4 * word + i)] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
  }
  CNameList* faces_ = nullptr;
};

TEST_F(FaceTest, SaveRecordWordsInTheirOrder) {
  WriteList("face", "maxSave 10 facePrintNumber 2");
  CFaceControl f(faces_);
  EXPECT_EQ(f.count, 4);
  EXPECT_EQ(f.dataSize, 1024);
  f.SetFaceType(3, 2);
  f.SetForcedFace((3 << 16) | 2);
  f.Print("Hanako");  // forced face 2 at position 0, the lead
  f.SetForcedFace(0);
  f.forced = 1;
  f.Print("x");  // face 1 goes to position 1: position 0 holds the lead
  std::vector<char> b(1024, 0x55);
  f.SaveData(b.data(), 0);
  std::vector<char> want(1024, 0);
  Put(want, 0, 1);
  for (int n = 1; n <= 4; ++n) Put(want, n, n == 3 ? 2 : 1);
  Put(want, 252, 1);
  Put(want, 253, 2);
  Put(want, 254, 2);
  Put(want, 255, 3);
  EXPECT_EQ(b, want);

  CFaceControl g(faces_);
  EXPECT_EQ(LoadSubData(&g, want.data(), 1024, 0), 1);
  EXPECT_EQ(g.at[0], 2);
  EXPECT_EQ(g.at[1], 1);
  EXPECT_EQ(g.lead, 2);
  EXPECT_EQ(g.mode, 3);
  EXPECT_EQ(g.forced, 1);
  EXPECT_EQ(g.types[3], 2);
  EXPECT_EQ(g.typeSetFlag, 0);
}

TEST_F(FaceTest, RecordsOutOfRangeResetThePart) {
  WriteList("face", "facePrintNumber 2");
  struct Case {
    int word;
    int32_t value;
    bool ok;
  } cases[] = {{253, 4, true},      {253, 5, false},     {252, -1, true},   {252, 0, false},
               {252, -2, false},    {0, 4, true},        {0, -1, false},    {0, 65535, true},
               {0, 65536, false},   {255, 3, true},      {255, 4, true},    {255, -1, true},
               {255, -32768, true}, {255, 32768, false}, {254, -1, true},   {254, 9, false}};
  for (const Case& c : cases) {
    std::vector<char> b(1024, 0);
    Put(b, 252, 2);
    Put(b, 253, 1);
    Put(b, 254, 1);
    Put(b, 255, 1);
    Put(b, c.word, c.value);
    CFaceControl f(faces_);
    f.at[0] = 3;
    f.LoadData(b.data(), 0);
    EXPECT_EQ(f.at[0] != -1 || f.at[1] != -1, c.ok) << "word " << c.word << " = " << c.value;
  }
  CFaceControl f(faces_);
  f.at[0] = 3;
  std::vector<char> b(1023, 0);
  EXPECT_EQ(LoadSubData(&f, b.data(), 1023, 0), 0);
  EXPECT_EQ(f.at[0], 3);
}

// What the script command sets comes back from a save: a forced face above
// the face count (the way to hide the faces) and a negative position mode.
TEST_F(FaceTest, HiddenFacesAndAnyPositionModeSurviveASave) {
  WriteList("face", "facePrintNumber 2 sizeX 4 sizeY 4 printX 0 printY 0 printX2 10 printY2 0");
  CFaceControl f(faces_);
  f.Print("Hanako");
  f.SetForcedFace(0xFFFF);
  std::vector<char> b(1024, 0);
  f.SaveData(b.data(), 0);
  CFaceControl g(faces_);
  ASSERT_EQ(LoadSubData(&g, b.data(), 1024, 0), 1);
  EXPECT_EQ(g.forced, 0xFFFF);
  EXPECT_EQ(g.at[0], 1);
  Fill(0);
  g.Print("Hanako");
  EXPECT_EQ(At(1, 1), 0u) << "hidden";

  f.SetForcedFace(static_cast<int>(0xFFFF0002u));  // face 2, mode -1
  EXPECT_EQ(f.mode, -1);
  f.SaveData(b.data(), 0);
  CFaceControl h(faces_);
  ASSERT_EQ(LoadSubData(&h, b.data(), 1024, 0), 1);
  EXPECT_EQ(h.mode, -1);
  EXPECT_EQ(h.forced, 2);
  Fill(0);
  h.Print("x");  // a mode other than 1-3: position 0
  EXPECT_EQ(At(1, 1), 0x00000022u);
}

TEST_F(FaceTest, LeadFaceAndSecondSpeakerPositions) {
  WriteList("face", "facePrintNumber 2 sizeX 4 sizeY 4 printX 0 printY 0 printX2 10 printY2 0");
  CFaceControl f(faces_);
  f.SetForcedFace(2 << 16);  // mode 2: the lead stands at position 1
  Fill(0);
  f.Print("hanako");
  EXPECT_EQ(At(11, 1), 0x00000011u);
  EXPECT_EQ(At(1, 1), 0u);
  Fill(0);
  f.Print("Taro");
  EXPECT_EQ(At(1, 1), 0x00000022u);
  EXPECT_EQ(At(11, 1), 0x00000011u);  // the lead stays, drawn still
  Fill(0);
  f.Print("Nobody");
  EXPECT_EQ(At(1, 1), 0u);

  WriteList("face", "sizeX 4 sizeY 4 printX 0 printY 0 printX2 10 printY2 0");
  CFaceControl one(faces_);
  one.SetForcedFace(2 << 16);
  Fill(0);
  one.Print("Hanako");
  one.Print("Taro");
  EXPECT_EQ(At(1, 1), 0x00000022u);
  EXPECT_EQ(At(11, 1), 0u);
}

TEST_F(FaceTest, PictureNamesAndInheritedTypeCounts) {
  WriteList("face", "face2TypeNumber 3 customFaceNameFlag 1 filenameFace4 jiro_pic face2Type1animePattern 2 "
                    "face2Type1WaitMax 5 face2Type2animePattern 1");
  CFaceControl f(faces_);
  EXPECT_EQ(f.typeCounts[3], 3);
  EXPECT_EQ(f.typeCounts[1], 1);
  EXPECT_EQ(f.animes[2][1].waitMax, 5);
  EXPECT_EQ(f.animes[2][2].waitMax, 5);  // not read with pattern 1: type 1's stays
  EXPECT_EQ(f.animes[2][3].pattern, 1);
  char name[64];
  f.PictureName(3, 2, name, sizeof name);
  EXPECT_STREQ(name, "sys\\ta_sys_face3__2");
  f.PictureName(3, 1, name, sizeof name);
  EXPECT_STREQ(name, "sys\\ta_sys_face3");
  f.PictureName(4, 2, name, sizeof name);
  EXPECT_STREQ(name, "sys\\jiro_pic__2");
}

// The blink: pattern 3 ping-pong (cells 0, 1, 2, 1) at one frame a cell,
// with a pause of exactly 2 frames on cell 0 before each run; without a wait
// maximum the runs follow each other; pattern 1 never moves.
TEST_F(FaceTest, AnExpressionRunsBetweenItsPauses) {
  WritePicture("ta_sys_face1", 12, 4, [](int x, int) { return 0x00000010u * static_cast<uint32_t>(x / 4 + 1); });
  struct Row {
    const char* keys;
    std::vector<int> cells;
  } rows[] = {
      {"face1Type1animePattern 3 face1Type1animeType 3 face1Type1WaitMin 2 face1Type1WaitMax 2",
       {0, 0, 0, 1, 2, 1, 0, 0, 0, 1, 2, 1}},
      {"face1Type1animePattern 3 face1Type1animeType 3", {0, 1, 2, 1, 0, 1, 2, 1}},
      {"face1Type1animePattern 1 face1Type1animeType 3", {0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    WriteList("face", std::string("sizeX 4 sizeY 4 printX 0 printY 0 ") + r.keys);
    CFaceControl f(faces_);
    std::vector<int> cells;
    for (size_t i = 0; i < r.cells.size(); ++i) {
      Fill(0);
      f.Print("Hanako");
      cells.push_back(static_cast<int>(At(1, 1) / 0x10u) - 1);
    }
    EXPECT_EQ(cells, r.cells) << r.keys;
  }
}

}  // namespace
