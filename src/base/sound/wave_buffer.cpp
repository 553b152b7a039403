/*
 * Reads stored sounds from loose files or voice packs and lays each out as a wave image in the
 * object's own block. The three named loaders find the bytes, record the sound's source and name,
 * and end in LoadWave, which checks the headers, copies or decodes the PCM and closes the stream.
 * The decoder, scratch buffers and voice tables are shared by all CWaveBuffer objects, from the
 * first constructor to the last destructor. When a file or its data fails, Forget clears the sound
 * but not the block.
 */
#include "base/sound/wave_buffer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_access.h"
#include "base/sound/ogg_vorbis_stream.h"
#include "host/byte_order.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "host/sjis.h"

namespace {

// Size of the 64-byte header plus the RIFF head up to the fmt length.
constexpr int kHeadBytes = 84;
constexpr int kRiffHeadBytes = 20;
// A fmt chunk longer than this is not a wave format record.
constexpr uint32_t kMaxFmtBytes = 4096;

struct VoiceTable {
  char prefix[3] = {};
  std::vector<uint8_t> rows;
};

// Shared by every CWaveBuffer: made by the first, freed by the last.
struct WaveShared {
  // Counts the living CWaveBuffer objects; at zero the whole struct is deleted, and table indexes
  // handed out before then end with it.
  int users = 0;
  // Holds the compressed bytes of the load in progress, not decoded output.
  std::unique_ptr<uint8_t[]> decode;
  int64_t decodeSize = 0;
  COggVorbisStream decoder;
  std::vector<VoiceTable> tables;
  std::vector<uint8_t> pcm;  // decoded PCM before it goes to its buffer
};
WaveShared* g_shared = nullptr;


void PutU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

std::string Prefix(const char* name) { return std::string(name, strnlen(name, 2)); }

// Decodes into `out`, growing it up to `limit` bytes; the bytes decoded.
int64_t DecodeOgg(const uint8_t* source, int64_t sourceSize, std::vector<uint8_t>* out, int64_t limit, uint8_t* fixed) {
  if (!g_shared || !source || sourceSize <= 0 || limit <= 0) return 0;
  int64_t pos = 0;
  COggVorbisStream& d = g_shared->decoder;
  // Feeds the decoder from memory; returning 0 once pos reaches sourceSize tells it the stream has
  // ended.
  auto reader = [&](char* dst, long cap) -> long {
    const int64_t n = std::min<int64_t>(cap, sourceSize - pos);
    if (n <= 0) return 0;
    std::memcpy(dst, source + pos, static_cast<size_t>(n));
    pos += n;
    return static_cast<long>(n);
  };
  if (!d.Open(reader, false)) return 0;
  int64_t written = 0;
  uint8_t chunk[COggVorbisStream::kChunkBytes];
  for (;;) {
    const int n = d.Decode(chunk);
    if (n <= 0) break;
    // The last chunk is cut to the limit: if 4096 bytes arrive with room for 1000, 1000 are kept
    // and the loop ends.
    const int64_t take = std::min<int64_t>(n, limit - written);
    if (take > 0) {
      // With fixed set, out is never touched and may be null; DecodeOggFromMemory relies on this.
      if (fixed) {
        std::memcpy(fixed + written, chunk, static_cast<size_t>(take));
      } else {
        out->insert(out->end(), chunk, chunk + take);
      }
      written += take;
    }
    if (written >= limit) break;
  }
  d.Close();
  return written;
}

}  // namespace

int ReserveDecodeBuffer(int64_t size) {
  if (!g_shared) return 0;
  // A buffer that is large enough is kept. Otherwise the old one is freed before the new
  // allocation, so its contents are lost, and a failed allocation leaves no buffer.
  if (g_shared->decode && g_shared->decodeSize >= size) return 1;
  g_shared->decode.reset();
  g_shared->decodeSize = 0;
  if (size <= 0) return 0;
  g_shared->decode.reset(new (std::nothrow) uint8_t[static_cast<size_t>(size)]);
  if (!g_shared->decode) return 0;
  g_shared->decodeSize = size;
  return 1;
}

