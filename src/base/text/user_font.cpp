/*
 * Loads a table of packed glyphs and unpacks one at a time into 8-bit coverage. Both constructors
 * have Load check the header and set the sizes before they keep the table, because its length
 * limit depends on slotBytes_. GetGlyph then finds the slot, unpacks it by bit depth into unpack_
 * and trims the padding. Those buffers are reused by each call, so a caller must finish with one
 * glyph before asking for the next.
 */
#include "base/text/user_font.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/files/file_access.h"
#include "host/host_dialog.h"
#include "host/host_text.h"

namespace {

// A byte below "0" wraps to a large value: a space gives 240, which in any of the three size
// places exceeds kMaxSize and makes Load refuse the header.
int Digit(uint8_t b) { return static_cast<uint8_t>(b - '0'); }

}  // namespace

CUserFont::CUserFont(const char* name) {
  const std::string n = name ? name : "";
  const std::string path = "qoz\\" + n + ".mft";
  int64_t size = 0;
  FILE* f = OpenGameFile(path.c_str(), &size);
  if (!f) {
    Fail(n.c_str());
    return;
  }
  uint8_t header[kHeaderBytes];
  bool ok = size >= kHeaderBytes && std::fread(header, 1, kHeaderBytes, f) == kHeaderBytes && Load(header, kHeaderBytes);
  if (ok) {
    // Only the glyph table is kept, and never more of it than 9024 slots.
    const int64_t want = std::min<int64_t>(size - kHeaderBytes, static_cast<int64_t>(slotBytes_) * kSlots);
    file_.resize(static_cast<size_t>(want));
    // Shrinks the table to the bytes really read, so the bounds check in GetGlyph holds after a
    // short read.
    file_.resize(std::fread(file_.data(), 1, file_.size(), f));
  }
  std::fclose(f);
  if (!ok) Fail(n.c_str());
}

CUserFont::CUserFont(const uint8_t* data, size_t size, const char* name) {
  if (!data || size < kHeaderBytes || !Load(data, kHeaderBytes)) {
    Fail(name ? name : "");
    return;
  }
  const size_t want = std::min(size - kHeaderBytes, slotBytes_ * kSlots);
  file_.assign(data + kHeaderBytes, data + kHeaderBytes + want);
}

CUserFont::~CUserFont() = default;

bool CUserFont::Load(const uint8_t* header, size_t size) {
  if (size < kHeaderBytes) return false;
  const int s = Digit(header[41]) * 100 + Digit(header[42]) * 10 + Digit(header[43]);
  const int d = Digit(header[57]);
  // Sizes the renderer can ask for, and the three packings there are.
  if (s < 1 || s > kMaxSize || (d != 2 && d != 4 && d != 8)) return false;
  size_ = s;
  bits_ = d;
  // Size 20 rounds up to 24; at 4 bits a slot then takes 24 * 24 * 4 / 8 = 288 bytes.
  align_ = (s + 7) / 8 * 8;
  slotBytes_ = static_cast<size_t>(align_) * align_ * d / 8;
  unpack_.assign(static_cast<size_t>(align_) * align_, 0);
  glyph_.assign(static_cast<size_t>(s) * s, 0);
  return true;
}

void CUserFont::Fail(const char* name) {
  size_ = bits_ = align_ = 0;
  slotBytes_ = 0;
  file_.clear();
  // One zero byte remains so that GetGlyph still has a valid pointer to return for an empty font.
  unpack_.assign(1, 0);
  glyph_.assign(1, 0);
  HostMessageBox(SjisLiteral("ユーザーフォントLOADエラー"), name, kHostBoxOk);
}

int CUserFont::SlotOf(unsigned lead, unsigned trail) {
  if (!(lead >= 0x81 && lead <= 0x9F) && !(lead >= 0xE0 && lead <= 0xEF)) return -1;
  if (trail < 0x3F || trail > 0xFE) return -1;
  // Closes the gap between the two lead ranges: 0x9F is row 30, 0xE0 is row 31 and 0xEF is row 46.
  const unsigned row = lead < 0xA0 ? lead - 0x81 : lead - 0xC1;
  return static_cast<int>(row * kSlotsPerLead + (trail - 0x3F));
}

const uint8_t* CUserFont::GetGlyph(const unsigned char* cell) {
  if (size_ == 0) return glyph_.data();
  const int slot = cell ? SlotOf(cell[0], cell[1]) : -1;
  const size_t offset = slot < 0 ? 0 : static_cast<size_t>(slot) * slotBytes_;
  // A slot only partly inside the table counts as absent, as the unpackers read all of it.
  if (slot < 0 || offset + slotBytes_ > file_.size()) {
    std::fill(unpack_.begin(), unpack_.end(), 0);
  } else {
    const uint8_t* p = file_.data() + offset;
    if (bits_ == 2) Unpack2Bit(p);
    else if (bits_ == 4) Unpack4Bit(p);
    else Unpack8Bit(p);
  }
  return TrimGlyph();
}

// Four rows a group: byte j of a group holds pixel j of its rows 0..3 in
// bits 0-1, 2-3, 4-5, 6-7.
void CUserFont::Unpack2Bit(const uint8_t* slot) {
  const int a = align_;
  for (int g = 0; g < a / 4; ++g) {
    const uint8_t* src = slot + static_cast<size_t>(g) * a;
    for (int k = 0; k < 4; ++k) {
      uint8_t* dst = unpack_.data() + static_cast<size_t>(4 * g + k) * a;
      // Spreads 0..3 over the full range, 3 * 85 being 255; the 4-bit form does the same with 15 *
      // 17.
      for (int j = 0; j < a; ++j) dst[j] = static_cast<uint8_t>(((src[j] >> (2 * k)) & 3) * 85);
    }
  }
}

// Two rows a pair: the upper row in the low nibble, the lower in the high one.
void CUserFont::Unpack4Bit(const uint8_t* slot) {
  const int a = align_;
  for (int p = 0; p < a / 2; ++p) {
    const uint8_t* src = slot + static_cast<size_t>(p) * a;
    uint8_t* upper = unpack_.data() + static_cast<size_t>(2 * p) * a;
    uint8_t* lower = upper + a;
    for (int j = 0; j < a; ++j) {
      upper[j] = static_cast<uint8_t>((src[j] & 15) * 17);
      lower[j] = static_cast<uint8_t>((src[j] >> 4) * 17);
    }
  }
}

// At 8 bits a slot is exactly as long as unpack_.
void CUserFont::Unpack8Bit(const uint8_t* slot) { std::memcpy(unpack_.data(), slot, unpack_.size()); }

const uint8_t* CUserFont::TrimGlyph() {
  // Sizes that are multiples of 8 have no padding and need no copy.
  if (align_ == size_) return unpack_.data();
  for (int y = 0; y < size_; ++y)
    std::memcpy(glyph_.data() + static_cast<size_t>(y) * size_, unpack_.data() + static_cast<size_t>(y) * align_,
                static_cast<size_t>(size_));
  return glyph_.data();
}
