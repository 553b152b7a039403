/*
 * Plays one movie at a time into the main window. Open resolves the data name to a file, lets
 * BuildGraph open it and choose how to show it, works out the rectangles and starts the movie;
 * Update then shows frames until the movie reports its end. movie_ is owned here and goes in
 * Release, while playing tells Stop whether there is something to stop. The choices BuildGraph
 * makes stay in windowless, directSoundRenderer and vmr9Unavailable and so affect later files.
 */
#include "base/sound/movie_player.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/files/file_access.h"
#include "host/host_clock.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "host/host_movie.h"
#include "host/host_window.h"

CMoviePlayer::CMoviePlayer(CHostWindow* w, int windowlessSetting) : window(w), windowless(windowlessSetting) {}

CMoviePlayer::~CMoviePlayer() {
  Stop();
  Release();
}

bool CMoviePlayer::MoviePath(const char* name, char* out, size_t cap) {
  // The data name is only ever a path below the game folder; the movie
  // backend gets the absolute path of the file found there, never the name.
  char mapped[1024];
  if (!MapDataPath(name, mapped, sizeof(mapped))) return false;
  std::string path = HostResolvePath(mapped);
  if (path.empty()) return false;
  if (path[0] != '/') path = HostCurrentFolder() + "/" + path;
  // The size must stay below cap because the copy includes the closing NUL.
  if (!HostIsMoviePath(path.c_str()) || path.size() >= cap) return false;
  std::memcpy(out, path.c_str(), path.size() + 1);
  return true;
}

bool CMoviePlayer::AddRenderer() { return window != nullptr && window->Display() != nullptr; }

void CMoviePlayer::Release() {
  if (movie_) movie_->Stop();
  delete movie_;
  movie_ = nullptr;
}

int CMoviePlayer::BuildGraph(const char* path, bool* withSound) {
  *withSound = false;
  // Drawing the video ourselves needs the window's display.
  if (windowless && !AddRenderer()) {
    vmr9Unavailable = 1;
    windowless = 0;
  }
  if (!movie_) movie_ = HostCreateMovie();
  const bool opened = movie_ && movie_->Open(path);
  const HostMovieStreams s = opened ? movie_->Streams() : HostMovieStreams();
  const bool video = s.hasVideo && s.videoDecodes;
  const bool audio = s.hasAudio && s.audioDecodes && sound_ != nullptr;
  const bool whole = opened && video && (!s.hasAudio || audio);
  // An opened file that is not whole fails both windowless attempts and ends in the fallback,
  // where it gives 1 without video or 2 without sound. windowless and directSoundRenderer are then
  // 0, so a whole file opened next takes the fallback too and gives 3.
  if (windowless && directSoundRenderer) {
    if (whole) {
      *withSound = audio;
      return 4;
    }
    directSoundRenderer = 0;
    vmr9Unavailable = 1;
    if (!AddRenderer()) windowless = 0;
  }
  if (windowless) {
    if (whole) {
      *withSound = audio;
      return 3;
    }
    windowless = 0;
  }
  if (!opened || (!video && !audio)) return 0;
  *withSound = audio;
  if (!video) return 1;
  if (s.hasAudio && !audio) return 2;
  return vmr9Unavailable ? 3 : 4;
}

