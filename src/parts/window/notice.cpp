/*
 * Shows queued notices one at a time, each moving and fading through three phases: in, waiting and
 * out. Add puts a type in the queue, and the entry at the front is the one on screen. Calcu,
 * called once per frame, both advances and draws it and returns the sound value to start, or -1.
 * The frame and phase counters belong to the front entry alone, so whatever changes the front must
 * restart them through StartHead or Clear.
 */
#include "parts/window/notice.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/setting_range.h"
#include "base/lists/setup_list.h"
#include "parts/window/sys_picture.h"

CNotice::CNotice(CFloatingLayerBack* store) : CFloatingLayer(store, kFirstSlot) {
  settings_ = new CSetupList();
  settings_->Load("notice");
  CSetupList& s = *settings_;
  s.GetInt(&typeCount, "noticeNumber");
  typeCount = std::clamp(typeCount, 1, 4096);
  s.GetInt(&skipDuplicates, "sameDontSetFlag");
  types.resize(static_cast<size_t>(typeCount));
  char key[64];
  auto get = [&](int* field, const char* format, int n) {
    std::snprintf(key, sizeof key, format, n);
    s.GetInt(field, key);
  };
  // These are parts of the list keys, so their spelling, capital included, must stay as it is.
  static constexpr const char* kPhase[3] = {"start", "wait", "End"};
  for (int n = 1; n <= typeCount; ++n) {
    Type& t = types[static_cast<size_t>(n - 1)];
    // Each further type starts as a copy of the finished one before it, so the list needs to name
    // only the differences. Its wait place then defaults to that of the previous type, not to its
    // own start place.
    if (n > 1) t = types[static_cast<size_t>(n - 2)];
    get(&t.startX, "startX%d", n);
    get(&t.startY, "startY%d", n);
    // Only the first type derives the later phases from the earlier ones, so each default is set
    // after the earlier phase is read.
    if (n == 1) t.waitX = t.startX, t.waitY = t.startY;
    get(&t.waitX, "waitX%d", n);
    get(&t.waitY, "waitY%d", n);
    if (n == 1) t.endX = t.waitX, t.endY = t.waitY;
    get(&t.endX, "endX%d", n);
    get(&t.endY, "endY%d", n);
    get(&t.startTime, "startTime%d", n);
    if (n == 1) t.waitTime = t.startTime;
    get(&t.waitTime, "waitTime%d", n);
    if (n == 1) t.endTime = t.waitTime;
    get(&t.endTime, "endTime%d", n);
    get(&t.startPercent, "startPercent%d", n);
    if (n == 1) t.waitPercent = t.startPercent;
    get(&t.waitPercent, "waitPercent%d", n);
    if (n == 1) t.endPercent = t.waitPercent;
    get(&t.endPercent, "endPercent%d", n);
    for (int p = 0; p < 3; ++p) {
      char format[32];
      // The doubled percent sign leaves "startSound%d", which get then completes with the type
      // number.
      std::snprintf(format, sizeof format, "%sSound%%d", kPhase[p]);
      get(&t.sound[p], format, n);
    }
  }
  // The times divide the phase's progress.
  for (Type& t : types) {
    t.startTime = std::max(t.startTime, 1);
    t.waitTime = std::max(t.waitTime, 1);
    t.endTime = std::max(t.endTime, 1);
  }
  s.GetString(&tag, "filenameNoticeTag");
  s.GetInt(&width, "sizeX");
  s.GetInt(&height, "sizeY");
  width = std::clamp(width, 1, kPlaceLimit);
  height = std::clamp(height, 1, kPlaceLimit);
  s.GetInt(&blockX, "blockX");
  s.GetInt(&blockY, "blockY");
  // The cells of the notice pictures: their count and their places in the
  // strip stay inside 32 bits.
  blockX = std::clamp(blockX, 1, kMaxBlocks);
  blockY = std::clamp(blockY, 1, kMaxBlocks);
  s.GetInt(&queueSize, "bufferMax");
  queueSize = std::clamp(queueSize, 1, 4096);
  // No image is loaded yet; StartHead does that when a notice first comes to the front.
  picture = new CPicture;
  picture->Init();
  SetLayerSize(width, height, 0);
}

CNotice::~CNotice() { CNotice::Release(); }

