// Loading pictures from picture files and packs: finding the picture, the
// file header, the JPEG and PNG payloads, the valid rectangle; and the shared
// load resources. The bitmap payloads and the mask are read in
// picture_bmp_read.cpp.
#include "base/graphics/picture_load.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/files/file_access.h"
#include "base/graphics/aligned_block.h"
#include "base/graphics/dwq_load_shared.h"
#include "base/graphics/dwq_pack_tables.h"
#include "base/graphics/jpeg_decoder.h"
#include "base/graphics/picture.h"
#include "base/graphics/png_reader.h"
#include "host/byte_order.h"
#include "host/host_dialog.h"
#include "host/host_text.h"

namespace {

// The shared load resources: single objects for the whole run, used from
// the main thread only.
struct DwqShared {
  // A raw block, unlike its neighbours: it comes from AllocAlignedBlock and has to go back through
  // FreeAlignedBlock, which FreeDwqPackTables does.
  uint8_t* loadBuffer = nullptr;
  std::unique_ptr<CJpegDecoder> jpeg;
  std::unique_ptr<CPngHolder> png;
  // Stays null while the pack level is 0 or the tables have not been read; OpenDwq takes null as
  // "no packs".
  std::unique_ptr<CDwqPackTables> packs;
};

DwqShared g_shared;
int g_packLevel = 0;
int g_jpegMmx = 1;
int g_loadErrorSwitch = 0;
int (*g_modeQuery)() = nullptr;

constexpr int kMaxPackLevel = 1024;


// Creates only what is still absent, so it can be called before each use and a failed buffer
// allocation is tried again next time. The transform setting is applied on every call, so a value
// set before the decoder existed still reaches it.
void EnsureBuffers() {
  if (g_shared.loadBuffer == nullptr) g_shared.loadBuffer = AllocAlignedBlock(kDwqLoadBufferBytes);
  if (!g_shared.jpeg) g_shared.jpeg = std::make_unique<CJpegDecoder>();
  g_shared.jpeg->SetFloatPath(g_jpegMmx == 0);
  if (!g_shared.png) g_shared.png = std::make_unique<CPngHolder>();
}

// Sizes the picture to the JPEG frame, when the payload can fill it: every
// 8 x 8 block of the first component costs at least two bits (a DC code and
// an end-of-block code), so a few hundred bytes cannot stand for a picture
// of a gigabyte.
class PictureJpegTarget : public CJpegTarget {
 public:
  PictureJpegTarget(CPicture* picture, uint32_t payload) : picture_(picture), payload_(payload) {}
  uint32_t* Resize(int width, int height) override {
    // Partial blocks count as whole ones. A 1000 x 1000 frame has 125 * 125 = 15625 blocks; at
    // four blocks a byte it needs a payload of at least 3907 bytes. The 64-bit sums keep large
    // frame sizes from overflowing.
    const int64_t blocks = ((int64_t{width} + 7) / 8) * ((int64_t{height} + 7) / 8);
    if (int64_t{payload_} * 4 < blocks) return nullptr;
    if (!DwqPlaneAllowed(picture_, width, height)) return nullptr;
    // The decoder writes 32-bit pixels, so the 8-bit flag of an earlier load is cleared before the
    // planes are sized.
    picture_->is8Bit = 0;
    if (!picture_->Resize(width, height)) return nullptr;
    return picture_->pixels;
  }

 private:
  CPicture* picture_;
  uint32_t payload_;
};

void ReportBadPicture(const char* name, const char* why) {
  std::string line = "LOADDWQ: ";
  line += why ? why : "bad picture file";
  line += " File:";
  line += name;
  line += "\n";
  HostDebugOutput(line.c_str());
}

}  // namespace

// ---- shared resources --------------------------------------------------------

uint8_t* DwqLoadBuffer() {
  EnsureBuffers();
  return g_shared.loadBuffer;
}

// The decoder still belongs to the shared resources. The pointer is good only until
// FreeDwqPackTables runs, so callers fetch it anew and do not keep it.
CJpegDecoder* DwqJpegDecoder() {
  EnsureBuffers();
  return g_shared.jpeg.get();
}