int64_t DecodeOggFromMemory(const uint8_t* source, int64_t sourceSize, uint8_t* destination, int64_t capacity) {
  if (!destination) return 0;
  return DecodeOgg(source, sourceSize, nullptr, capacity, destination);
}

// Finds the table for the first two characters of the name, reading its file on first use. Tables
// are only appended, so an index stays valid while the shared state lives. A file that can't be
// opened is not remembered, and the next call tries it again.
int GetVoiceTable(const char* prefix) {
  if (!g_shared || !prefix) return -1;
  const std::string p = Prefix(prefix);
  auto& tables = g_shared->tables;
  for (size_t i = 0; i < tables.size(); ++i) {
    if (SjisCompareNoCase(tables[i].prefix, p) == 0) return static_cast<int>(i);
  }
  if (tables.size() >= static_cast<size_t>(CWaveBuffer::kMaxVoiceTables)) return -1;
  char path[64];
  std::snprintf(path, sizeof(path), "cdvaw\\%s.vtb", p.c_str());
  int64_t size = 0;
  FILE* f = OpenGameFile(path, &size);
  if (!f) return -1;
  VoiceTable t;
  // At most two bytes are copied, so the zeroed third byte stays as the terminator.
  std::memcpy(t.prefix, p.c_str(), p.size());
  try {
    t.rows.resize(static_cast<size_t>(std::max<int64_t>(size, 0)));
  } catch (const std::bad_alloc&) {
    std::fclose(f);
    return -1;
  }
  const size_t got = t.rows.empty() ? 0 : std::fread(t.rows.data(), 1, t.rows.size(), f);
  std::fclose(f);
  // After a short read only the bytes that arrived count as rows.
  t.rows.resize(got);
  tables.push_back(std::move(t));
  return static_cast<int>(tables.size() - 1);
}

// A row is 12 bytes: an 8-byte name and a little-endian 32-bit offset. A sound's size is the
// distance to the next row's offset, so rows with offsets 2000 and 5000 give the first one 3000
// bytes.
int64_t SearchVoiceTable(int index, const char* name, int64_t* size) {
  if (size) *size = 0;
  if (!g_shared || !name || index < 0 || index >= static_cast<int>(g_shared->tables.size())) return -1;
  const std::vector<uint8_t>& rows = g_shared->tables[static_cast<size_t>(index)].rows;
  const size_t count = rows.size() / 12;
  for (size_t i = 0; i < count; ++i) {
    char rowName[9] = {};
    std::memcpy(rowName, rows.data() + i * 12, 8);
    // Only the first 8 bytes of the name take part, as a row has room for no more; rowName's ninth
    // byte is its terminator.
    if (SjisCompareNoCase(std::string_view(name, strnlen(name, 8)), rowName) != 0) continue;
    // The last row only marks where the data before it ends.
    if (i + 1 >= count) return -1;
    const int64_t offset = LeU32(rows.data() + i * 12 + 8);
    const int64_t next = LeU32(rows.data() + (i + 1) * 12 + 8);
    if (next <= offset) return -1;
    if (size) *size = next - offset;
    return offset;
  }
  return -1;
}

CWaveBuffer::CWaveBuffer() {
  if (!g_shared) {
    g_shared = new WaveShared();
    ReserveDecodeBuffer(kDecodeBufferStart);
  }
  ++g_shared->users;
}

CWaveBuffer::~CWaveBuffer() {
  delete[] data_;
  if (g_shared && --g_shared->users == 0) {
    delete g_shared;
    g_shared = nullptr;
  }
}

int CWaveBuffer::CreateBuffer(uint32_t size) {
  // The test is strict, so a request for exactly the present capacity allocates again. Old
  // contents are not carried over; when allocation fails in LoadWave, its fail path clears pcm_,
  // which would otherwise point into the freed block.
  if (data_ && size < capacity_) return 1;
  delete[] data_;
  data_ = new (std::nothrow) uint8_t[size ? size : 1];
  if (!data_) {
    capacity_ = 0;
    HostMessageBox("ERROR", SjisLiteral("メモリー不足\nCWaveBuffer::CreateBuffer"));
    return 0;
  }
  capacity_ = size;
  return 1;
}

