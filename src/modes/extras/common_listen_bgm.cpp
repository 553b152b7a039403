/*
 * Runs a music list screen as a fixed per-frame cycle over one shared model, room_, which holds
 * the selection, the playing track and the play state. The constructor reads the settings first,
 * because the widgets, the track list and the room are built from them. Init loads the pictures,
 * works out which tracks are available and enters the room with a start volume. Each frame Calcu
 * turns input into calls on room_, and AfterChange then passes the result on to script variables,
 * button looks, the redraw flag and the background script. Print draws from that state, and Leave
 * undoes what Init set up for sound.
 */
#include "modes/extras/common_listen_bgm.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/all_geo.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/input/mouse_status.h"
#include "base/lists/name_list.h"
#include "base/sound/music_control.h"
#include "base/sound/music_stream.h"
#include "base/tables/spectrum.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "modes/extras/common_listen_bgm_player.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_slider.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/part_math.h"
#include "parts/window/sys_picture.h"
#include "saves/common_system_file.h"

namespace {

constexpr int kExtrasMenu = 15;
// An index for GetSystemParam and SetSystemParam, not a volume level.
constexpr int kMusicVolumeSetting = 100;
// The order must match the Button enum: the same index picks the name, the entry in buttons_ and
// the picture slots.
constexpr const char* kButtonNames[CCommonListenBGM::kButtons] = {"rew", "play", "ff", "pause", "stop"};

}  // namespace

CCommonListenBGM::CCommonListenBGM(CGameCallBack* game) : CPlayScreen(game, kMode, "ListenBGM") {
  ReadKeys();
  for (int i = 0; i < kButtons; ++i) {
    buttons_[i] = std::make_unique<CCommonCheckButton>(setupList_, backScriptFlag_ ? nullptr : commonPicture_,
                                                       kButtonNames[i], nullptr, nullptr, 1);
    // Picture slots advance by two per button, so button 2 in state 1 gets 3 + 4 + 1 = 8. With
    // more than two states per button, neighbouring buttons would share slots.
    for (int s = 0; s < CCommonMultiStateButton::kStateCount; ++s)
      if (buttons_[i]->buttons && buttons_[i]->buttons[s])
        buttons_[i]->buttons[s]->picture = GetSystemPicture(3 + 2 * i + s);
  }

  CNameList list(1000);
  list.LoadFile("qoz\\listenbgmlist.xtx", 0, 1);
  const bool single = game_->Setup().SingleByteText();
  // Only the first byte of the setting is used; 0 is passed on when there is no string.
  const char* replace = nullptr;
  GetValueString(&replace, "replaceChara");
  ListenBGMTrackLookups lookups;
  lookups.musicNumber = [this](const char* n) { return game_->SearchBgmNumber(n); };
  lookups.varNumber = [this](const char* n) { return game_->GetVarNumber(n); };
  // The game's lookup shows its "var not found" box for an unknown name.
  tracks_ = ReadListenBGMTracks(list, single, replace ? replace[0] : 0, lookups, nullptr);

  player_ = std::make_unique<CCommonListenBGMPlayer>([this] { return game_->GetMusicControl(); });
  // The room gets the address of tracks_ and a raw player pointer. In the class both are declared
  // before room_, so the room is destroyed before them; keep that order.
  room_ = std::make_unique<CListenBGMRoom>(&tracks_, player_.get(), roomSetup_);
  text_ = std::make_unique<CTextDrawer>(game_->GetFont());
  slider_ = std::make_unique<CCommonSlider>();
  int vx = 53, vy = 464, vw = 338, vh = 17, trans = 1;
  const char* bar = "ta_opt_bar";
  GetValueInt(&vx, "volumePrintX");
  GetValueInt(&vy, "volumePrintY");
  GetValueInt(&vw, "volumeSizeX");
  GetValueInt(&vh, "volumeSizeY");
  GetValueInt(&trans, "volumeSliderTransFlag");
  GetValueString(&bar, "fileNameVolume");
  slider_->x = vx;
  slider_->y = vy;
  slider_->width = vw;
  slider_->height = vh;
  // With 100 steps the slider's value is a percentage, which Init and Calcu rely on when they map
  // it to the range volumeMin_ to volumeMax_.
  slider_->steps = 100;
  slider_->barTransparent = trans;
  slider_->barPicture = game_->GetSystemPicture(bar, 0);
  slider_->backgroundPicture = backScriptFlag_ ? nullptr : commonPicture_;
  const char* digitFile = "ta_bgm_num1";
  GetValueString(&digitFile, "filenameNumber");
  // The digits get no picture when timeFlag_ is off; PrintTime returns before using them in that
  // case.
  digits_.Init(timeFlag_ ? game_->GetSystemPicture(digitFile, 0) : nullptr, digitW_, digitH_, 2, digitNext_, 0, 0);
  cursor_ = game_->GetSystemPicture(cursorFile_, 0);
  if (titleGraphics_) {
    titlePicture_ = NewEmptyPicture();
    LoadSysPicture(titlePicture_.get(), titleFile_);
  }

  // analysis_ and bars_ exist only when the spectrum is switched on, so every use tests for them.
  // The bar count comes from analysis_->Bars() instead of the raw setting, so that the drawing
  // side and the levels it is handed agree.
  if (spectrumOn_) {
    int n = 256, bars = 16, startHz = 200, endHz = 10000;
    GetValueInt(&n, "spectrumCalcuPoint");
    GetValueInt(&bars, "spectrumPrintNumber");
    GetValueInt(&startHz, "spectrumStartHz");
    GetValueInt(&endHz, "spectrumEndHz");
    analysis_ = std::make_unique<CListenBGMSpectrum>(n, bars, startHz, endHz);
    bars_ = std::make_unique<CSpectrum>(analysis_->Bars(), setupList_);
  }
  ReadCommonSetup();
  CreatePagePair();
  // A negative number means there is no such variable; WriteVars skips it.
  modeVar_ = game_->ListenBGMVar(0);
  numberVar_ = game_->ListenBGMVar(1);
}

