/*
 * Fills PrintMessageSetup from the mode's setup list. Almost every value follows one pattern: a
 * default is put in place, a read may replace it, and a clamp then holds the result in range. Many
 * defaults come from values read earlier, so the order of the reads matters: font size leads to
 * line step, line step to name place, and the base font type to the numbered ones. HoldPlaces
 * makes the last pass over the positions.
 */
#include "modes/story/print_message_setup.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/graphics/screen_buffer.h"
#include "base/lists/setting_note.h"
#include "base/lists/setting_range.h"
#include "core/common_general.h"
#include "modes/story/story_setup_reader.h"

namespace {

constexpr int kMaxFontSize = 72;
constexpr int kMaxFontTypes = 64;

using Reader = StorySetupReader;

// A table of five values "<base>%d", each defaulting to fallback.
void ReadTable(const Reader& r, const char* format, int fallback, int* table) {
  // The keys count from 1 while the table counts from 0, so table[0] comes from the key ending in
  // 1.
  for (int i = 0; i < PrintMessageSetup::kSpeeds; ++i) {
    table[i] = fallback;
    r.IntF(&table[i], format, i + 1);
  }
}

// Places, steps and spacing from the list hold any int; they are held far
// off any screen, where the sums of the drawing stay defined.
constexpr int kPlace = 1 << 28, kSpace = 1024;

// Places are limited to 268435456 either way, so a sum of several still fits an int. Spacing gets
// the much smaller limit of 1024.
void HoldPlaces(PrintMessageSetup* s) {
  auto place = [](int* v) { *v = std::clamp(*v, -kPlace, kPlace); };
  auto space = [](int* v) { *v = std::clamp(*v, -kSpace, kSpace); };
  for (MessageFontType& t : s->fontTypes) {
    for (int* v : {&t.printX, &t.printY, &t.nextX, &t.nextY, &t.nameX, &t.nameY}) place(v);
    space(&t.space);
    space(&t.nameSpace);
  }
  for (int* v : {&s->lPrintX, &s->lPrintY, &s->lNextX, &s->lNextY, &s->namePicDeltaX, &s->namePicDeltaY,
                 &s->lPrintBGX, &s->lPrintBGY})
    place(v);
}

}  // namespace