void CWaveBuffer::Hold(ESource source, const char* name) {
  source_ = source;
  std::snprintf(name_, sizeof(name_), "%s", name);
}

// The block and its capacity stay, so the next load can reuse them.
void CWaveBuffer::Forget() {
  source_ = kNone;
  name_[0] = 0;
  pcm_ = nullptr;
  pcmSize_ = 0;
}

int CWaveBuffer::LoadVaw(const char* folder, const char* name) {
  if (!name) return 0;
  // Set before the file is opened so that LoadWave's failure messages can name the sound; a
  // failure clears it again.
  Hold(kFolder, name);
  char path[600];
  if (folder && *folder) {
    std::snprintf(path, sizeof(path), "vaw\\%s\\%s.vaw", folder, name);
  } else {
    std::snprintf(path, sizeof(path), "vaw\\%s.vaw", name);
  }
  return LoadWaveFile(path);
}

int CWaveBuffer::LoadCDVaw(const char* name) {
  if (!name) return 0;
  Hold(kVoiceFile, name);
  char path[600];
  std::snprintf(path, sizeof(path), "cdvaw\\%s\\%s.vaw", Prefix(name).c_str(), name);
  return LoadWaveFile(path);
}

int CWaveBuffer::LoadWaveFile(const char* path) {
  int64_t size = 0;
  FILE* f = OpenGameFile(path, &size);
  if (!f) {
    Forget();
    return 0;
  }
  // The file's own length bounds the image (a stream in the archive goes on
  // into the next file's bytes otherwise).
  return LoadWave(f, size > 0 ? size : -1);
}

int CWaveBuffer::LoadPackVaw(const char* name) {
  if (!name) return 0;
  // Only a sound that came from a pack answers for a pack voice: a sound
  // effect of the same name held from its folder does not.
  if (source_ == kPack && SjisCompareNoCase(name, name_) == 0) return 1;
  const int index = GetVoiceTable(name);
  if (index < 0) {
    Forget();
    return 0;
  }
  char path[64];
  std::snprintf(path, sizeof(path), "cdvaw\\%s.vpk", Prefix(name).c_str());
  int64_t packSize = 0;
  FILE* f = OpenGameFile(path, &packSize);
  if (!f) {
    Forget();
    return 0;
  }
  int64_t size = 0;
  const int64_t offset = SearchVoiceTable(index, name, &size);
  // Offsets count from the start of the pack, which is where the opened stream stands. Inside an
  // archive that is not the start of the underlying file, hence SEEK_CUR.
  if (offset < 0 || offset >= packSize || fseeko(f, static_cast<off_t>(offset), SEEK_CUR) != 0) {
    std::fclose(f);
    Forget();
    return 0;
  }
  Hold(kPack, name);
  // The table's size is cut to what the pack still holds behind the offset.
  return LoadWave(f, std::min(size, packSize - offset));
}

