/*
 * Turns a flat word list into music room tracks and decides which of them are available.
 * ReadListenBGMTracks fills each record once and stores its locks as numbers.
 * UpdateListenBGMAvailability then tests those numbers through callbacks and rewrites only the
 * available flag, so it can run again without reading the list.
 */
#include "modes/extras/listen_bgm_tracks.h"

#include <cstring>

#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"

namespace {

std::string Word(const CNameList& list, int i) {
  const char* s = list.GetName(i);
  return s ? std::string(s) : std::string();
}

// An odd last byte is dropped in double-byte text: 7 bytes count as 3 characters.
int Characters(const std::string& s, bool singleByte) {
  const int bytes = static_cast<int>(s.size());
  return singleByte ? bytes : bytes / 2;
}

void Blank(std::string& s, char c) {
  for (char& ch : s)
    if (ch == c) ch = ' ';
}

}  // namespace

std::vector<ListenBGMTrack> ReadListenBGMTracks(const CNameList& list, bool singleByte, char replaceChara,
                                               const ListenBGMTrackLookups& lookups,
                                               const std::function<void(const char*)>& unknownVar) {
  std::vector<ListenBGMTrack> tracks;
  const int count = list.Count() / 8;
  tracks.reserve(static_cast<size_t>(count));
  for (int t = 0; t < count; ++t) {
    const int w = t * 8;
    ListenBGMTrack tr;
    tr.title = Word(list, w);
    tr.music = Word(list, w + 1);
    tr.lockedTitle = Word(list, w + 4);
    // Only single-byte text is blanked: in double-byte text the same value could be half of a
    // character.
    if (singleByte && replaceChara) {
      Blank(tr.title, replaceChara);
      Blank(tr.lockedTitle, replaceChara);
    }
    tr.titleLength = Characters(tr.title, singleByte);
    tr.lockedLength = Characters(tr.lockedTitle, singleByte);
    // Minutes and seconds come from the list: keep the sum within int.
    const long long ms = static_cast<long long>(ListAtoi(Word(list, w + 2).c_str())) * 60000 +
                         static_cast<long long>(ListAtoi(Word(list, w + 3).c_str())) * 1000 + 1000;
    // A listed 3 minutes 25 seconds gives 180000 + 25000 + 1000 = 206000; a negative sum becomes
    // 0.
    tr.lengthMs = static_cast<int>(ms < 0 ? 0 : (ms > 0x7fffffff ? 0x7fffffff : ms));

    const std::string five = Word(list, w + 5);
    if (five == "*") {
      tr.unlockMusic = -1;
    } else if (five == "@" || ListAtoi(five.c_str()) == 0) {
      // The word holds no number to use, so the track's own music name picks the flag; an absent
      // lookup or an unknown name leaves no music lock.
      tr.unlockMusic = lookups.musicNumber ? lookups.musicNumber(tr.music.c_str()) : -1;
      if (tr.unlockMusic < 0) tr.unlockMusic = -1;
    } else {
      // A negative number is taken as "*": it names no music.
      const int n = ListAtoi(five.c_str());
      // The list counts music from 1, the flags from 0: 5 becomes 4.
      tr.unlockMusic = n >= 1 ? n - 1 : -1;
    }

    const std::string six = Word(list, w + 6);
    if (!six.empty() && six != "@") {
      const int v = lookups.varNumber ? lookups.varNumber(six.c_str()) : -1;
      if (v >= 0) {
        tr.unlockVar = v;
      } else if (unknownVar) {
        unknownVar(six.c_str());
      }
    }
    tracks.push_back(std::move(tr));
  }
  return tracks;
}

void UpdateListenBGMAvailability(std::vector<ListenBGMTrack>& tracks, bool checkListen,
                                 const std::function<int(int)>& musicHeard,
                                 const std::function<int(int)>& varValue) {
  for (ListenBGMTrack& t : tracks) {
    t.available = 1;
    // Without checkListen the music lock is ignored; with it, an empty musicHeard keeps the track
    // locked.
    if (checkListen && t.unlockMusic >= 0) t.available = musicHeard && musicHeard(t.unlockMusic) ? 1 : 0;
    // The variable decides, whatever the music flag said.
    if (t.unlockVar >= 0) t.available = varValue && varValue(t.unlockVar) != 0 ? 1 : 0;
  }
}
