// Movies: a container file with one video and one audio stream, decoded on
// the machine's own libraries. The video goes to the window's display as
// frames fall due, the sound to a streaming buffer of our mixer. The player
// that drives it posts nothing itself: the movie posts one message number to
// the window when a new frame is ready or the movie ended, and the window's
// owner then calls PresentFrame and TakeComplete on the main thread.
//
// Files are opened only by an absolute path the program built (never a data
// name or anything a media library could read as a URL), and a movie never
// opens any other file or resource than that one.
#pragma once

#include <cstdint>

#include "host/host_display.h"

class CHostWindow;
class CHostSoundDevice;

// What opening found.
struct HostMovieStreams {
  bool opened = false;        // the container could be read
  bool hasVideo = false;      // a video stream exists
  bool videoDecodes = false;  // and has a decoder that opened
  bool hasAudio = false;
  bool audioDecodes = false;
  int width = 0;  // native video size
  int height = 0;
};

struct HostMoviePlay {
  CHostWindow* window = nullptr;  // receives `message`; its display shows the video
  uint32_t message = 0;
  bool showVideo = false;  // frames go to src -> dst of the window's display
  HostRect src;
  HostRect dst;
  CHostSoundDevice* sound = nullptr;  // null: the movie plays silent
  int volume = 0;                     // hundredths of a decibel
};

class CHostMovie {
 public:
  CHostMovie() = default;
  CHostMovie(const CHostMovie&) = delete;
  CHostMovie& operator=(const CHostMovie&) = delete;
  virtual ~CHostMovie() = default;

  // Opens and probes a file given by an absolute path; false when the path
  // is not absolute or the container cannot be read. Streams() tells more.
  virtual bool Open(const char* absolutePath) = 0;
  virtual const HostMovieStreams& Streams() const = 0;
  // Starts playing from the beginning; false when nothing of the file can
  // be played. The movie times itself from this call.
  virtual bool Play(const HostMoviePlay& play) = 0;
  // Stops playing (the sound stops at once); the movie can only be closed
  // afterwards.
  virtual void Stop() = 0;
  virtual void SetVolume(int mB) = 0;
  // Time played in 100 ns units; -1 when the movie does not play.
  virtual int64_t Position() const = 0;

  // Main thread: shows the newest frame that fell due (repaint: shows the
  // last one again even when it was shown already).
  virtual void PresentFrame(bool repaint) = 0;
  // Main thread: true once when the movie has played to its end.
  virtual bool TakeComplete() = 0;

  // Decodes everything due up to now on the host clock: called from the
  // movie's own thread, or by a backend that drives movies from its clock.
  virtual void Advance() = 0;
};

// A movie object of the backend in use, or null when it plays no movies.
CHostMovie* HostCreateMovie();

// True for a path a movie may open: absolute, without "." or ".." parts.
bool HostIsMoviePath(const char* path);