CCommonListenBGM::~CCommonListenBGM() = default;

// Members that serve as fallbacks are set just before their key is read, so the order of these
// lines matters.
void CCommonListenBGM::ReadKeys() {
  GetValueString(&backgroundFile_, "fileNameBG");
  GetValueInt(&rows_, "musicPrintNumber");
  // At least one row is kept, and roomSetup_.rows below takes this corrected value, so the room
  // and the drawing agree on the height of the list.
  rows_ = std::max(rows_, 1);
  GetValueInt(&cursorX_, "cursorPrintX");
  GetValueInt(&cursorY_, "cursorPrintY");
  GetValueInt(&cursorW_, "cursorSizeX");
  GetValueInt(&cursorH_, "cursorSizeY");
  GetValueInt(&cursorNextX_, "cursorNextX");
  GetValueInt(&cursorNextY_, "cursorNextY");
  GetValueInt(&nameX_, "musicNamePrintX");
  GetValueInt(&nameY_, "musicNamePrintY");
  GetValueInt(&nameCenter_, "musicNameCenterFlag");
  GetValueInt(&nameMax_, "musicNameMax");
  GetValueInt(&fontSize_, "messageFontSize");
  GetValueRgb(color_, "messageColor");
  GetValueRgb(cannotColor_, "cannotColor");
  GetValueInt(&checkListen_, "checklisten");
  GetValueString(&cannotName_, "cannotMusicName");
  GetValueInt(&useCannotByList_, "useCannotByList");
  GetValueString(&cursorFile_, "filenameCursor");
  GetValueInt(&cursorUpper_, "cursorIsUpper");
  cursorCounter_.type = 5;
  cursorCounter_.speed = 1;
  cursorCounter_.pattern = 8;
  GetValueInt(&cursorAnime_, "cursorAnimeFlag");
  GetValueInt(&cursorCounter_.type, "cursorAnimeType");
  GetValueInt(&cursorCounter_.speed, "cursorAnimeSpeed");
  GetValueInt(&cursorCounter_.pattern, "cursorAnimePattern");
  GetValueInt(&titleGraphics_, "useMusicTitleGraphics");
  GetValueString(&titleFile_, "filenameMusicTitle");
  GetValueInt(&titleX_, "musicTitlePrintX");
  GetValueInt(&titleY_, "musicTitlePrintY");
  // A title cell starts out as large as a cursor row, so this has to come after cursorSizeX and
  // cursorSizeY have been read.
  titleW_ = cursorW_;
  titleH_ = cursorH_;
  GetValueInt(&titleW_, "musicTitleSizeX");
  GetValueInt(&titleH_, "musicTitleSizeY");
  GetValueInt(&titleCounter_.pattern, "musicTitleAnimePattern");
  GetValueInt(&titleCounter_.speed, "musicTitleAnimeSpeed");
  GetValueInt(&titleCounter_.type, "musicTitleAnimeType");
  GetValueInt(&timeFlag_, "trackAndTimePrintFlag");
  GetValueInt(&digitW_, "fontSizeX");
  GetValueInt(&digitH_, "fontSizeY");
  digitNext_ = digitW_;
  GetValueInt(&digitNext_, "fontNextX");
  // The value -9999 stands for "same as the digit width", just as the assignment above does.
  if (digitNext_ == -9999) digitNext_ = digitW_;
  GetValueInt(&trackX_, "trackPrintX");
  GetValueInt(&trackY_, "trackPrintY");
  GetValueInt(&minuteX_, "minutePrintX");
  GetValueInt(&minuteY_, "minutePrintY");
  GetValueInt(&secondX_, "secondPrintX");
  GetValueInt(&secondY_, "secondPrintY");
  GetValueInt(&roomSetup_.fadeIn, "musicFadeInTime");
  GetValueInt(&roomSetup_.fadeOut, "musicFadeOutTime");
  GetValueInt(&roomSetup_.loop, "bgmLoopFlag");
  GetValueInt(&volumeMin_, "volumeMin");
  GetValueInt(&volumeMax_, "volumeMax");
  GetValueInt(&playRestart_, "playRestartScriptFlag");
  GetValueInt(&stopRestart_, "stopRestartScriptFlag");
  GetValueInt(&pauseRestart_, "pauseRestartScriptFlag");
  GetValueInt(&spectrumOn_, "spectrumPrintFlag");
  roomSetup_.rows = rows_;
  roomSetup_.checkListen = checkListen_;
}

