// Wave buffers read from folder voices, voice files and packs, and what they
// do with damaged files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/sound/wave_buffer.h"
#include "host/host_dialog.h"
#include "support/scratch.h"
#include "writers/sound_writer.h"

namespace {

// Writes generated sound files into a scratch folder, loads them with one wave buffer and checks
// the PCM, the header fields and the name it then reports. Voices come from plain folders, from
// the disc folder tree or from a pack reached through its index. Tests reuse the same buffer
// across several loads, so they also cover what an earlier load leaves behind. The byte helpers
// read or patch little-endian fields, which is how damaged files are made from good ones.
uint32_t U32At(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
// Overwrites four existing bytes, lowest first, and never grows the vector, so `at + 4` must not
// exceed its size.
void PutU32At(std::vector<uint8_t>* v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) (*v)[at + static_cast<size_t>(i)] = static_cast<uint8_t>(x >> (8 * i));
}

// Compares signed 16-bit little-endian samples and returns the largest gap, or 0 for empty input.
// The length comes from `b` alone, so `a` must hold at least as many bytes; callers assert equal
// sizes first.
int MaxDifference(const uint8_t* a, const std::vector<uint8_t>& b) {
  int worst = 0;
  for (size_t i = 0; i + 1 < b.size(); i += 2) {
    const int x = static_cast<int16_t>(a[i] | (a[i + 1] << 8));
    const int y = static_cast<int16_t>(b[i] | (b[i + 1] << 8));
    worst = std::max(worst, std::abs(x - y));
  }
  return worst;
}

struct WaveBufferTest : ::testing::Test {
  ScratchDir dir;
  CWaveBuffer wave;
};

TEST_F(WaveBufferTest, PlainPcmIsLaidOutLikeAWaveFile) {
  const SoundPcm pcm = SineWave(2, 22050, 1000, 440, 12000);
  dir.Write("vaw/se/beep.vaw", VawImage(pcm, '0'));
  dir.Write("vaw/top.vaw", VawImage(ConstantWave(1, 8000, 10, 5), '0'));
  ASSERT_EQ(wave.LoadVaw("se", "beep"), 1);
  EXPECT_STREQ(wave.Name(), "beep");
  EXPECT_EQ(wave.Format().channels, 2);
  EXPECT_EQ(wave.Format().samplesPerSecond, 22050u);
  // 22,050 frames of two 16-bit channels make 22050 * 4 = 88200 bytes.
  EXPECT_EQ(wave.Format().averageBytesPerSecond, 88200u);
  ASSERT_EQ(wave.PcmSize(), pcm.bytes.size());
  EXPECT_EQ(std::memcmp(wave.Pcm(), pcm.bytes.data(), pcm.bytes.size()), 0);
  EXPECT_EQ(std::memcmp(wave.Data(), "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(wave.Data() + 36, "data", 4), 0);
  EXPECT_EQ(U32At(wave.Data() + 40), pcm.bytes.size());
  EXPECT_EQ(wave.Pcm(), wave.Data() + 44);
  // A null folder means the file lies directly in vaw/; its 10 mono frames take 20 bytes.
  ASSERT_EQ(wave.LoadVaw(nullptr, "top"), 1);
  EXPECT_EQ(wave.PcmSize(), 20u);
  EXPECT_EQ(wave.LoadVaw("se", "missing"), 0);
  // A failed load also clears the name, so the previous sound is no longer reported as loaded.
  EXPECT_STREQ(wave.Name(), "");
  EXPECT_EQ(wave.LoadVaw("se", nullptr), 0);
}

TEST_F(WaveBufferTest, OggVorbisIsDecodedAtLoad) {
  const SoundPcm pcm = SineWave(1, 22050, 22050, 300, 10000);
  dir.Write("vaw/se/tone.vaw", VawImage(pcm, '2'));
  ASSERT_EQ(wave.LoadVaw("se", "tone"), 1);
  ASSERT_EQ(wave.PcmSize(), pcm.bytes.size());
  // Vorbis is lossy, so samples are only required to stay near the source, whose amplitude is
  // 10000.
  EXPECT_LT(MaxDifference(wave.Pcm(), pcm.bytes), 1500);
  // Longer than the decode buffer at first: a folder file is read whole.
  const SoundPcm noise = NoiseWave(2, 44100, 44100 * 30);
  const std::vector<uint8_t> ogg = EncodeOggVorbis(noise, 1.0f);
  // Keeps the case meaningful: if the encoded noise fitted the starting buffer, the load below
  // would not exercise a longer file.
  ASSERT_GT(ogg.size(), static_cast<size_t>(CWaveBuffer::kDecodeBufferStart));
  dir.Write("vaw/se/long.vaw", VawOggImage(noise, ogg, static_cast<uint32_t>(noise.bytes.size())));
  ASSERT_EQ(wave.LoadVaw("se", "long"), 1);
  EXPECT_EQ(wave.PcmSize(), noise.bytes.size());
}

TEST_F(WaveBufferTest, PackVoicesComeThroughTheirIndexOnce) {
  const SoundPcm a = ConstantWave(1, 11025, 100, 111), b = ConstantWave(1, 11025, 200, 222);
  VoicePack p = MakeVoicePack({{"ab001", VawImage(a, '0')}, {"ab002", VawImage(b, '2')}});
  dir.Write("cdvaw/ab.vtb", p.index);
  dir.Write("cdvaw/ab.vpk", p.pack);
  EXPECT_EQ(p.index.size(), 36u);  // two voices and the closing row
  // Names match without regard to case, and their first two letters select the index and pack,
  // here cdvaw/ab.
  ASSERT_EQ(wave.LoadPackVaw("AB002"), 1);
  EXPECT_EQ(wave.PcmSize(), b.bytes.size());
  ASSERT_EQ(wave.LoadPackVaw("ab001"), 1);
  EXPECT_EQ(wave.PcmSize(), a.bytes.size());
  // The same voice again is not read again.
  std::remove("cdvaw/ab.vpk");
  EXPECT_EQ(wave.LoadPackVaw("AB001"), 1);
  EXPECT_EQ(wave.LoadPackVaw("ab002"), 0);
  EXPECT_STREQ(wave.Name(), "");
  dir.Write("cdvaw/ab.vpk", p.pack);
  EXPECT_EQ(wave.LoadPackVaw("ab003"), 0);  // not in the index
  EXPECT_EQ(wave.LoadPackVaw(""), 0);       // the closing row names no voice
  EXPECT_EQ(wave.LoadPackVaw("cd001"), 0);  // no index
  dir.Write("cdvaw/cd/cd001.vaw", VawImage(a, '0'));
  EXPECT_EQ(wave.LoadCDVaw("cd001"), 1);
  EXPECT_EQ(wave.PcmSize(), a.bytes.size());
}

// A matching name is not enough to skip reading, because the held sound may come from a folder.
// The lengths tell the two apart: 50 frames are 100 bytes, 80 frames are 160.
TEST_F(WaveBufferTest, ASoundOfTheSameNameFromAFolderIsNotTakenForAPackVoice) {
  dir.Write("vaw/se/ab001.vaw", VawImage(ConstantWave(1, 11025, 50, 7), '0'));
  VoicePack p = MakeVoicePack({{"ab001", VawImage(ConstantWave(1, 11025, 80, 9), '0')}});
  dir.Write("cdvaw/ab.vtb", p.index);
  dir.Write("cdvaw/ab.vpk", p.pack);
  ASSERT_EQ(wave.LoadVaw("se", "ab001"), 1);
  EXPECT_EQ(wave.PcmSize(), 100u);
  ASSERT_EQ(wave.LoadPackVaw("ab001"), 1);
  EXPECT_EQ(wave.PcmSize(), 160u);
}

TEST_F(WaveBufferTest, DamagedFilesFailCleanlyOrKeepOnlyWhatTheyHold) {
  const SoundPcm pcm = ConstantWave(1, 8000, 400, 1234);
  const std::vector<uint8_t> good = VawImage(pcm, '0');
  const std::vector<uint8_t> goodOgg = VawImage(NoiseWave(1, 22050, 22050 * 4), '2');
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int result;
    // For a load that succeeds, 0 means the exact size is not checked, only that some PCM was
    // kept.
    uint32_t pcmSize;
  };
  std::vector<Case> cases;
  cases.push_back({"empty file", {}, 0, 0});
  cases.push_back({"header cut", std::vector<uint8_t>(good.begin(), good.begin() + 70), 0, 0});
  cases.push_back({"fmt cut", std::vector<uint8_t>(good.begin(), good.begin() + 90), 0, 0});
  // Takes the image by value, so each patched copy leaves the good one unchanged for the next
  // case.
  auto withField = [&](std::vector<uint8_t> v, size_t at, uint32_t x) {
    PutU32At(&v, at, x);
    return v;
  };
  cases.push_back({"fmt length 8", withField(good, 80, 8), 0, 0});
  cases.push_back({"fmt length 4 GB", withField(good, 80, 0xFFFFFFF0u), 0, 0});
  cases.push_back({"no bytes per second", withField(good, 92, 0), 0, 0});
  // A size field larger than the file is held to the bytes present, 400 frames * 2 = 800, while a
  // smaller one, as in the case with 100, is obeyed.
  cases.push_back({"data size 4 GB", withField(good, 104, 0xFFFFFFFFu), 1, 800});
  cases.push_back({"RIFF size 4 GB", withField(good, 68, 0xFFFFFFFFu), 1, 800});
  cases.push_back({"data size smaller", withField(good, 104, 100), 1, 100});
  cases.push_back({"PCM cut short", std::vector<uint8_t>(good.begin(), good.end() - 300), 1, 500});
  std::vector<uint8_t> kind1 = good;
  kind1[57] = '1';
  cases.push_back({"kind 1", kind1, 0, 0});
  std::vector<uint8_t> broken = good;
  broken[57] = '2';
  cases.push_back({"PCM marked as Ogg", broken, 0, 0});
  cases.push_back({"Ogg cut to its headers", std::vector<uint8_t>(goodOgg.begin(), goodOgg.begin() + 200), 0, 0});
  cases.push_back({"Ogg cut in the middle", std::vector<uint8_t>(goodOgg.begin(), goodOgg.begin() + goodOgg.size() / 2), 1, 0});
  cases.push_back({"Ogg with a smaller data size", withField(goodOgg, 104, 1000), 1, 1000});
  for (const Case& c : cases) {
    // Each case overwrites the same file name, so this loop also relies on folder loads reading
    // the file again even when the name is unchanged.
    dir.Write("vaw/se/bad.vaw", c.bytes);
    EXPECT_EQ(wave.LoadVaw("se", "bad"), c.result) << c.what;
    if (c.result) {
      if (c.pcmSize) {
        EXPECT_EQ(wave.PcmSize(), c.pcmSize) << c.what;
      }
      EXPECT_GT(wave.PcmSize(), 0u) << c.what;
      // The reported PCM must end inside the allocated buffer, whatever the damaged size fields
      // claimed.
      EXPECT_LE(wave.Pcm() + wave.PcmSize(), wave.Data() + wave.Capacity()) << c.what;
    } else {
      EXPECT_STREQ(wave.Name(), "") << c.what;
    }
  }
  HostTakeDebugLines();
  // An index row whose voice lies beyond the pack, and a pack entry too
  // short for its own header.
  std::vector<uint8_t> index(36, 0);
  std::memcpy(&index[0], "zz001", 5);
  PutU32At(&index, 8, 5000);
  std::memcpy(&index[12], "zz002", 5);
  PutU32At(&index, 20, 9000);
  std::memcpy(&index[24], "zz003", 5);
  PutU32At(&index, 32, 9050);
  dir.Write("cdvaw/zz.vtb", index);
  std::vector<uint8_t> pack = good;
  // A complete voice image sits at offset 9000, so zz002 can fail only because its index entry
  // allows 50 bytes.
  pack.insert(pack.begin(), 9000, uint8_t{0});
  dir.Write("cdvaw/zz.vpk", std::vector<uint8_t>(100, 0));
  EXPECT_EQ(wave.LoadPackVaw("zz001"), 0);
  dir.Write("cdvaw/zz.vpk", pack);
  EXPECT_EQ(wave.LoadPackVaw("zz002"), 0);
}

}  // namespace
