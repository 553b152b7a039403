// zav-vaw: voice and sound-effect files.
//   zav-vaw make IN.wav|IN.ogg OUT.vaw [--ogg [--quality Q]]
//     writes a ".vaw" file: a WAV's PCM as it is (kind '0'), or with --ogg
//     encoded as Ogg Vorbis; an Ogg Vorbis file as it is (kind '2').
//   zav-vaw show FILE.vaw
//     prints what the file holds and what the engine makes of it.
//   zav-vaw pack OUT_DIR PP FILE.vaw...
//     writes the voice pack OUT_DIR/PP.vpk with its index OUT_DIR/PP.vtb.
//
// A ".vaw" is a 64-byte header (byte 57 the kind: '0' PCM, '1' not playable,
// any other Ogg Vorbis), a RIFF wave head ("RIFF", size, "WAVE", "fmt ", its
// length L and the wave format record), a "data" head whose size is the
// PCM's, then the PCM bytes or the Ogg Vorbis stream.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/sound/wave_buffer.h"
#include "host/byte_order.h"
#include "writers/archive_writer.h"
#include "writers/sound_writer.h"
#include "writers/tool_args.h"

namespace {

const ToolInfo kTool{
    "zav-vaw",
    "usage: zav-vaw make IN.wav|IN.ogg OUT.vaw [--ogg [--quality Q]]\n"
    "         writes a voice or sound file: a WAV's PCM as it is (kind 0), or with\n"
    "         --ogg encoded as Ogg Vorbis (Q from -0.1 to 1, default 0.4); an Ogg\n"
    "         Vorbis file as it is (kind 2)\n"
    "       zav-vaw show FILE.vaw\n"
    "         prints the file's kind, format and sizes, and what the engine decodes\n"
    "       zav-vaw pack OUT_DIR PP FILE.vaw...\n"
    "         writes the voice pack OUT_DIR/PP.vpk and its index OUT_DIR/PP.vtb of the\n"
    "         voices FILE (named by their file names, at most 8 characters)\n"};

constexpr size_t kHead = 64;

bool HasTag(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

std::string Base(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// A WAV file's PCM: "RIFF" .. "WAVE", then chunks; "fmt " must say PCM
// (tag 1) of 8 or 16 bits.
bool ReadWav(const std::vector<uint8_t>& b, SoundPcm* pcm, std::string* why) {
  if (!HasTag(b, 0, "RIFF") || !HasTag(b, 8, "WAVE")) return *why = "not a WAV file (no RIFF WAVE head)", false;
  bool have_fmt = false, have_data = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t len = LeU32(b.data() + at + 4);
    const size_t body = at + 8;
    const size_t end = body + std::min<size_t>(len, b.size() - body);
    if (HasTag(b, at, "fmt ") && len >= 16 && body + 16 <= b.size()) {
      const uint16_t tag = LeU16(b.data() + body);
      pcm->channels = LeU16(b.data() + body + 2);
      pcm->samplesPerSecond = static_cast<int>(LeU32(b.data() + body + 4));
      pcm->bitsPerSample = LeU16(b.data() + body + 14);
      if (tag != 1 && tag != 0xFFFE) return *why = "the WAV is not plain PCM (format " + std::to_string(tag) + ")", false;
      if (pcm->bitsPerSample != 8 && pcm->bitsPerSample != 16)
        return *why = std::to_string(pcm->bitsPerSample) + "-bit samples (8 or 16 are played)", false;
      if (pcm->channels < 1 || pcm->channels > 2) return *why = std::to_string(pcm->channels) + " channels (1 or 2 are played)", false;
      have_fmt = true;
    } else if (HasTag(b, at, "data")) {
      pcm->bytes.assign(b.begin() + static_cast<std::ptrdiff_t>(body), b.begin() + static_cast<std::ptrdiff_t>(end));
      have_data = true;
    }
    at = body + len + (len & 1);
  }
  if (!have_fmt) return *why = "the WAV has no \"fmt \" chunk", false;
  if (!have_data || pcm->bytes.empty()) return *why = "the WAV has no sound data", false;
  const size_t align = static_cast<size_t>(pcm->channels * pcm->bitsPerSample / 8);
  pcm->bytes.resize(pcm->bytes.size() / align * align);
  return true;
}

// The channels and rate of an Ogg Vorbis stream (its identification header)
// and the PCM bytes the engine's decoder makes of it.
bool ReadOgg(const std::vector<uint8_t>& b, SoundPcm* format, uint32_t* pcm_bytes, std::string* why) {
  if (!HasTag(b, 0, "OggS")) return *why = "not an Ogg file (no \"OggS\" page)", false;
  const uint8_t id[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  size_t at = 0;
  while (at + 16 <= b.size() && std::memcmp(b.data() + at, id, sizeof id) != 0) ++at;
  if (at + 16 > b.size()) return *why = "an Ogg file without Vorbis sound", false;
  format->channels = b[at + 11];
  format->samplesPerSecond = static_cast<int>(LeU32(b.data() + at + 12));
  format->bitsPerSample = 16;
  if (format->channels < 1 || format->channels > 2 || format->samplesPerSecond < 1)
    return *why = "a Vorbis stream of " + std::to_string(format->channels) + " channels", false;
  // The last page's granule position counts the frames; the decoder may give
  // a few more or less, so it decides with room to spare.
  int64_t frames = 0;
  for (size_t p = 0; p + 14 <= b.size(); ++p)
    if (std::memcmp(b.data() + p, "OggS", 4) == 0) frames = std::max<int64_t>(frames, static_cast<int64_t>(LeU64(b.data() + p + 6)));
  const int64_t room = (frames + 65536) * format->channels * 2;
  if (room > 0xFFFFFFF0ll) return *why = "the sound is too long for a voice file", false;
  std::vector<uint8_t> pcm(static_cast<size_t>(room));
  CWaveBuffer keep;  // the decoder's shared state lives while a buffer does
  const int64_t n = DecodeOggFromMemory(b.data(), static_cast<int64_t>(b.size()), pcm.data(), room);
  if (n <= 0) return *why = "the Ogg Vorbis stream does not decode", false;
  *pcm_bytes = static_cast<uint32_t>(n);
  return true;
}

int Make(int argc, char** argv) {
  std::vector<std::string> pos;
  bool ogg = false;
  float quality = 0.4f;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--ogg") {
      ogg = true;
    } else if (a == "--quality") {
      char* end = nullptr;
      const float q = i + 1 < argc ? std::strtof(argv[i + 1], &end) : 0;
      if (i + 1 >= argc || *end || q < -0.1f || q > 1.0f) return ToolUsageError(kTool, "--quality takes -0.1 to 1");
      quality = q;
      ++i;
    } else if (a.size() > 1 && a[0] == '-') {
      return ToolUsageError(kTool, "unknown option " + a);
    } else {
      pos.push_back(a);
    }
  }
  if (pos.size() != 2) return ToolUsageError(kTool);
  const std::string& in = pos[0];
  const std::string& out = pos[1];
  if (!ToolInputFile(kTool, in) || !ToolOutputFolder(kTool, out)) return 1;
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(in, &bytes)) return ToolFail(kTool, "cannot read " + in);
  std::string why;
  std::vector<uint8_t> vaw;
  if (HasTag(bytes, 0, "OggS")) {
    SoundPcm format;
    uint32_t pcm_bytes = 0;
    if (!ReadOgg(bytes, &format, &pcm_bytes, &why)) return ToolFail(kTool, in + ": " + why);
    vaw = VawOggImage(format, bytes, pcm_bytes, '2');
  } else {
    SoundPcm pcm;
    if (!ReadWav(bytes, &pcm, &why)) return ToolFail(kTool, in + ": " + why);
    if (ogg && pcm.bitsPerSample != 16) return ToolFail(kTool, in + ": --ogg takes 16-bit samples");
    vaw = ogg ? VawOggImage(pcm, EncodeOggVorbis(pcm, quality), static_cast<uint32_t>(pcm.bytes.size()), '2')
              : VawImage(pcm, '0');
  }
  // A voice read from its own file is read up to this length; an Ogg voice
  // beyond it is cut short (a pack entry is read whole).
  if (vaw[57] != '0' && vaw.size() > static_cast<size_t>(CWaveBuffer::kDecodeBufferStart))
    std::fprintf(stderr, "zav-vaw: %s: %zu bytes; the game reads a voice file's first %d bytes, so put it in a pack\n",
                 out.c_str(), vaw.size(), CWaveBuffer::kDecodeBufferStart);
  if (!WriteFileBytes(out, vaw)) return ToolFail(kTool, "cannot write " + out);
  return 0;
}