CPngHolder* DwqPngHolder() {
  EnsureBuffers();
  return g_shared.png.get();
}

// Unlike the accessors above, this creates nothing and may return null.
const CDwqPackTables* DwqPackTables() { return g_shared.packs.get(); }

void SetDwqPackLevel(int level) { g_packLevel = std::clamp(level, 0, kMaxPackLevel); }
void SetJpegMmx(int on) {
  g_jpegMmx = on;
  // An existing decoder changes over at once; otherwise EnsureBuffers applies the stored value
  // when it makes one.
  if (g_shared.jpeg) g_shared.jpeg->SetFloatPath(on == 0);
}
void SetDwqLoadErrorSwitch(int on) { g_loadErrorSwitch = on ? 1 : 0; }
int DwqLoadErrorSwitch() { return g_loadErrorSwitch; }
void SetDwqModeQuery(int (*current_mode)()) { g_modeQuery = current_mode; }

void LoadDwqPackTables() {
  EnsureBuffers();
  // Tables already read are kept, so a second call or a later change of level does not reload them
  // until FreeDwqPackTables has dropped them.
  if (g_packLevel > 0 && !g_shared.packs) {
    g_shared.packs = std::make_unique<CDwqPackTables>();
    g_shared.packs->Load(g_packLevel);
  }
}

void FreeDwqPackTables() {
  FreeAlignedBlock(g_shared.loadBuffer);
  // The null lets EnsureBuffers allocate the block again if a picture is loaded later, and makes a
  // second free harmless to the state kept here.
  g_shared.loadBuffer = nullptr;
  g_shared.jpeg.reset();
  g_shared.png.reset();
  g_shared.packs.reset();
}

void ShowDwqLoadError(const char* name, const char* problem) {
  char text[512];
  std::snprintf(text, sizeof(text), "LOAD DWQ ERROR(%s)\n%s\nmode=%d", problem ? problem : "File Not Found",
                name ? name : "", g_modeQuery ? g_modeQuery() : 0);
  HostMessageBox("Error", text, kHostBoxOk);
}

// ---- bounded reads -------------------------------------------------------------

bool DwqRead(CPicture* p, FILE* f, void* out, size_t n) {
  // All or nothing: with 40 bytes left, a request for 64 fails without touching the stream. For a
  // picture inside a pack this limit is what stops a read from running into the next entry. A
  // negative count is taken as 0.
  if (n > static_cast<size_t>(std::max<int32_t>(p->bytesLeft, 0))) return false;
  if (n > 0 && std::fread(out, 1, n, f) != n) return false;
  p->bytesLeft -= static_cast<int32_t>(n);
  return true;
}

// The lenient form of DwqRead: it shortens the request to the bytes left and returns how many
// arrived, so the caller must use the result and not n.
size_t DwqReadUpTo(CPicture* p, FILE* f, void* out, size_t n) {
  n = std::min(n, static_cast<size_t>(std::max<int32_t>(p->bytesLeft, 0)));
  size_t got = n > 0 ? std::fread(out, 1, n, f) : 0;
  p->bytesLeft -= static_cast<int32_t>(got);
  return got;
}

bool DwqPlaneAllowed(CPicture* p, int64_t w, int64_t h) {
  // The product is formed in 64 bits, so two large 32-bit sides cannot wrap round to a small area
  // and pass.
  if (w >= 1 && h >= 1 && w * h <= kDwqMaxPlanePixels) return true;
  std::string line = SjisLiteral("LOADDWQ メモリ確保できません File:");
  line += p->name;
  line += "\n";
  HostDebugOutput(line.c_str());
  return false;
}

// ---- finding and reading a picture ------------------------------------------

int DecodeJpeg(CPicture* picture, uint32_t size) {
  if (picture == nullptr) return 0;
  CJpegDecoder* dec = DwqJpegDecoder();
  uint8_t* buffer = DwqLoadBuffer();
  // The payload must already lie in the load buffer; a size beyond that buffer would send the
  // decoder past its end.
  if (dec == nullptr || buffer == nullptr || size > kDwqLoadBufferBytes) return 0;
  PictureJpegTarget target(picture, size);
  // The picture gets its size during this call, when the decoder asks the target for room, so a
  // refused Resize ends as a failed decode.
  return dec->Decode(buffer, size, &target);
}