// Switches the tap on both streams, since either may be the one PrintSpectrum reads as the current
// stream. Init turns the taps on and Leave turns them off, both only with the spectrum enabled.
void CCommonListenBGM::SetTaps(int on) {
  CMusicControl* c = game_->GetMusicControl();
  if (!c) return;
  for (int i = 0; i < 2; ++i)
    if (CMusicStream* s = c->Stream(i)) s->tapSwitch = on;
}

// Runs at each entry to the screen and returns -1, the value Calcu also gives while the mode
// stays. The sound state it sets up here is taken back by Leave.
int CCommonListenBGM::Init() {
  if (spectrumOn_) {
    SetTaps(1);
    if (bars_) bars_->Clear();
    if (analysis_) analysis_->ClearLevels();
  }
  if (!backScriptFlag_ && commonPicture_) LoadSysPicture(commonPicture_, backgroundFile_);
  for (auto& b : buttons_) {
    for (int s = 0; s < CCommonMultiStateButton::kStateCount; ++s)
      if (b->buttons && b->buttons[s]) LoadSysPicture(b->buttons[s]->picture, b->buttons[s]->fileName);
    b->Init();
  }
  ResetBackButton();
  LoadPagePictures();
  titleCounter_.Init();
  // The page pair counts tracks, not screenfuls: Calcu hands its number to Select and AfterChange
  // sets it to the selected track. An empty list still counts as one.
  SetPagePair(std::max(static_cast<int>(tracks_.size()), 1));
  // Availability is worked out again at each entry, because flags and variables may have changed
  // since the last one. Without a system file no music flag counts as set.
  CCommonSystemFile* sys = game_->SystemFile();
  UpdateListenBGMAvailability(
      tracks_, checkListen_ == 1, [sys](int n) { return sys ? sys->CheckMusicFlag(n) : 0; },
      [this](int v) { return game_->GetVar(v); });
  savedVolume_ = game_->GetSystemParam(kMusicVolumeSetting);
  // Turns the saved volume into a slider percentage. With the range 80 to 100, a saved 90 gives
  // (90 - 80) * 100 / 20 = 50, and a saved 50 is first raised to 80 and gives 0. The span is at
  // least 1 to avoid dividing by zero, and the min and max calls keep the clamp bounds in order
  // even if the settings are reversed.
  const int span = std::max(volumeMax_ - volumeMin_, 1);
  const long long clamped = std::clamp(savedVolume_, std::min(volumeMin_, volumeMax_), std::max(volumeMin_, volumeMax_));
  const int value = static_cast<int>(std::clamp<long long>((clamped - volumeMin_) * 100 / span, 0, 100));
  slider_->value = value;
  // The volume is computed back from the percentage with the formula Calcu uses, so the music
  // starts at exactly what the slider shows: 50 in the range 80 to 100 gives 80 + 20 * 50 / 100 =
  // 90.
  const int volume = std::clamp(volumeMin_ + (volumeMax_ - volumeMin_) * value / 100, 0, 100);
  previousVolume_ = volume;
  room_->Enter(volume);
  cursorCounter_.Init();
  // Publishes the starting state, so scripts and buttons are right before the first frame.
  AfterChange();
  return -1;
}