int Show(int argc, char** argv) {
  if (argc != 3) return ToolUsageError(kTool);
  const std::string path = argv[2];
  if (!ToolInputFile(kTool, path)) return 1;
  std::vector<uint8_t> b;
  if (!ReadFileBytes(path, &b)) return ToolFail(kTool, "cannot read " + path);
  if (b.size() < kHead + 28) return ToolFail(kTool, path + ": " + std::to_string(b.size()) + " bytes, too short for a voice file");
  const char kind = static_cast<char>(b[57]);
  const uint32_t fmt_len = LeU32(b.data() + 80);
  if (fmt_len < 16 || 84 + static_cast<size_t>(fmt_len) + 8 > b.size())
    return ToolFail(kTool, path + ": the wave format record is missing or cut short");
  const uint8_t* f = b.data() + 84;
  const uint32_t data_size = LeU32(b.data() + 88 + fmt_len);
  const size_t payload = b.size() - 92 - fmt_len;
  std::printf("kind %c (%s)\n", kind, kind == '0' ? "PCM" : kind == '1' ? "stored, not playable" : "Ogg Vorbis");
  std::printf("format %u channels %u rate %u bits %u block %u bytes/s %u\n", LeU16(f), LeU16(f + 2), LeU32(f + 4),
              LeU16(f + 14), LeU16(f + 12), LeU32(f + 8));
  std::printf("data size %u payload %zu\n", data_size, payload);
  // What the engine makes of it, read as a voice file is.
  CWaveBuffer wave;
  FILE* stream = std::fopen(path.c_str(), "rb");
  if (!stream || !wave.LoadWave(stream, -1)) {
    std::printf("engine: not playable\n");
    return 1;
  }
  const uint32_t bps = wave.Format().averageBytesPerSecond;
  std::printf("engine: pcm %u bytes, %llu ms\n", wave.PcmSize(),
              bps ? static_cast<unsigned long long>(wave.PcmSize()) * 1000ull / bps : 0ull);
  return 0;
}

