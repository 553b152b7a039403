// The music room's track list: groups of eight words, one group a track
// (title, music name, minutes, seconds, locked title, unlock music number,
// unlock variable, spare), and the rule that decides which tracks are
// available on entry.
#pragma once

#include <functional>
#include <string>
#include <vector>

class CNameList;

struct ListenBGMTrack {
  std::string title;
  std::string music;
  std::string lockedTitle;  // word 4
  int titleLength = 0;      // in characters
  int lockedLength = 0;
  int lengthMs = 0;         // the listed length plus one second
  int unlockMusic = -1;     // -1: not locked by music flags
  int unlockVar = -1;       // -1: no unlocking variable
  int available = 1;
};

struct ListenBGMTrackLookups {
  // Index of a music name in the game's music list, -1 when absent.
  std::function<int(const char*)> musicNumber;
  // Number of a game variable, -1 when the name is unknown.
  std::function<int(const char*)> varNumber;
};

// Reads the tracks of a list already loaded; a trailing part group is
// ignored. singleByte: "codeByte" 1 (lengths in bytes, else half of them);
// replaceChara: first byte shown as a blank in single-byte titles (0: none).
// Unknown variable names are reported through unknownVar, once each track.
std::vector<ListenBGMTrack> ReadListenBGMTracks(const CNameList& list, bool singleByte, char replaceChara,
                                               const ListenBGMTrackLookups& lookups,
                                               const std::function<void(const char*)>& unknownVar);

// Sets every track's available flag. musicHeard(n): the system file's music
// flag n; varValue(v): game variable v.
void UpdateListenBGMAvailability(std::vector<ListenBGMTrack>& tracks, bool checkListen,
                                 const std::function<int(int)>& musicHeard,
                                 const std::function<int(int)>& varValue);