// Tries the packs first and then the single file. A missing pack file or an unusable entry is no
// failure yet, only a reason to go on to file_path. On success bytesLeft holds the limit that all
// later bounded reads count down.
FILE* CPicture::OpenDwq(const char* file_path, const char* picture_name) {
  bytesLeft = kBytesLeftUnknown;
  fromPack = 0;
  const CDwqPackTables* packs = DwqPackTables();
  CDwqPackTables::Hit hit;
  if (packs != nullptr && packs->Level() > 0 && packs->Find(picture_name, &hit)) {
    char gpk[64];
    std::snprintf(gpk, sizeof(gpk), "dwq\\%s%d.gpk", CDwqPackTables::SlotPrefix(hit.slot), hit.generation);
    int64_t size = 0;
    FILE* f = OpenGameFile(gpk, &size);
    if (f != nullptr) {
      uint64_t off = hit.index->Offset(hit.entry);
      uint64_t end = static_cast<uint64_t>(size);
      // With entries at 1000 and 1500 the first may use 500 bytes. The last entry has no
      // successor, so its data are bounded by the end of the file.
      if (hit.entry + 1 < hit.index->Count()) {
        uint64_t next = hit.index->Offset(hit.entry + 1);
        // The data run to the next entry's offset; one that lies before this
        // one or past the file leaves the end of the file as the bound.
        if (next >= off && next <= end) end = next;
      }
      // An offset beyond the file is refused before the subtraction below, which is unsigned and
      // would otherwise wrap to a huge length.
      if (off <= static_cast<uint64_t>(size) && fseeko(f, static_cast<off_t>(off), SEEK_SET) == 0) {
        fromPack = 1;
        bytesLeft = static_cast<int32_t>(std::min<uint64_t>(end - off, INT32_MAX));
        return f;
      }
      std::fclose(f);
      std::string line = std::string("picture pack ") + gpk + ": the entry of " + picture_name +
                         " lies outside the file\n";
      HostDebugOutput(line.c_str());
    }
  }
  int64_t size = 0;
  FILE* f = OpenGameFile(file_path, &size);
  if (f != nullptr) bytesLeft = static_cast<int32_t>(std::clamp<int64_t>(size, 0, INT32_MAX));
  return f;
}

int CPicture::ReadDwqHeader(FILE* f) {
  // The same picture object can load one file after another, so the flags of the last header are
  // cleared before anything can fail.
  isJpeg = 0;
  hasMask = 0;
  isPacked = 0;
  isPng = 0;
  marginsValid = 0;
  if (!DwqRead(this, f, fileHeader, 64)) return 0;
  // Byte 57 gives the payload form. Any character without a case means a plain bitmap with no
  // mask. PNG sets no mask flag here, because only the decoded image tells whether it has alpha.
  const char kind = static_cast<char>(fileHeader[57]);
  switch (kind) {
    case '2': hasMask = 1; break;
    case '3': isPacked = 1; hasMask = 1; break;
    case '5': isJpeg = 1; break;
    case '7': isJpeg = 1; hasMask = 1; break;
    case '8': isPng = 1; break;
    default: break;
  }
  // Stored margins count only with the 'A' mark and a kind that can carry a mask; otherwise the
  // valid rectangle is computed from the mask after loading.
  marginsValid = fileHeader[58] == 'A' && (kind == '2' || kind == '3' || kind == '7' || kind == '8');
  payloadSize = LeI32(fileHeader + 32);
  int64_t w = LeI32(fileHeader + 36);
  // The height may be negative and only its amount is used. Holding it in 64 bits lets even
  // -2147483648 be negated without overflow.
  int64_t h = LeI32(fileHeader + 40);
  if (h < 0) h = -h;
  if (w < 1 || h < 1) return 0;
  if (!DwqPlaneAllowed(this, w, h)) return 0;
  width = static_cast<int32_t>(w);
  height = static_cast<int32_t>(h);
  return 1;
}