int CWaveBuffer::LoadWave(FILE* stream, int64_t entrySize) {
  if (!stream) {
    Forget();
    return 0;
  }
  // Every failure from here on leaves through this lambda, so the stream is closed once and no
  // half-loaded sound stays held.
  auto fail = [&](const char* why) {
    if (why) {
      std::string line = std::string("vaw: ") + name_ + ": " + why;
      HostDebugOutput(line.c_str());
    }
    std::fclose(stream);
    Forget();
    return 0;
  };
  uint8_t head[kHeadBytes];
  if (std::fread(head, 1, kHeadBytes, stream) != static_cast<size_t>(kHeadBytes)) return fail("header cut short");
  const char kind = static_cast<char>(head[57]);
  const uint32_t riffSize = LeU32(head + 68);
  const uint32_t fmtBytes = LeU32(head + 80);
  if (fmtBytes < 16 || fmtBytes > kMaxFmtBytes) return fail("no wave format record");
  std::vector<uint8_t> fmt(fmtBytes);
  if (std::fread(fmt.data(), 1, fmtBytes, stream) != fmtBytes) return fail("format cut short");
  WaveFormat w;
  w.formatTag = LeU16(&fmt[0]);
  w.channels = LeU16(&fmt[2]);
  w.samplesPerSecond = LeU32(&fmt[4]);
  w.averageBytesPerSecond = LeU32(&fmt[8]);
  w.blockAlign = LeU16(&fmt[12]);
  w.bitsPerSample = LeU16(&fmt[14]);
  // A 16-byte format record ends before this field, so it reads as 0.
  w.extraSize = fmtBytes >= 18 ? LeU16(&fmt[16]) : 0;
  if (w.channels == 0 || w.blockAlign == 0 || w.averageBytesPerSecond == 0) return fail("empty wave format");
  uint8_t dataHead[8];
  if (std::fread(dataHead, 1, 8, stream) != 8) return fail("data head cut short");
  const int64_t field = LeU32(dataHead + 4);
  // What the entry still holds behind the "data" head.
  const int64_t rest = (entrySize > 0 ? entrySize : static_cast<int64_t>(kDecodeBufferStart)) - 92 - fmtBytes;
  if (rest <= 0) return fail("no sound data");
  if (kind == '1') return fail("stored kind 1 is not playable");

  // Where the PCM starts in the block: 20 + 16 + 8 = 44 for a 16-byte format.
  const uint32_t front = kRiffHeadBytes + fmtBytes + 8;
  uint32_t pcmSize = 0;
  // Kind '0' is PCM stored as it is; '1' was refused above, and any other value is decoded as Ogg
  // Vorbis.
  if (kind == '0') {
    const int64_t want = std::min<int64_t>({field, static_cast<int64_t>(riffSize), rest});
    // No reason is logged here: when memory runs out, CreateBuffer has already shown its message.
    if (want <= 0 || !CreateBuffer(front + static_cast<uint32_t>(want))) return fail(nullptr);
    pcmSize = static_cast<uint32_t>(std::fread(data_ + front, 1, static_cast<size_t>(want), stream));
  } else {
    if (!ReserveDecodeBuffer(rest)) return fail("no room to read the data");
    const size_t got = std::fread(g_shared->decode.get(), 1, static_cast<size_t>(rest), stream);
    std::vector<uint8_t>& pcm = g_shared->pcm;
    pcm.clear();
    // Keeps front + decoded within the 32-bit size that CreateBuffer takes.
    const int64_t limit = std::min<int64_t>(field, 0xFFFFFFFFll - front);
    const int64_t decoded = DecodeOgg(g_shared->decode.get(), static_cast<int64_t>(got), &pcm, limit, nullptr);
    if (decoded <= 0) return fail("nothing decoded");
    if (!CreateBuffer(front + static_cast<uint32_t>(decoded))) return fail(nullptr);
    std::memcpy(data_ + front, pcm.data(), static_cast<size_t>(decoded));
    pcmSize = static_cast<uint32_t>(decoded);
    // The scratch vector normally keeps its memory for the next load; above 13107200 bytes it is
    // given back.
    if (pcm.capacity() > static_cast<size_t>(kDecodeBufferStart) * 8) std::vector<uint8_t>().swap(pcm);
  }
  if (pcmSize == 0) return fail("no sound data");
  std::memcpy(data_, head + 64, kRiffHeadBytes);
  std::memcpy(data_ + kRiffHeadBytes, fmt.data(), fmtBytes);
  std::memcpy(data_ + kRiffHeadBytes + fmtBytes, dataHead, 4);
  // The length written is the number of bytes really held, which may be less than the file's own
  // field.
  PutU32(data_ + kRiffHeadBytes + fmtBytes + 4, pcmSize);
  format_ = w;
  pcm_ = data_ + front;
  pcmSize_ = pcmSize;
  std::fclose(stream);
  return 1;
}