void CCommonListenBGM::WriteVars() {
  if (modeVar_ >= 0) game_->SetVar(modeVar_, room_->ModeVar());
  if (numberVar_ >= 0) game_->SetVar(numberVar_, room_->NumberVar());
}

// The buttons' looks follow the state alone.
void CCommonListenBGM::SyncButtons() {
  const int st = room_->State();
  // Rewind and fast-forward are left out because they stand for single steps, not for a state the
  // room can be in.
  buttons_[kPlay]->SetState(st == CListenBGMRoom::kPlaying ? 1 : 0);
  buttons_[kPause]->SetState(st == CListenBGMRoom::kPaused ? 1 : 0);
  buttons_[kStop]->SetState(st == CListenBGMRoom::kStopped ? 1 : 0);
}

// Must follow every change made through room_. It consumes the room's one-shot marks, so a redraw
// request or restart reason takes effect once. The variables are written first, so a background
// script restarted below finds the new values.
void CCommonListenBGM::AfterChange() {
  WriteVars();
  SyncButtons();
  // The request is only ever added here, never cleared; Print clears it after drawing the rows. A
  // later call without a request therefore cannot cancel an earlier one.
  if (room_->fullRedraw) fullRedraw_ = true;
  room_->fullRedraw = false;
  // Reason 1 goes with the play setting, 2 with stop and 3 with pause. The mark is cleared even
  // when the setting for it is off, so it cannot fire later.
  const int reason = room_->restartReason;
  room_->restartReason = 0;
  if (backScriptFlag_ && ((reason == 1 && playRestart_ == 1) || (reason == 2 && stopRestart_ == 1) ||
                          (reason == 3 && pauseRestart_ == 1)))
    game_->RestartBackScript();
  if (upDown_) SetPagePairPage(room_->Selected());
}

int CCommonListenBGM::Leave() {
  // Puts back the value Init read, so the volume chosen in this room does not outlast it in the
  // game's settings.
  game_->SetSystemParam(kMusicVolumeSetting, savedVolume_);
  player_->StopMusic();
  if (spectrumOn_) SetTaps(0);
  game_->StopBGM(-1);
  game_->SetBackScriptFlag(0);
  return ChangeMode(kExtrasMenu);
}

// Returns the row's place on the screen, not a track number, or -1 outside the list. With the
// default layout, y = 230 lies 31 below the first row's top, past its 26, and 5 below the
// second's, so row 1 is hit. A row step of zero or less in y makes no row clickable.
int CCommonListenBGM::HitRow(int x, int y) const {
  for (int i = 0; i < rows_; ++i) {
    const long long dx = static_cast<long long>(x) - cursorX_ - static_cast<long long>(i) * cursorNextX_;
    const long long dy = static_cast<long long>(y) - cursorY_ - static_cast<long long>(i) * cursorNextY_;
    // The hit area's height is the row step, not the row size.
    if (dx >= 0 && dx < cursorW_ && dy >= 0 && dy < cursorNextY_) return i;
  }
  return -1;
}

