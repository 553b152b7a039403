/*
 * Fills the choice screen's record from its settings list in one pass. A missing key leaves its
 * target alone, so fallbacks are made by storing a value first and reading over it: the time-limit
 * window starts as a copy of the plain window, the second digit group as a copy of the first, the
 * special cursor as a copy of the normal one. The order of the reads is therefore part of the
 * result. Counts and font sizes are clamped close to their reads, places and sizes together at the
 * very end.
 */
#include "modes/story/select_message_setup.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/common_general.h"
#include "modes/story/story_setup_reader.h"
#include "core/game_call_back.h"
#include "host/host_text.h"

namespace {

constexpr int kMaxFontSize = 72;
constexpr int kMaxSpecial = 64;

using Reader = StorySetupReader;

void ReadWindow(const Reader& r, const char* prefix, SelectWindowSetup* w) {
  char key[96];
  // Each call rewrites the one buffer and returns it, so a key is good only until the next k();
  // the reads below use theirs at once.
  auto k = [&](const char* suffix) {
    std::snprintf(key, sizeof(key), "%s%s", prefix, suffix);
    return key;
  };
  r.Int(k("PrintFlag"), &w->flag);
  r.Text(k("FileName"), &w->fileName);
  r.Int(k("PrintX"), &w->x);
  r.Int(k("PrintY"), &w->y);
  r.Int(k("SizeX"), &w->width);
  r.Int(k("SizeY"), &w->height);
}

// The cursor keys under a prefix ("" or "special"), each defaulting to base.
void ReadCursor(const Reader& r, bool special, SelectCursorSetup* c) {
  if (!special) {
    r.Int("animePatternNumber", &c->patterns);
    r.Int("animeFrame", &c->frame);
    r.Int("animeReverse", &c->reverse);
    r.Int("animePrintType", &c->printType);
    r.Int("cursorIsOnMessage", &c->onMessage);
    r.Text("cursorFileName", &c->fileName);
    r.Int("cursorSizeX", &c->sizeX);
    r.Int("cursorSizeY", &c->sizeY);
    r.Int("cursorDeltaX", &c->deltaX);
    r.Int("cursorDeltaY", &c->deltaY);
  } else {
    r.Int("specialAnimePatternNumber", &c->patterns);
    r.Int("specialAnimeFrame", &c->frame);
    r.Int("specialAnimeReverse", &c->reverse);
    r.Int("specialAnimePrintType", &c->printType);
    r.Int("specialCursorIsOnMessage", &c->onMessage);
    r.Text("filenameSpecialCursor", &c->fileName);
    r.Int("specialCursorSizeX", &c->sizeX);
    r.Int("specialCursorSizeY", &c->sizeY);
    r.Int("specialCursorDeltaX", &c->deltaX);
    r.Int("specialCursorDeltaY", &c->deltaY);
  }
  c->patterns = std::max(c->patterns, 1);
  c->frame = std::max(c->frame, 1);
}

void ReadDigits(const Reader& r, const char* suffix, SelectTimerDigits* d) {
  char key[96];
  auto k = [&](const char* base) {
    std::snprintf(key, sizeof(key), "%s%s", base, suffix);
    return key;
  };
  r.Int(k("timerTimeFontSizeX"), &d->sizeX);
  r.Int(k("timerTimeFontSizeY"), &d->sizeY);
  r.Text(k("fileNameTimerTime"), &d->fileName);
  r.Int(k("timerTimeKeta"), &d->digits);
  // The step follows the digit width just read unless the list gives its own: timerTimeFontSizeX
  // 20 without timerTimeFontNextX makes nextX 20. In the second group this also replaces the step
  // copied from the first.
  d->nextX = d->sizeX;
  r.Int(k("timerTimeFontNextX"), &d->nextX);
  r.Int(k("timerTimeLeftFlag"), &d->leftFlag);
  r.Int(k("timerTimeUpzeroFlag"), &d->zeroFill);
  r.Int(k("timerTimePrintX"), &d->x);
  r.Int(k("timerTimePrintY"), &d->y);
  d->digits = std::clamp(d->digits, 1, 10);
}

// Places and sizes hold any int in the list: held far off any screen, so
// that the row and timer sums stay defined.
constexpr int kPlace = 1 << 28;

// The bound is 2^28, about 268 million, so a sum of up to seven held values still fits an int.
void Hold(int* v) { *v = std::clamp(*v, -kPlace, kPlace); }

// Has to run after the last read and the last derived default, since a place stored later would go
// in unheld.
void HoldPlaces(SelectMessageSetup* s) {
  for (SelectWindowSetup* w : {&s->window, &s->timeLimitWindow})
    for (int* v : {&w->x, &w->y, &w->width, &w->height}) Hold(v);
  for (SelectCursorSetup* c : {&s->cursor, &s->specialCursor})
    for (int* v : {&c->sizeX, &c->sizeY, &c->deltaX, &c->deltaY}) Hold(v);
  for (SelectTimerDigits* d : {&s->seconds, &s->rest})
    for (int* v : {&d->sizeX, &d->sizeY, &d->nextX, &d->x, &d->y}) Hold(v);
  for (int* v : {&s->messageX, &s->messageY, &s->nextX, &s->nextY, &s->timerSizeX, &s->timerSizeY, &s->timerX,
                 &s->timerY, &s->specialWindowSizeX, &s->specialWindowSizeY, &s->centerAreaSizeX, &s->specialMessageX,
                 &s->specialMessageY})
    Hold(v);
  for (auto& row : s->specialPlaces)
    for (auto& place : row) {
      Hold(&place.first);
      Hold(&place.second);
    }
}

}  // namespace