// Takes the parts in file order, since each read starts where the last one stopped. loaded is
// cleared first, so each early return leaves a picture that Ready32 refuses to draw.
bool LoadDwqFromStream(CPicture* p, FILE* f, const char** why) {
  p->is8Bit = 0;
  p->loaded = 0;
  p->maskValid = 0;
  if (!p->ReadDwqHeader(f)) {
    *why = "the picture file header is cut short or gives no size";
    return false;
  }
  uint32_t colors[256];
  if (p->isJpeg) {
    // A negative size in the header becomes 2^31 or more here. At the latest DwqRead refuses it,
    // because bytesLeft cannot exceed INT32_MAX.
    uint32_t size = static_cast<uint32_t>(p->payloadSize);
    uint8_t* buffer = DwqLoadBuffer();
    if (buffer == nullptr || size > kDwqLoadBufferBytes) {
      *why = "the JPEG payload is larger than the load buffer";
      return false;
    }
    if (!DwqRead(p, f, buffer, size)) {
      *why = "the JPEG payload is cut short";
      return false;
    }
    // Decode also returns 1 when the image ends before any scan, so ScanDecoded is needed to turn
    // down a file that yielded no pixels.
    if (DecodeJpeg(p, size) != 1 || !DwqJpegDecoder()->ScanDecoded()) {
      const char* error = DwqJpegDecoder()->Error();
      *why = error ? error : "the JPEG payload cannot be decoded";
      return false;
    }
  } else if (p->isPng) {
    CPngHolder* holder = DwqPngHolder();
    const char* error = "no memory";
    if (holder == nullptr || !holder->ReadPng(f, p->bytesLeft, kDwqMaxPlanePixels, &error)) {
      // Called only for the debug line it writes about an oversized picture; the load has failed
      // already.
      if (holder != nullptr && int64_t{holder->Width()} * holder->Height() > kDwqMaxPlanePixels)
        DwqPlaneAllowed(p, holder->Width(), holder->Height());
      *why = error;
      return false;
    }
    // 8-bit output needs both the caller's wish and a PNG stored with 8-bit indices. Any other PNG
    // is expanded to 32 bits even when want8Bit is set.
    if (p->want8Bit && holder->IsIndexed8()) {
      // Palette indices and the picture's own palette; no mask.
      p->is8Bit = 1;
      if (!p->Resize(holder->Width(), holder->Height())) {
        *why = "no memory for the pixels";
        return false;
      }
      // The palette block is allocated once and used again by later 8-bit loads of this picture;
      // palette is a view into it, not a block of its own.
      if (p->paletteBlock == nullptr) {
        p->paletteBlock = AllocAlignedBlock(CPicture::kPaletteBlockBytes);
        p->palette = reinterpret_cast<uint32_t*>(p->paletteBlock);
      }
      if (p->palette == nullptr) {
        *why = "no memory for the palette";
        return false;
      }
      holder->CopyPngPalette(p->IndexBytes(), p->palette);
      p->hasMask = 0;
    } else {
      if (!holder->CanExpand()) {
        *why = "the PNG's colour type and bit depth are not supported";
        return false;
      }
      if (!p->Resize(holder->Width(), holder->Height())) {
        *why = "no memory for the pixels";
        return false;
      }
      holder->ExpandPngRows(p->pixels);
      // The header said nothing about a mask for PNG, so the alpha channel decides, and the mask
      // step below relies on this value.
      p->hasMask = holder->HasAlpha() ? 1 : 0;
    }
  } else {
    if (!p->ReadBmpHeader(f, colors)) {
      *why = "the bitmap header is cut short or not supported";
      return false;
    }
    // The geometry is checked before SetBmpGeometry and Resize use the sizes from the header, so a
    // bad one fails before memory is asked for.
    if (!DwqBmpGeometryOk(p, why)) return false;
    p->SetBmpGeometry();
    if (!p->Resize(p->width, p->height)) {
      *why = "no memory for the pixels";
      return false;
    }
    int ok = p->isPacked ? p->ReadPackedBmpPixels(f, colors) : p->ReadBmpPixels(f, colors);
    if (!ok) {
      *why = "the bitmap pixels are cut short or damaged";
      return false;
    }
  }
  p->loaded = 1;
  if (p->hasMask) {
    if (p->isPng) {
      if (p->CreateMaskBuffer(p->width * p->height)) DwqPngHolder()->ExtractPngAlpha(p->mask);
    } else if (!p->ReadMask(f)) {
      p->loaded = 0;
      p->maskValid = 0;
      *why = "the mask is cut short or damaged";
      return false;
    }
    if (p->marginsValid) {
      const uint8_t* h = p->fileHeader;
      // Margins that reach outside the picture are cut to it.
      p->validLeft = std::clamp<int32_t>(LeI32(h + 20), 0, p->width);
      p->validTop = std::clamp<int32_t>(LeI32(h + 16), 0, p->height);
      // The right and bottom margins are measured inwards: width 100 with a margin of 10 gives a
      // right edge of 90. The 64-bit subtraction keeps an extreme margin from overflowing before
      // the clamp.
      p->validRight = static_cast<int32_t>(std::clamp<int64_t>(int64_t{p->width} - LeI32(h + 24), 0, p->width));
      p->validBottom = static_cast<int32_t>(std::clamp<int64_t>(int64_t{p->height} - LeI32(h + 28), 0, p->height));
    } else {
      // Without stored margins the rectangle is worked out from the mask, which therefore has to
      // be read before this point.
      p->CalcMaskRect();
    }
  }
  return true;
}