int CCommonListenBGM::Calcu() {
  if (room_->State() == CListenBGMRoom::kPlaying) {
    room_->Poll();
    // The poll may have ended or changed the playback, so the state is read afresh below instead
    // of being kept from before.
    AfterChange();
    // The cursor moves only while a track plays.
    if (room_->State() == CListenBGMRoom::kPlaying && cursorAnime_) cursorCounter_.Step(1);
  }
  previousVolume_ = room_->Volume();
  // Zero means back, a positive number is the chosen track plus one, and a negative one means
  // nothing was pressed. Both handled cases return at once, so the same click cannot also reach a
  // button or a row.
  const int k = StepBackAndPages();
  if (k == 0) return Leave();
  if (k > 0) {
    room_->Select(k - 1);
    AfterChange();
    return -1;
  }
  const int st = room_->State();
  // Polls one button and resets it once it is pressed; AfterChange then gives play, pause and stop
  // the look that fits the room. The chain below stops at the first press, so at most one action
  // happens per frame, and a button whose condition fails is not polled at all, such as stop while
  // already stopped.
  auto decided = [this](int b) {
    CCommonMultiStateButton* btn = buttons_[b].get();
    const int r = DecodeButtonResult(btn->Calcu(input_));
    if (r < 0) return false;
    btn->Init();
    return true;
  };
  if (st != CListenBGMRoom::kStopped && decided(kStop)) {
    room_->SetStopped();
  } else if (decided(kRew)) {
    room_->SelectPrevious();
  } else if (decided(kFf)) {
    room_->SelectNext();
  } else if ((st != CListenBGMRoom::kPlaying || room_->Selected() != room_->Playing()) && decided(kPlay)) {
    // When paused, play goes on with the paused track through TogglePause, whichever row is
    // selected.
    if (st == CListenBGMRoom::kPaused) {
      room_->TogglePause();
    } else {
      room_->PlaySelected();
    }
  } else if (st != CListenBGMRoom::kStopped && decided(kPause)) {
    room_->TogglePause();
  } else if (mouse_ && mouse_->trig[kMouseLeft]) {
    // A click outside the rows reaches the room too, as row -1.
    room_->ClickRow(HitRow(mouse_->x, mouse_->y));
  }
  AfterChange();
  // A negative result means the slider has nothing to report. Otherwise the percentage is mapped
  // as in Init, and the player is called only if the volume differs from the one the room gave
  // this frame.
  const int v = slider_->Calcu(mouse_);
  if (v >= 0) {
    const int volume = std::clamp(volumeMin_ + (volumeMax_ - volumeMin_) * v / 100, 0, 100);
    if (volume != previousVolume_) player_->SetVolume(volume);
  }
  return -1;
}

// Draws one track if it is in view. Tracks scrolled out or past the end of the list are ignored,
// so Print can pass numbers without checking them.
void CCommonListenBGM::PrintRow(int track) {
  const int d = track - room_->ScrollTop();
  if (d < 0 || d >= rows_ || track < 0 || track >= static_cast<int>(tracks_.size())) return;
  const int x = cursorX_ + d * cursorNextX_, y = cursorY_ + d * cursorNextY_;
  // The background is copied back first, otherwise the old title and cursor would show through the
  // new ones.
  if (!backScriptFlag_ && commonPicture_) commonPicture_->Blt(x, y, x, y, cursorW_, cursorH_, 0);
  AddDirtyRect(x, y, cursorW_, cursorH_);
  const bool selected = track == room_->Selected();
  if (selected && !cursorUpper_) PrintCursor(x, y);
  const ListenBGMTrack& t = tracks_[static_cast<size_t>(track)];
  const bool locked = checkListen_ == 1 && !t.available;
  const char* title = t.title.c_str();
  // Lengths here count characters, not bytes: in double-byte text the six bytes of the default
  // cannotName_ count as 3. The centring below depends on this.
  int length = t.titleLength;
  if (locked) {
    title = useCannotByList_ ? t.lockedTitle.c_str() : cannotName_;
    length = useCannotByList_ ? t.lockedLength : static_cast<int>(std::char_traits<char>::length(cannotName_)) /
                                                     (game_->Setup().SingleByteText() ? 1 : 2);
  }
  const int* c = locked ? cannotColor_ : color_;
  int64_t titleX = int64_t{x} + nameX_;
  if (nameCenter_) {
    // Half of the unused width becomes the left margin. With nameMax_ 12, length 3 and size 22 in
    // double-byte text, that is 9 * 23 / 2 = 103 pixels. A title longer than nameMax_ starts
    // further left instead.
    const int64_t charWidth = game_->Setup().SingleByteText() ? fontSize_ / 2 + 1 : int64_t{fontSize_} + 1;
    titleX += (int64_t{nameMax_} - length) * charWidth / 2;
  }
  const int tx = PartInt(titleX);
  if (titleGraphics_) {
    // The picture is placed relative to where the text would start, so with centring on, the
    // length of the text title shifts it too.
    PrintTitlePicture(track, locked, PartInt(titleX + titleX_), PartInt(int64_t{y} + nameY_ + titleY_));
  } else if (CMyFont* font = game_->GetFont()) {
    font->SetFontSize(fontSize_);
    text_->PrintColor(tx, PartInt(int64_t{y} + nameY_), title, fontSize_, c[0], c[1], c[2], 1, -1, -1);
  }
  if (selected && cursorUpper_) PrintCursor(x, y);
}