int Pack(int argc, char** argv) {
  if (argc < 5) return ToolUsageError(kTool);
  const std::string dir = argv[2], prefix = argv[3];
  if (!ToolInputFolder(kTool, dir)) return 1;
  if (prefix.size() != 2) return ToolUsageError(kTool, "PP is the voices' first two characters");
  std::vector<std::pair<std::string, std::vector<uint8_t>>> voices;
  for (int i = 4; i < argc; ++i) {
    const std::string name = Base(argv[i]);
    if (name.size() > 8) return ToolFail(kTool, std::string(argv[i]) + ": a voice in a pack has a name of at most 8 characters");
    if (name.compare(0, 2, prefix) != 0)
      return ToolFail(kTool, std::string(argv[i]) + ": the name does not begin with " + prefix);
    std::vector<uint8_t> bytes;
    if (!ToolInputFile(kTool, argv[i])) return 1;
    if (!ReadFileBytes(argv[i], &bytes)) return ToolFail(kTool, std::string("cannot read ") + argv[i]);
    voices.emplace_back(name, std::move(bytes));
  }
  const VoicePack p = MakeVoicePack(voices);
  if (!WriteFileBytes(dir + "/" + prefix + ".vtb", p.index) || !WriteFileBytes(dir + "/" + prefix + ".vpk", p.pack))
    return ToolFail(kTool, "cannot write " + dir + "/" + prefix + ".vtb and .vpk");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int rc = ToolCommonOptions(kTool, argc, argv); rc >= 0) return rc;
  if (argc < 2) return ToolUsageError(kTool);
  const std::string cmd = argv[1];
  if (cmd == "make") return Make(argc, argv);
  if (cmd == "show") return Show(argc, argv);
  if (cmd == "pack") return Pack(argc, argv);
  return ToolUsageError(kTool);
}