int CMoviePlayer::Open(const char* name) {
  // The copy comes first because name may be the player's own fileName, and snprintf must not read
  // and write the same buffer. Longer names are cut to 255 characters.
  char kept[sizeof(fileName)];
  std::snprintf(kept, sizeof(kept), "%s", name ? name : "");
  std::memcpy(fileName, kept, sizeof(fileName));
  Stop();
  Release();
  char path[4096];
  if (!MoviePath(kept, path, sizeof(path))) return 0;
  movie_ = HostCreateMovie();
  if (!movie_) return 0;
  bool withSound = false;
  if (BuildGraph(path, &withSound) == 0) {
    Release();
    return 0;
  }
  const HostMovieStreams& s = movie_->Streams();
  HostMoviePlay play;
  play.window = window;
  play.message = graphEventMessage;
  play.sound = withSound ? sound_ : nullptr;
  // Maps 0..100 to -10000..0; the default 90 gives -1000.
  play.volume = volume * 100 - 10000;
  play.showVideo = s.videoDecodes && AddRenderer();
  char line[160];
  if (play.showVideo && windowless) {
    const int sw = fixedSize ? fixedWidth : s.width;
    const int sh = fixedSize ? fixedHeight : s.height;
    play.src = HostRect{0, 0, sw, sh};
    play.dst = HostRect{0, 0, windowWidth, windowHeight};
    if (aspectFit) {
      // A window smaller than the fitted size shows the middle of the movie
      // at the fitted scale rather than shrinking it further.
      int fw = fitWidth, fh = fitHeight, cw = sw, ch = sh;
      // With sw 320, a fitted width of 800 and a window 640 wide, cw becomes 320 * 640 / 800 = 256
      // and fw 640, so the source starts at x = 32 and the picture is cut, not squeezed.
      if (windowWidth < fw && fw > 0) {
        cw = static_cast<int>(static_cast<int64_t>(sw) * windowWidth / fw);
        fw = windowWidth;
      }
      if (windowHeight < fh && fh > 0) {
        ch = static_cast<int>(static_cast<int64_t>(sh) * windowHeight / fh);
        fh = windowHeight;
      }
      play.src = HostRect{(sw - cw) / 2, (sh - ch) / 2, cw, ch};
      play.dst = HostRect{(windowWidth - fw) / 2, (windowHeight - fh) / 2, fw, fh};
    }
    std::snprintf(line, sizeof(line), "movie:srcsize:%d %d dstSize:%d %d %d %d %d %d", sw, sh, play.dst.x,
                  play.dst.y, play.dst.x + play.dst.w, play.dst.y + play.dst.h, play.src.w, play.src.h);
    HostDebugOutput(line);
  } else if (play.showVideo) {
    play.src = HostRect{0, 0, s.width, s.height};
    play.dst = HostRect{0, 0, clientWidth, clientHeight};
    if (aspectFit) {
      play.dst = HostRect{(clientWidth - fitWidth) / 2, (clientHeight - fitHeight) / 2, fitWidth, fitHeight};
      std::snprintf(line, sizeof(line), "movie2:%d %d %d %d", play.dst.x, play.dst.y, play.dst.w, play.dst.h);
      HostDebugOutput(line);
    }
  }
  completed = 0;
  if (!movie_->Play(play)) {
    Release();
    return 0;
  }
  playing = 1;
  return 1;
}

int CMoviePlayer::Stop() {
  // A movie that is built but not playing is left alone here, so callers that need it gone call
  // Release as well.
  if (!playing) return 0;
  Release();
  playing = 0;
  return 1;
}

void CMoviePlayer::Update() {
  // An event message that arrives after the movie was stopped finds nothing to do.
  if (!movie_) return;
  movie_->PresentFrame(false);
  if (!movie_->TakeComplete()) return;
  completed = 1;
  Release();
  playing = 0;
}

void CMoviePlayer::DisplayModeChanged() {
  if (windowless) RepaintVideo();
}

void CMoviePlayer::RepaintVideo() {
  if (movie_) movie_->PresentFrame(true);
}

void CMoviePlayer::SavePositionAndStop() {
  // Read before Stop, which deletes a playing movie.
  savedPosition = movie_ ? movie_->Position() : -1;
  Stop();
  Release();
}

// Stops whatever plays, then builds the file twice and returns the code of the first build. The
// second build starts from the switches the first one left. A name without a file gives 0.
int CMoviePlayer::CheckFile(const char* name) {
  Stop();
  Release();
  char path[4096];
  const bool found = MoviePath(name, path, sizeof(path));
  bool withSound = false;
  int code = 0;
  if (found) {
    movie_ = HostCreateMovie();
    code = BuildGraph(path, &withSound);
  }
  HostSleep(10);
  Release();
  if (found) {
    movie_ = HostCreateMovie();
    BuildGraph(path, &withSound);
  }
  HostSleep(10);
  Release();
  return code;
}