void CNotice::Release() {
  delete picture;
  picture = nullptr;
  types.clear();
  queue.clear();
  CFloatingLayer::Release();
}

void CNotice::Add(int type) {
  if (type < 0 || type >= typeCount) return;
  // The notice on screen is still in the queue, so a repeat of it is dropped too.
  if (skipDuplicates && std::find(queue.begin(), queue.end(), type) != queue.end()) return;
  if (queue.empty()) {
    queue.push_back(type);
    StartHead();
  } else if (static_cast<int>(queue.size()) >= queueSize) {
    // A full queue gives up the notice on screen, not the new one. The new type is added before
    // StartHead because with a queue size of 1 it is itself the next front entry.
    Pop();
    queue.push_back(type);
    StartHead();
  } else {
    queue.push_back(type);
  }
}

void CNotice::Clear() {
  // The picture and its page number are kept, so a later notice from the same page needs no
  // reload.
  queue.clear();
  frame = phase = 0;
}

void CNotice::Pop() {
  if (!queue.empty()) queue.erase(queue.begin());
}

void CNotice::StartHead() {
  const int head = Head();
  if (head >= 0) {
    const int perPage = blockX * blockY;
    // Each picture file holds blockX * blockY notices. With 2 by 5 cells, type 23 is on page 2,
    // whose file name is the tag followed by 3; page 0 uses the bare tag.
    const int page = head / perPage;
    if (page != loadedPage) {
      char name[300];
      if (page == 0)
        std::snprintf(name, sizeof name, "%s", tag);
      else
        std::snprintf(name, sizeof name, "%s%d", tag, page + 1);
      LoadSysPicture(picture, name);
      loadedPage = page;
    }
  }
  frame = phase = 0;
}

int CNotice::Calcu(int save) {
  const int head = Head();
  if (head < 0) return -1;
  const Type& t = types[static_cast<size_t>(head)];
  const int a = ++frame;
  // The first call for a notice only reports its start sound and draws nothing; the frame is
  // counted all the same, so movement begins with a = 2.
  if (phase == 0 && a == 1) return t.sound[0];
  int fx, fy, tx, ty, fp, tp, duration;
  if (phase == 0) {
    fx = t.startX, fy = t.startY, tx = t.waitX, ty = t.waitY;
    fp = t.startPercent, tp = t.waitPercent, duration = t.startTime;
  } else if (phase == 1) {
    fx = tx = t.waitX, fy = ty = t.waitY;
    fp = tp = t.waitPercent, duration = t.waitTime;
  } else {
    fx = t.waitX, fy = t.waitY, tx = t.endX, ty = t.endY;
    fp = t.waitPercent, tp = t.endPercent, duration = t.endTime;
  }
  // The way from one place to the other is divided by the duration: from 0 to 100 in 10 frames, a
  // = 2 gives 20 and a = 10 gives 100. The product is formed in 64 bits so that a long way and a
  // high frame count do not overflow it.
  const int x = static_cast<int>(fx + static_cast<long long>(tx - fx) * a / duration);
  const int y = static_cast<int>(fy + static_cast<long long>(ty - fy) * a / duration);
  const int p = static_cast<int>(fp + static_cast<long long>(tp - fp) * a / duration);
  int result = -1;
  // The last frame of the first two phases is still drawn at its target, and the sound of the next
  // phase is returned with it.
  if (a >= duration) {
    frame = 0;
    ++phase;
    if (phase > 2) {
      // The last frame of the way out is not drawn. The next notice is set up here, but its start
      // sound comes with the following call.
      Pop();
      if (queue.empty())
        Clear();
      else
        StartHead();
      return -1;
    }
    result = t.sound[phase];
  }
  if (save) SaveBack(x, y, 0);
  AddDirtyRect(x, y, width, height);
  const int perPage = blockX * blockY;
  const int inPage = head % perPage;
  // Type 23 with 2 by 5 cells is number 3 on its page, so column 1 and row 1.
  const int sx = inPage % blockX * width, sy = inPage / blockX % blockY * height;
  if (p >= 100)
    picture->Blt(x, y, sx, sy, width, height, 1);
  else if (p > 0)
    picture->TransLucentBlt3(x, y, sx, sy, width, height, p);
  return result;
}