void ReadPrintMessageSetup(const CCommonGeneral& mode, PrintMessageSetup* s) {
  const Reader r(mode);
  MessageFontType base;
  const CNameList* list = mode.SetupList();
  r.Int("fontSize", &base.fontSize);
  // Held before nextY takes its default from it, so that an extreme font size cannot reach the
  // line step.
  base.fontSize = HoldSetting(list, "fontSize", base.fontSize, 1, kMaxFontSize);
  r.Int("printX", &base.printX);
  r.Int("printY", &base.printY);
  // A text placed off the screen is never seen: worth a word to the author.
  if (base.printX < 0 || base.printX >= ScreenWidth)
    NoteSetting(list, "printX", "puts the text off the screen (" + std::to_string(ScreenWidth) + " wide)");
  if (base.printY < 0 || base.printY >= ScreenHeight)
    NoteSetting(list, "printY", "puts the text off the screen (" + std::to_string(ScreenHeight) + " high)");
  r.Int("nextX", &base.nextX);
  // The line step follows the font unless the list gives one: size 24 makes 30.
  base.nextY = base.fontSize + 6;
  r.Int("nextY", &base.nextY);
  r.Int("space", &base.space);
  // The name's place and the lines are worked out from these: held where
  // those sums stay in range.
  base.printX = HoldSetting(list, "printX", base.printX, -kPlaceLimit, kPlaceLimit);
  base.printY = HoldSetting(list, "printY", base.printY, -kPlaceLimit, kPlaceLimit);
  base.nextX = HoldSetting(list, "nextX", base.nextX, -kPlaceLimit, kPlaceLimit);
  base.nextY = HoldSetting(list, "nextY", base.nextY, -kPlaceLimit, kPlaceLimit);
  base.space = HoldSetting(list, "space", base.space, -kPlaceLimit, kPlaceLimit);
  s->lPrintX = s->lPrintY = 100;
  r.Int("LPrintX", &s->lPrintX);
  r.Int("LPrintY", &s->lPrintY);
  // The LPrint steps start from the base steps, already held, and so follow the message text
  // unless the list sets them apart.
  s->lNextX = base.nextX;
  s->lNextY = base.nextY;
  r.Int("LNextX", &s->lNextX);
  r.Int("LNextY", &s->lNextY);
  r.Int("windowMessageNumber", &s->windowMessageNumber);
  s->windowMessageNumber = std::clamp(s->windowMessageNumber, 1, 64);
  // The lines that fit below lPrintY, less one: with a height of 600, lPrintY 100 and lNextY 30,
  // 500 / 30 is 16 and the result 15. lPrintY has not been held yet, hence the 64-bit difference;
  // the max keeps a zero or negative step out of the division.
  s->fullMessageNumber = static_cast<int>(std::clamp<int64_t>(
      (int64_t{ScreenHeight} - s->lPrintY) / std::max(s->lNextY, 1) - 1, 1, 64));
  r.Int("fullMessageNumber", &s->fullMessageNumber);
  // The list's own number skipped the clamp above, so it is held again.
  s->fullMessageNumber = std::clamp(s->fullMessageNumber, 1, 64);

  int custom = 0;
  r.Int("colorCustomFlag", &custom);
  int shade[3] = {0, 0, 0}, nameShade[3] = {0, 0, 0};
  // Without the custom flag the colour keys are not read: text and name colours keep what s
  // already holds, and both shades come out black.
  if (custom) {
    r.Rgb("colorR", "colorG", "colorB", s->color);
    r.Rgb("shadeColorR", "shadeColorG", "shadeColorB", shade);
    r.Rgb("nameColorR", "nameColorG", "nameColorB", s->nameColor);
    r.Rgb("nameShadeColorR", "nameShadeColorG", "nameShadeColorB", nameShade);
  }
  // Packs to 0xRRGGBB, using the low 8 bits of each part: {16, 32, 48} gives 0x102030.
  auto pack = [](const int* c) { return (c[0] & 0xFF) << 16 | (c[1] & 0xFF) << 8 | (c[2] & 0xFF); };
  s->shadeColor = pack(shade);
  s->nameShadeColor = pack(nameShade);
  r.Rgb("effectFontColorR", "effectFontColorG", "effectFontColorB", s->effectFontColor);
  r.Int("effectFontColorA", &s->effectFontColor[3]);

  r.Int("nameFlag", &s->nameFlag);
  // By default the name stands one line step before the text: printY 400 and nextY 30 put it at
  // 370. The base values must have been read and held by now.
  base.nameX = base.printX - base.nextX;
  base.nameY = base.printY - base.nextY;
  r.Int("nameX", &base.nameX);
  r.Int("nameY", &base.nameY);
  ClampPlaces(&base.nameX, &base.nameY);
  r.Int("nameCenterFlag", &s->nameCenterFlag);
  r.Int("nameLengthMax", &s->nameLengthMax);
  r.Int("nameFontSize", &s->nameFontSize);
  s->nameFontSize = std::clamp(s->nameFontSize, 1, kMaxFontSize);
  r.Int("nameSpace", &base.nameSpace);
  r.Int("nameColorChangeFlag", &s->nameColorChangeFlag);
  r.Text("nameColorFileName", &s->nameColorFileName);
  r.Int("autoNameWindowFlag", &s->autoNameWindowFlag);
  r.Int("namePicFlag", &s->namePicFlag);
  r.Text("filenameNamePic", &s->namePicFileName);
  r.Int("namePicSizeX", &s->namePicSizeX);
  r.Int("namePicSizeY", &s->namePicSizeY);
  r.Int("namePicDeltaX", &s->namePicDeltaX);
  r.Int("namePicDeltaY", &s->namePicDeltaY);

  // The font-size types: entry 0 the base values, then 1..n.
  int types = 0;
  r.Int("fontSizeTypeNumber", &types);
  types = std::clamp(types, 0, kMaxFontTypes);
  // assign drops the entries of an earlier read, so a second call does not pile up types, and the
  // index in the vector is the type number.
  s->fontTypes.assign(1, base);
  for (int t = 1; t <= types; ++t) {
    // A type inherits the finished base values; nothing is derived again from its own font size.
    // With a base step of 30, a type of size 48 still steps 30 unless its own nextY key says
    // otherwise.
    MessageFontType e = base;
    r.IntF(&e.fontSize, "fontSizeByFontSizeType%d", t);
    e.fontSize = std::clamp(e.fontSize, 1, kMaxFontSize);
    r.IntF(&e.printX, "printXByFontSizeType%d", t);
    r.IntF(&e.printY, "printYByFontSizeType%d", t);
    r.IntF(&e.nextX, "nextXByFontSizeType%d", t);
    r.IntF(&e.nextY, "nextYByFontSizeType%d", t);
    r.IntF(&e.space, "spaceByFontSizeType%d", t);
    r.IntF(&e.nameX, "nameXByFontSizeType%d", t);
    r.IntF(&e.nameY, "nameYByFontSizeType%d", t);
    r.IntF(&e.nameSpace, "nameSpaceByFontSizeType%d", t);
    s->fontTypes.push_back(e);
  }

  r.Int("drawWindowWithMessageFlag", &s->drawWindowWithMessageFlag);
  r.Int("drawOverrapOptionFlag", &s->drawOverrapOptionFlag);
  r.Int("wheelDownIsClick", &s->wheelDownIsClick);
  r.Int("rightSkipOffIsClick", &s->rightSkipOffIsClick);
  int customSpeed = 0, customAuto = 0;
  r.Int("customMessageSpeed", &customSpeed);
  if (customSpeed)
    for (int i = 0; i < PrintMessageSetup::kSpeeds; ++i) r.IntF(&s->messageSpeed[i], "messageSpeed%d", i + 1);
  // Copied before the auto keys are read, so a speed without its own auto value runs at the normal
  // message speed.
  std::copy(s->messageSpeed, s->messageSpeed + PrintMessageSetup::kSpeeds, s->autoMessageSpeed);
  r.Int("customAutoMessageSpeed", &customAuto);
  if (customAuto)
    for (int i = 0; i < PrintMessageSetup::kSpeeds; ++i) r.IntF(&s->autoMessageSpeed[i], "autoMessageSpeed%d", i + 1);
  // Speeds are characters per second: below 0 nothing would ever show.
  for (int i = 0; i < PrintMessageSetup::kSpeeds; ++i) {
    // Both tables are held, since the auto speeds may have been read from keys of their own after
    // the copy.
    s->messageSpeed[i] = std::max(s->messageSpeed[i], 0);
    s->autoMessageSpeed[i] = std::max(s->autoMessageSpeed[i], 0);
  }
  int voiceWait = 500, noVoiceWait = 2000;
  r.Int("voiceLastWait", &voiceWait);
  r.Int("noVoiceLastWait", &noVoiceWait);
  // The plain key is the fallback for the five numbered ones: voiceLastWait 800 with
  // voiceLastWait3 1200 gives 800, 800, 1200, 800, 800.
  ReadTable(r, "voiceLastWait%d", voiceWait, s->voiceLastWait);
  ReadTable(r, "noVoiceLastWait%d", noVoiceWait, s->noVoiceLastWait);
  r.Int("useAutoModeWait", &s->useAutoModeWait);
  for (int i = 0; i < PrintMessageSetup::kSpeeds; ++i) {
    // The auto waits fall back one step further, to the normal wait of the same speed, so this
    // loop must follow both ReadTable calls.
    s->voiceLastWaitAuto[i] = s->voiceLastWait[i];
    r.IntF(&s->voiceLastWaitAuto[i], "voiceLastWaitAuto%d", i + 1);
    s->noVoiceLastWaitAuto[i] = s->noVoiceLastWait[i];
    r.IntF(&s->noVoiceLastWaitAuto[i], "noVoiceLastWaitAuto%d", i + 1);
  }
  // Starts from the plain voiceLastWait value, not from an entry of the per-speed table.
  s->autoMessageVoiceLastWait = voiceWait;
  r.Int("autoMessageVoiceLastWait", &s->autoMessageVoiceLastWait);
  r.Int("autoMessageLastWait", &s->autoMessageLastWait);
  r.Int("autoMessageWaitVoiceFlag", &s->autoMessageWaitVoiceFlag);
  r.Int("noVoiceIsDefaultWait", &s->noVoiceIsDefaultWait);
  r.Int("backlogSound", &s->backlogSound);
  r.Int("cutinWindowBufferNumber", &s->cutinWindowBufferNumber);
  // The same range that CCutinWindow allows for its slots.
  s->cutinWindowBufferNumber = std::clamp(s->cutinWindowBufferNumber, 1, 64);
  r.Text("filenameCutin", &s->cutinFileName);
  r.Int("cutinNamePrintFlag", &s->cutinNamePrintFlag);

  r.Int("autoAnimePrintFlag", &s->autoAnimePrintFlag);
  r.Int("skipAnimePrintFlag", &s->skipAnimePrintFlag);
  r.Int("LPrintBGMode", &s->lPrintBGMode);
  // Bits 0 and 1 are tested separately, so mode 3 reads both the background picture and the
  // filters.
  if (s->lPrintBGMode & 1) {
    r.Text("lprintBGFileName", &s->lPrintBGFileName);
    r.Int("LPrintBGPrintX", &s->lPrintBGX);
    r.Int("LPrintBGPrintY", &s->lPrintBGY);
  }
  if (s->lPrintBGMode & 2) {
    ScreenFilterSet& f = s->pageFilters;
    r.Int("lprintBGDeltaR", &f.delta[0]);
    // Each channel takes the one before it as its default, so the order R, G, B matters: R 20
    // alone gives 20, 20, 20, while R 20 with G 5 gives 20, 5, 5. The multi values work the same
    // way.
    f.delta[1] = f.delta[0];
    r.Int("lprintBGDeltaG", &f.delta[1]);
    f.delta[2] = f.delta[1];
    r.Int("lprintBGDeltaB", &f.delta[2]);
    r.Int("lprintBGMultiR", &f.multi[0]);
    f.multi[1] = f.multi[0];
    r.Int("lprintBGMultiG", &f.multi[1]);
    f.multi[2] = f.multi[1];
    r.Int("lprintBGMultiB", &f.multi[2]);
    r.Int("lprintBGScreenEffectNega", &f.nega);
    r.Int("lprintBGScreenEffectGrey", &f.grey);
    ScreenFilterSet::Rect common{0, 0, ScreenWidth, ScreenHeight};
    r.Int("lprintBGClipX", &common.x);
    r.Int("lprintBGClipY", &common.y);
    r.Int("lprintBGClipSizeX", &common.width);
    r.Int("lprintBGClipSizeY", &common.height);
    // The common clip, the whole screen by default, must be set before the rect calls below, which
    // replace single sides of single filters.
    f.SetAllRects(common);
    auto rect = [&](const char* name, ScreenFilterSet::Rect* out) {
      char key[80];
      const char* parts[4] = {"X", "Y", "SizeX", "SizeY"};
      int* fields[4] = {&out->x, &out->y, &out->width, &out->height};
      for (int i = 0; i < 4; ++i) {
        // Builds keys such as lprintBGGreyClipX and lprintBGGreyClipSizeX; parts and fields must
        // stay in the same order.
        std::snprintf(key, sizeof(key), "lprintBG%sClip%s", name, parts[i]);
        r.Int(key, fields[i]);
      }
    };
    rect("Grey", &f.greyRect);
    rect("Nega", &f.negaRect);
    rect("AddSub", &f.deltaRect);
    rect("Multi", &f.multiRect);
  }
  // Has to come last: the font types, the name picture offsets and the background place have had
  // no such limit until here.
  HoldPlaces(s);
}
