/*
 * Finds which picture pack holds a picture name. Load reads one index per generation and prefix;
 * Find then turns the name into a slot and a key and asks the indexes of that slot. MatchSlot
 * looks at the start of the full name, while MakeKey keeps only the part behind the last
 * backslash. An index that is absent or refused leaves a null entry, which the search passes over.
 */
#include "base/graphics/dwq_pack_tables.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "base/files/file_access.h"
#include "host/host_dialog.h"
#include "host/sjis.h"

namespace {

const char* const kPrefixes[CDwqPackTables::kSlots] = {"ta", "bg", "ev", "sc", "sm", "sys", "", "", "", ""};

// Names in these two slots carry a folder in front, but their index files do not: slot 3 matches
// "sys\sc" and loads "dwq\sc0.gtb".
const char* MatchText(int slot) {
  if (slot == 3) return "sys\\sc";
  if (slot == 4) return "sys\\sm";
  return kPrefixes[slot];
}

}  // namespace

const char* CDwqPackTables::SlotPrefix(int slot) {
  return slot >= 0 && slot < kSlots ? kPrefixes[slot] : "";
}

// The order of the slots matters: "sys\sc01" also starts with "sys", and gets slot 3 only because
// that is tried before slot 5.
int CDwqPackTables::MatchSlot(const char* name) {
  size_t len = std::strlen(name);
  for (int slot = 0; slot < kSlots; ++slot) {
    if (kPrefixes[slot][0] == 0) continue;
    const char* text = MatchText(slot);
    size_t n = std::strlen(text);
    if (len < n) continue;
    if (SjisCompareNoCase(std::string_view(name, n), text) == 0) return slot;
  }
  return -1;
}

// Folder removed and lower case, as the index stores its names: "bg\BG01" becomes "bg01". A key
// that is too long is refused and not cut, since a cut one could match another picture.
bool CDwqPackTables::MakeKey(const char* name, char out[kMaxKeyBytes + 1]) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(name);
  size_t start = 0;
  for (size_t i = 0; s[i] != 0; ++i) {
    if (s[i] >= 0x80) {
      // A lead byte with nothing behind it ends the scan, as skipping its partner would step over
      // the terminating NUL.
      if (s[i + 1] == 0) break;
      ++i;  // the second byte of a two-byte character is never a backslash
    } else if (s[i] == '\\') {
      start = i + 1;
    }
  }
  size_t len = std::strlen(name + start);
  if (len > kMaxKeyBytes) return false;
  std::memcpy(out, name + start, len);
  out[len] = 0;
  SjisLowerInPlace(out);
  return true;
}

// Frees all earlier indexes, so index pointers from Index or from an earlier Hit must not be used
// after this.
void CDwqPackTables::Load(int level) {
  level_ = level < 0 ? 0 : level;
  indexes_.clear();
  indexes_.resize(static_cast<size_t>(level_) * kSlots);
  for (int g = 0; g < level_; ++g) {
    for (int slot = 0; slot < kSlots; ++slot) {
      if (kPrefixes[slot][0] == 0) continue;
      char path[64];
      std::snprintf(path, sizeof(path), "dwq\\%s%d.gtb", kPrefixes[slot], g);
      int64_t size = 0;
      FILE* f = OpenGameFile(path, &size);
      // A missing file is normal and passes without a report; only a file that is there but cannot
      // be used is reported below.
      if (f == nullptr) continue;
      std::vector<uint8_t> bytes;
      bool read = false;
      try {
        bytes.resize(static_cast<size_t>(size));
        read = size >= 0 && std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
      } catch (const std::bad_alloc&) {
        read = false;
      }
      std::fclose(f);
      auto index = std::make_unique<CDwqPackIndex>();
      std::string error;
      // A bad index costs only its own entry: the loop goes on, and names can still be found in
      // the other generations.
      if (!read || !index->Load(std::move(bytes), &error)) {
        const std::string why = read ? error : std::string("cannot be read");
        ReportDataFileProblem(path, "picture pack index not used: " + why);
        const std::string line = std::string("picture pack index ") + path + " not used: " + why + "\n";
        HostDebugOutput(line.c_str());
        continue;
      }
      indexes_[static_cast<size_t>(g) * kSlots + slot] = std::move(index);
    }
  }
}

const CDwqPackIndex* CDwqPackTables::Index(int generation, int slot) const {
  if (generation < 0 || generation >= level_ || slot < 0 || slot >= kSlots) return nullptr;
  // Generations follow each other in blocks of kSlots: generation 1, slot 2 is entry 12. The
  // result is null where no index was loaded.
  return indexes_[static_cast<size_t>(generation) * kSlots + slot].get();
}

bool CDwqPackTables::Find(const char* name, Hit* hit) const {
  if (level_ <= 0 || name == nullptr) return false;
  int slot = MatchSlot(name);
  if (slot < 0) return false;
  char key[kMaxKeyBytes + 1];
  if (!MakeKey(name, key)) return false;
  // The highest generation is asked first, so a picture in pack 1 hides one of the same name in
  // pack 0.
  for (int g = level_ - 1; g >= 0; --g) {
    const CDwqPackIndex* index = Index(g, slot);
    if (index == nullptr) continue;
    int64_t entry = index->Find(key);
    if (entry >= 0) {
      *hit = {slot, g, entry, index};
      return true;
    }
  }
  return false;
}