// The track's cell of the title picture, row 0 for a locked track; while
// the anime moves between two frames both cells are blended.
void CCommonListenBGM::PrintTitlePicture(int track, bool locked, int x, int y) {
  CPicture* p = titlePicture_.get();
  // Without a usable picture the row stays without a title; there is no fall back to text.
  if (!p || !p->PixelsUsable()) return;
  // Row 0 belongs to locked tracks, so track 2 with cells 27 high starts at 3 * 27 = 81.
  const long long row = locked ? 0 : static_cast<long long>(track + 1) * titleH_;
  const long long column = static_cast<long long>(titleCounter_.shown) * titleW_;
  const long long nextColumn = static_cast<long long>(titleCounter_.next) * titleW_;
  // Cells outside the picture draw nothing (and keep the offsets in range).
  if (row >= p->height || column >= p->width || nextColumn >= p->width) return;
  const int sy = static_cast<int>(row), sx = static_cast<int>(column), nx = static_cast<int>(nextColumn);
  const int percent = titleCounter_.percent;
  if (titleCounter_.next != titleCounter_.shown && percent < 100) {
    p->ChangeTransLucentBlt(x, y, sx, sy, titleW_, titleH_, percent, 100 - percent, p, nx, sy);
  } else {
    p->Blt(x, y, sx, sy, titleW_, titleH_, 1);
  }
}

// Cells of the cursor picture lie one under the other; between two cells
// the shown one is blended over the next.
void CCommonListenBGM::PrintCursor(int x, int y) {
  if (!cursor_) return;
  // With the animation off, the first cell is drawn solid.
  const int shown = cursorAnime_ ? cursorCounter_.shown : 0;
  const int next = cursorAnime_ ? cursorCounter_.next : 0;
  const int percent = cursorAnime_ ? cursorCounter_.percent : 100;
  const long long sy = static_cast<long long>(shown) * cursorH_, ny = static_cast<long long>(next) * cursorH_;
  // Very large offsets draw nothing, which also keeps the casts to int below in range.
  if (sy > 1 << 20 || ny > 1 << 20) return;
  if (percent >= 100) {
    cursor_->Blt(x, y, 0, static_cast<int>(sy), cursorW_, cursorH_, 1);
  } else if (percent <= 0) {
    cursor_->Blt(x, y, 0, static_cast<int>(ny), cursorW_, cursorH_, 1);
  } else {
    // The next cell goes down first and the shown one over it: at 75 percent they are drawn with
    // 25 and 75.
    cursor_->TransLucentBlt(x, y, 0, static_cast<int>(ny), cursorW_, cursorH_, 100 - percent);
    cursor_->TransLucentBlt(x, y, 0, static_cast<int>(sy), cursorW_, cursorH_, percent);
  }
}