int CPicture::LoadDWQ(const char* picture_name, int use8Bit) {
  ++contentsCount;
  if (picture_name == nullptr) return 0;
  // A name that matches means the picture is already here, so the file is not read again. This
  // works because each failure below clears name; otherwise the next call would report a broken
  // picture as loaded.
  if (name[0] != 0 && std::strcmp(picture_name, name) == 0) return 1;
  // "dwq\" + name + ".dwq" must fit the path.
  if (std::strlen(picture_name) + 9 > static_cast<size_t>(kNameSize)) {
    ReportBadPicture(picture_name, "the picture name is too long");
    loaded = 0;
    name[0] = 0;
    return 0;
  }
  want8Bit = use8Bit;
  maskValid = 0;
  // The name is stored before the load starts because messages written on the way, such as that of
  // DwqPlaneAllowed, print it.
  std::snprintf(name, sizeof(name), "%s", picture_name);
  std::snprintf(path, sizeof(path), "%s\\%s.%s", "dwq", picture_name, "dwq");
  FILE* f = OpenDwq(path, name);
  if (f == nullptr) {
    ReportDataFileProblem(path, "picture not loaded: " + DescribeGameFileFailure(path));
    if (g_loadErrorSwitch) ShowDwqLoadError(picture_name);
    FailLoad();
    return 0;
  }
  const char* why = nullptr;
  bool ok = LoadDwqFromStream(this, f, &why);
  // Closed before the result is looked at, so success and failure both release the stream.
  std::fclose(f);
  if (!ok) {
    ReportBadPicture(picture_name, why);
    // For a picture from a pack the path names a file that was not the one read, so the report
    // gives the picture name and says where the data came from.
    ReportDataFileProblem(fromPack ? picture_name : path, std::string("picture not loaded: ") +
                                                             (fromPack ? "(from a picture pack) " : "") +
                                                             (why ? why : "damaged"));
    if (g_loadErrorSwitch) ShowDwqLoadError(picture_name, (std::string("Broken File: ") + (why ? why : "damaged")).c_str());
    FailLoad();
    return 0;
  }
  return 1;
}

void CPicture::FailLoad() {
  // A failed picture keeps no planes: a small broken file must not pin the
  // memory its header asked for. A later load of the same name tries again.
  Flush();
  loaded = 0;
  maskValid = 0;
  name[0] = 0;
}
