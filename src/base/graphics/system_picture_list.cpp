/*
 * Manages two separate sets of pictures. CSystemPictureList caches pictures loaded by name from
 * the sys folder in two parallel arrays, with slot 0 reserved for the error picture that stands in
 * when no slot can be made. The global table instead holds pictures by number, each created on
 * first request and not loaded here. Both own their pictures, so returned pointers last only until
 * the list is destroyed or ReleaseSystemPictures runs.
 */
#include "base/graphics/system_picture_list.h"

#include <cstring>
#include <new>
#include <string>

#include "base/graphics/picture.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "host/sjis.h"

namespace {

CPicture** g_systemPictures = nullptr;

// The name as a slot keeps it: at most 62 bytes, never ending inside a
// two-byte character. Requests are cut the same way before they are
// compared, so a long name finds the slot it made.
size_t KeptLength(const char* name) {
  size_t n = 0;
  while (name[n] != 0) {
    // A lead byte right before the terminator counts as one byte, so the scan cannot step over the
    // end of the string.
    size_t step = SjisIsLead(static_cast<unsigned char>(name[n])) && name[n + 1] != 0 ? 2 : 1;
    if (n + step > static_cast<size_t>(CSystemPictureList::kMaxNameLength)) break;
    n += step;
  }
  return n;
}

CPicture* NewPicture() {
  CPicture* p = new (std::nothrow) CPicture();
  if (p != nullptr) p->Init();
  return p;
}

}  // namespace

CSystemPictureList::CSystemPictureList() {
  pictures_ = new (std::nothrow) CPicture*[kFirstCapacity]();
  names_ = new (std::nothrow) char[static_cast<size_t>(kFirstCapacity) * kNameBytes]();
  // If only one array was obtained it is released too; delete[] accepts the null one.
  if (pictures_ == nullptr || names_ == nullptr) {
    delete[] pictures_;
    delete[] names_;
    pictures_ = nullptr;
    names_ = nullptr;
    return;
  }
  capacity_ = kFirstCapacity;
  CPicture* error = NewPicture();
  if (error != nullptr && !error->LoadDWQ("sys\\error", 0))
    HostDebugOutput("Load SystemPicture Error:error\n");
  pictures_[0] = error;
  // Slot 0 counts as used even when its picture could not be allocated, so named pictures start at
  // 1 and slot 0 may be null.
  count_ = 1;
}

CSystemPictureList::~CSystemPictureList() {
  for (int i = 0; i < count_; ++i) {
    if (pictures_[i] == nullptr) continue;
    pictures_[i]->Flush();
    delete pictures_[i];
  }
  delete[] pictures_;
  delete[] names_;
}

// Both new arrays are obtained before the old ones are touched, so a failure leaves the list as it
// was. Only pointers move, so pictures already handed out stay valid.
int CSystemPictureList::Grow() {
  const int fresh = capacity_ + kGrowth;
  CPicture** pictures = new (std::nothrow) CPicture*[static_cast<size_t>(fresh)]();
  char* names = new (std::nothrow) char[static_cast<size_t>(fresh) * kNameBytes]();
  if (pictures == nullptr || names == nullptr) {
    delete[] pictures;
    delete[] names;
    return 0;
  }
  if (capacity_ > 0) {
    std::memcpy(pictures, pictures_, sizeof(CPicture*) * static_cast<size_t>(capacity_));
    std::memcpy(names, names_, static_cast<size_t>(capacity_) * kNameBytes);
  }
  delete[] pictures_;
  delete[] names_;
  pictures_ = pictures;
  names_ = names;
  capacity_ = fresh;
  return 1;
}

CPicture* CSystemPictureList::LoadSystemPicture(const char* name) {
  CPicture* error = count_ > 0 ? pictures_[0] : nullptr;
  if (name == nullptr) return error;
  const size_t kept = KeptLength(name);
  for (int i = 0; i < count_; ++i) {
    const char* slot = Name(i);
    // Compares the cut length, so two long names that agree in their kept part share one picture.
    if (std::strlen(slot) == kept && std::memcmp(slot, name, kept) == 0) return pictures_[i];
  }
  // Must come before the slot address is taken, because growing replaces names_.
  if (count_ >= capacity_ && !Grow()) return error;
  if (std::strlen(name) > static_cast<size_t>(kMaxNameLength - 1)) {
    std::string line = SjisLiteral("システムグラフィックのファイル名が長すぎます:");
    line += name;
    line += "\n";
    HostDebugOutput(line.c_str());
  }
  char* slot = names_ + static_cast<int64_t>(count_) * kNameBytes;
  std::memcpy(slot, name, kept);
  slot[kept] = 0;
  CPicture* pic = NewPicture();
  // count_ has not been raised yet, so the next new name reuses this slot.
  if (pic == nullptr) return error;
  std::string path = std::string("sys\\") + slot;
  // A failed load is reported but keeps its slot: asking for the name again returns the same
  // picture without another attempt.
  if (!pic->LoadDWQ(path.c_str(), 0)) {
    std::string line = std::string("Load SystemPicture Error:") + slot + "\n";
    HostDebugOutput(line.c_str());
  }
  pictures_[count_] = pic;
  ++count_;
  return pic;
}

void CreateSystemPictures() {
  if (g_systemPictures == nullptr) g_systemPictures = new (std::nothrow) CPicture*[kSystemPictureCount]();
}

CPicture* GetSystemPicture(int n) {
  // Numbers out of range get picture 0.
  if (n < 0 || n >= kSystemPictureCount) n = 0;
  CreateSystemPictures();
  if (g_systemPictures == nullptr) return nullptr;
  // After a failed allocation the entry stays null, so a later call tries again.
  if (g_systemPictures[n] == nullptr) g_systemPictures[n] = NewPicture();
  return g_systemPictures[n];
}

void ReleaseSystemPictures() {
  if (g_systemPictures == nullptr) return;
  for (int i = 0; i < kSystemPictureCount; ++i) {
    if (g_systemPictures[i] == nullptr) continue;
    g_systemPictures[i]->Flush();
    delete g_systemPictures[i];
  }
  delete[] g_systemPictures;
  // Cleared so that a later GetSystemPicture builds a new table.
  g_systemPictures = nullptr;
}