void ReadSelectMessageSetup(const CCommonGeneral& mode, CGameCallBack* game, SelectMessageSetup* s) {
  const Reader r(mode);
  r.Int("useScrollFlag", &s->useScrollFlag);
  r.Int("optionOk", &s->optionOk);
  r.Int("backLogOk", &s->backLogOk);
  // A non-zero optionOk overrides a backLogOk of 0 from the list, so this must follow both reads.
  if (s->optionOk) s->backLogOk = 1;
  ReadWindow(r, "window", &s->window);
  s->timeLimitWindow = s->window;
  ReadWindow(r, "timeLimitWindow", &s->timeLimitWindow);
  r.Int("firstAppearType", &s->firstAppearType);
  r.Int("firstAppearTime", &s->firstAppearTime);
  s->firstAppearTime = std::max(s->firstAppearTime, 1);
  r.Int("clickingTime", &s->clickingTime);
  ReadCursor(r, false, &s->cursor);
  r.Int("backPrintMode", &s->backPrintMode);
  r.Rgb("backColorR", "backColorG", "backColorB", s->backColor);
  r.Text("backFileName", &s->backFileName);
  r.Int("messagePrintX", &s->messageX);
  r.Int("messagePrintY", &s->messageY);
  r.Int("messageNextX", &s->nextX);
  r.Int("messageNextY", &s->nextY);
  r.Int("fontSize", &s->fontSize);
  s->fontSize = std::clamp(s->fontSize, 1, kMaxFontSize);
  r.Int("messagePrintGyo", &s->rows);
  s->rows = std::clamp(s->rows, 1, 64);
  s->backlogMessage = SjisLiteral("#足選択肢");
  r.Text("backlogMessage", &s->backlogMessage);
  r.Rgb("backlogMessageColorR", "backlogMessageColorG", "backlogMessageColorB", s->backlogMessageColor);
  r.Rgb("backlogSelectColorR", "backlogSelectColorG", "backlogSelectColorB", s->backlogSelectColor);
  r.Int("windowOffSound", &s->windowOffSound);
  r.Int("windowOnSound", &s->windowOnSound);
  r.Int("selectSound", &s->selectSound);
  r.Int("backlogSound", &s->backlogSound);
  r.Int("timeLimitOptionOk", &s->timeLimitOptionOk);
  r.Int("timerPrintType", &s->timerPrintType);
  r.Rgb("timerColorR1", "timerColorG1", "timerColorB1", s->timerColor1);
  r.Rgb("timerColorR2", "timerColorG2", "timerColorB2", s->timerColor2);
  // -1 tells an absent key from a given one: timerPicSizeX 120 alone sets the width to 120, keeps
  // the height at 32 and sets timerSizeGiven. A negative value in the list counts as absent.
  int w = -1, h = -1;
  r.Int("timerPicSizeX", &w);
  r.Int("timerPicSizeY", &h);
  s->timerSizeGiven = w >= 0 || h >= 0;
  if (w >= 0) s->timerSizeX = w;
  if (h >= 0) s->timerSizeY = h;
  r.Text("fileNameTimer", &s->timerFileName);
  r.Int("timerPicNumber", &s->timerCells);
  s->timerCells = std::clamp(s->timerCells, 1, 1000);
  r.Int("timerPrintX", &s->timerX);
  r.Int("timerPrintY", &s->timerY);
  r.Int("timerBarHoukou", &s->timerSide);
  r.Int("timerTimePrintFlag", &s->timerTimePrintFlag);
  ReadDigits(r, "", &s->seconds);
  s->rest = s->seconds;
  // The second group's digit count comes from the print flag: 5 gives 3 digits, 0 to 3 give 1. The
  // read below can still replace it through timerTimeKeta2.
  s->rest.digits = std::clamp(s->timerTimePrintFlag - 2, 1, 10);
  // Puts the second group right behind the first: x 100 with 3 digits of step 16 gives 148. The
  // sum is made in 64 bits because x and the step are not held yet.
  s->rest.x = static_cast<int>(
      std::clamp<int64_t>(s->seconds.x + int64_t{s->seconds.digits} * s->seconds.nextX, -kPlace, kPlace));
  ReadDigits(r, "2", &s->rest);

  r.Int("useSpecialNumber", &s->specialCount);
  s->specialCount = std::clamp(s->specialCount, 0, kMaxSpecial);
  r.Text("filenameSpecialWindow", &s->specialWindowFileName);
  r.Int("specialWindowSizeX", &s->specialWindowSizeX);
  r.Int("specialWindowSizeY", &s->specialWindowSizeY);
  r.Int("centeringFlag", &s->centeringFlag);
  s->centerAreaSizeX = s->specialWindowSizeX;
  r.Int("centerAreaSizeX", &s->centerAreaSizeX);
  s->specialPlaces.assign(static_cast<size_t>(s->specialCount), {});
  // Row i holds i places, so a count of 3 gives rows of 1, 2 and 3 entries. The default stacks the
  // windows downwards from 0: with a height of 60, choice 3 starts at y 120.
  for (int i = 1; i <= s->specialCount; ++i) {
    auto& row = s->specialPlaces[static_cast<size_t>(i - 1)];
    for (int j = 1; j <= i; ++j) {
      int x = 0;
      int y = static_cast<int>(std::clamp<int64_t>(int64_t{j - 1} * s->specialWindowSizeY, -kPlace, kPlace));
      r.IntF(&x, "specialWindow%dprintX%d", i, j);
      r.IntF(&y, "specialWindow%dprintY%d", i, j);
      row.push_back({x, y});
    }
  }
  s->specialWindowVar.assign(static_cast<size_t>(s->specialCount), -1);
  for (int j = 1; j <= s->specialCount; ++j) {
    char key[64];
    std::snprintf(key, sizeof(key), "specialWindowVarName%d", j);
    std::string name;
    // The entry stays -1 when the key is absent or no game was passed to look the name up.
    if (r.Text(key, &name) && game) s->specialWindowVar[static_cast<size_t>(j - 1)] = game->GetVarNumber(name.c_str());
  }
  s->specialCursor = s->cursor;
  ReadCursor(r, true, &s->specialCursor);
  r.Int("specialmessagePrintX", &s->specialMessageX);
  r.Int("specialmessagePrintY", &s->specialMessageY);
  s->specialFontSize = s->fontSize;
  r.Int("specialFontSize", &s->specialFontSize);
  s->specialFontSize = std::clamp(s->specialFontSize, 1, kMaxFontSize);
  HoldPlaces(s);
}
