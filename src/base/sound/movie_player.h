// The movie player of the main window: builds a player for a movie file,
// runs it into the window with its sound, reports its end, stops it, and
// tests whether a file can be played at all (the start-up codec check).
//
// Of the two ways to show a movie, the preferred one draws the video
// ourselves into a rectangle of the window (source rectangle of the video,
// destination in the window, cut to the window when it is too small) and
// plays its sound through the mixer; the fallback shows the whole video in
// a centred box of the fitted size. A file's build result codes:
//   0 cannot be played; 1 played without its video (or partly);
//   2 played without its sound; 3 played through the fallback or without
//   the preferred sound path; 4 played the preferred way.
#pragma once

#include <cstddef>
#include <cstdint>

class CHostWindow;
class CHostMovie;
class CHostSoundDevice;

class CMoviePlayer {
 public:
  // The message the movie posts to the window for its events (WM_APP + 1).
  static constexpr uint32_t kGraphEventMessage = 0x8001;

  // windowlessSetting: the system file's movie setting; nonzero prefers
  // drawing the video ourselves.
  CMoviePlayer(CHostWindow* window, int windowlessSetting);
  ~CMoviePlayer();
  CMoviePlayer(const CMoviePlayer&) = delete;
  CMoviePlayer& operator=(const CMoviePlayer&) = delete;

  // The mixer the sound goes to (null: movies play silent). Set by the game
  // object after it made the sound device; stop before that device goes.
  void SetSoundDevice(CHostSoundDevice* device) { sound_ = device; }

  // A data name ("mov\op.mpg"): 1 when the movie runs, 0 when it cannot.
  int Open(const char* fileName);
  // 0 when nothing plays; else stops and releases the movie and gives 1.
  int Stop();
  // For the graph-event message: shows the frame that fell due and, at the
  // end of the movie, stops it and sets the completed flag.
  void Update();
  void DisplayModeChanged();
  // Shows the current frame again (the window was repainted).
  void RepaintVideo();
  // Keeps the position (-1 when unknown) and stops.
  void SavePositionAndStop();
  // The build result code of a data name (see above).
  int CheckFile(const char* fileName);

  int IsPlaying() const { return playing; }
  int IsCompleted() const { return completed; }
  const char* FileName() const { return fileName; }

  // The screen's fixed movie size: when on, the source rectangle is this
  // size rather than the video's own.
  void SetFixedSize(int on, int width, int height) {
    fixedSize = on;
    fixedWidth = width;
    fixedHeight = height;
  }

  CHostWindow* window;
  uint32_t graphEventMessage = kGraphEventMessage;
  int playing = 0;
  int completed = 0;
  int volume = 90;            // 0..100
  int64_t savedPosition = -1;  // 100 ns units
  int windowless;
  int directSoundRenderer = 1;
  char fileName[256] = {};
  int vmr9Unavailable = 0;
  int windowWidth = 800;
  int windowHeight = 600;
  int clientWidth = 800;   // the second copy of the window size
  int clientHeight = 600;
  int fitWidth = 800;      // the fitted movie size
  int fitHeight = 600;
  int aspectFit = 1;
  int fixedSize = 0;
  int fixedWidth = 800;
  int fixedHeight = 600;

 private:
  // Opens the file into movie_ and gives its build result code; leaves the
  // switches as the paths tried left them. withSound: the sound plays.
  int BuildGraph(const char* path, bool* withSound);
  bool AddRenderer();
  void Release();
  // The on-disk absolute path of a data name; false when there is none.
  static bool MoviePath(const char* fileName, char* out, size_t cap);

  CHostMovie* movie_ = nullptr;
  CHostSoundDevice* sound_ = nullptr;
};