void CCommonListenBGM::PrintTime() {
  const int st = room_->State();
  if (!timeFlag_) return;
  // Paused, the numbers stand still; only a frame drawn whole (which put
  // the background over them) draws them again, with the same values.
  if (st == CListenBGMRoom::kPaused && !IsFullUpdate()) return;
  // While stopped the numbers describe the selected track; otherwise they belong to the playing
  // one, even if the selection has moved on.
  const int shown = st == CListenBGMRoom::kStopped ? room_->Selected() : room_->Playing();
  if (shown < 0 || shown >= static_cast<int>(tracks_.size())) return;
  // This is the whole length of the track, not the position reached, so the time does not count as
  // the music plays.
  const int t = tracks_[static_cast<size_t>(shown)].lengthMs;
  // Room for two digits: one step plus one digit width.
  const int w = digitW_ + digitNext_;
  auto restore = [&](int x, int y) {
    if (!backScriptFlag_ && commonPicture_) commonPicture_->Blt(x, y, x, y, w, digitH_, 0);
    AddDirtyRect(x, y, w, digitH_);
  };
  restore(minuteX_, minuteY_);
  restore(secondX_, secondY_);
  // A length of 215000 ms prints as 3 minutes and 215 % 60 = 35 seconds.
  digits_.Print(minuteX_, minuteY_, t / 60000, 2);
  digits_.Print(secondX_, secondY_, (t / 1000) % 60, 2);
  restore(trackX_, trackY_);
  digits_.Print(trackX_, trackY_, shown + 1, 2);
}

void CCommonListenBGM::PrintSpectrum() {
  if (!analysis_ || !bars_) return;
  const int st = room_->State();
  // Playing analyses fresh samples and stopped clears the levels. Paused takes neither branch, so
  // the last levels stay on the screen.
  if (st == CListenBGMRoom::kPlaying) {
    CMusicControl* c = game_->GetMusicControl();
    CMusicStream* s = c ? c->Current() : nullptr;
    if (s) {
      s->GetSamples(analysis_->Samples(), analysis_->BlockSize(), 0);
    } else {
      // Without a stream the block is filled with silence, so old samples are not analysed again.
      std::fill(analysis_->Samples(), analysis_->Samples() + analysis_->BlockSize(), 0.0f);
    }
    analysis_->Analyse();
  } else if (st == CListenBGMRoom::kStopped) {
    analysis_->ClearLevels();
  }
  // The bars only draw over what is there: the area comes back from the
  // background first, so falling levels and peaks show.
  const int left = bars_->printX;
  // One step for each bar after the first, plus the width of a bar. With no bars this could go
  // below zero, hence the limit.
  const int width = std::max(0, (bars_->bandCount - 1) * bars_->nextX + bars_->sizeX);
  // printY is the lower edge: the bars and the peak marks above them reach upwards from it.
  const int top = bars_->printY - bars_->sizeY - bars_->peakSizeY;
  const int height = bars_->sizeY + bars_->peakSizeY;
  if (!backScriptFlag_) {
    // Without a background picture the area is cleared to black instead.
    if (commonPicture_ && commonPicture_->PixelsUsable()) {
      commonPicture_->Blt(left, top, left, top, width, height, 0);
    } else {
      TransBoxFill(left, top, width, height, 0, 0, 0, 100);
    }
  }
  AddDirtyRect(left, top, width, height);
  bars_->Print(analysis_->Levels().data());
}

int CCommonListenBGM::Print() {
  PrintBackground();
  for (auto& b : buttons_)
    if (b->CurrentShown())
      if (CCommonButton* cur = b->Current()) cur->Print();
  // Between full redraws only the selected row is drawn again, which keeps its cursor moving. Any
  // change that affects other rows has to set fullRedraw_, or they keep their old look.
  if (fullRedraw_ || IsFullUpdate()) {
    for (int a = room_->ScrollTop(); a < room_->ScrollTop() + rows_; ++a) PrintRow(a);
  } else {
    PrintRow(room_->Selected());
  }
  fullRedraw_ = false;
  PrintTime();
  if (spectrumOn_) PrintSpectrum();
  PrintPagePair();
  slider_->Print(0);
  // Stepped on every print, so the titles stay animated whatever the play state, unlike the
  // cursor.
  titleCounter_.Step(1);
  return 0;
}
