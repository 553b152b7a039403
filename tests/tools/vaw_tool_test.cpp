// zav-vaw: voice and sound files from WAV and Ogg Vorbis, checked against a
// file written byte by byte from the layout, read back as the engine reads
// them, and packed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/sound/wave_buffer.h"
#include "support/scratch.h"
#include "writers/sound_writer.h"

namespace {

// Drives the built zav-vaw through the shell and compares its files with bytes put together here
// by hand. U16, U32 and Format build the chunks that a WAV and a voice file share. PCM output is
// held to the layout byte for byte, while Ogg output is judged by what CWaveBuffer decodes from
// it. File names are relative, so a test needs its ScratchDir before the first RunVaw.
const std::string kTool = std::string(ZAV_BINARY_DIR) + "/bin/zav-vaw ";

// The two streams stay in out.txt and err.txt after the call, which is why the assertions can
// print err.txt without asking for it here.
int RunVaw(const std::string& args, std::string* out = nullptr, std::string* err = nullptr) {
  const int raw = std::system((kTool + args + " >out.txt 2>err.txt").c_str());
  if (out) *out = ReadTextFile("out.txt");
  if (err) *err = ReadTextFile("err.txt");
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Low byte first, whatever the host's byte order: 11025 is 0x2B11 and goes out as 0x11, 0x2B.
void U16(std::string* s, unsigned v) {
  s->push_back(static_cast<char>(v & 255));
  s->push_back(static_cast<char>(v >> 8 & 255));
}
void U32(std::string* s, unsigned v) {
  U16(s, v & 0xFFFF);
  U16(s, v >> 16);
}

// The wave format record of 16-bit PCM.
std::string Format(unsigned channels, unsigned rate) {
  // The fields add up to 16 bytes, the chunk length that the callers write in front. One channel
  // at 11025 gives 22050 bytes a second and blocks of 2 bytes.
  std::string f;
  U16(&f, 1);
  U16(&f, channels);
  U32(&f, rate);
  U32(&f, rate * channels * 2);
  U16(&f, channels * 2);
  U16(&f, 16);
  return f;
}

TEST(VawTool, AWavBecomesTheFileOfTheLayout) {
  ScratchDir dir;
  std::string pcm;
  // 100 samples make 200 bytes. From i = 64 on the value passes 32767, so samples that are
  // negative as signed numbers are covered too.
  for (int i = 0; i < 100; ++i) U16(&pcm, static_cast<unsigned>((i * 517) & 0xFFFF));
  // A WAV as a sound editor saves it, with a chunk the tool steps over.
  std::string wav = "RIFF";
  // A RIFF size counts what follows the size field: "WAVE", then each chunk with its 8-byte head.
  // Here that is 48 + 200 = 248; the voice file below lacks the 12 bytes of LIST and has 236.
  U32(&wav, 4 + 8 + 16 + 8 + 4 + 8 + static_cast<unsigned>(pcm.size()));
  wav += "WAVEfmt ";
  U32(&wav, 16);
  wav += Format(1, 11025);
  wav += "LIST";
  U32(&wav, 4);
  wav += "INFO";
  wav += "data";
  U32(&wav, static_cast<unsigned>(pcm.size()));
  wav += pcm;
  dir.Write("in.wav", wav);
  // The voice file: 64 header bytes with the kind '0' at 57, the RIFF head,
  // the format record and the "data" head of the PCM's size.
  std::string vaw(64, '\0');
  vaw[57] = '0';
  vaw += "RIFF";
  U32(&vaw, 4 + 8 + 16 + 8 + static_cast<unsigned>(pcm.size()));
  vaw += "WAVEfmt ";
  U32(&vaw, 16);
  vaw += Format(1, 11025);
  vaw += "data";
  U32(&vaw, static_cast<unsigned>(pcm.size()));
  vaw += pcm;
  ASSERT_EQ(RunVaw("make in.wav out.vaw"), 0) << ReadTextFile("err.txt");
  EXPECT_EQ(ReadTextFile("out.vaw"), vaw);

  // Show reads the bytes made by hand and not the tool's own output, so the two commands are
  // checked apart. At 22050 bytes a second, 200 bytes last 9.07 ms, printed as 9.
  dir.Write("hand.vaw", vaw);
  std::string out;
  ASSERT_EQ(RunVaw("show hand.vaw", &out), 0);
  EXPECT_EQ(out,
            "kind 0 (PCM)\n"
            "format 1 channels 1 rate 11025 bits 16 block 2 bytes/s 22050\n"
            "data size 200 payload 200\n"
            "engine: pcm 200 bytes, 9 ms\n");
}

TEST(VawTool, OggVorbisInAndOutIsWhatTheEngineDecodes) {
  ScratchDir dir;
  const SoundPcm sine = SineWave(2, 22050, 4410, 440, 9000);
  const std::vector<uint8_t> ogg = EncodeOggVorbis(sine);
  dir.Write("in.ogg", ogg);
  std::string wav = "RIFF";
  U32(&wav, 36 + static_cast<unsigned>(sine.bytes.size()));
  wav += "WAVEfmt ";
  U32(&wav, 16);
  wav += Format(2, 22050);
  wav += "data";
  U32(&wav, static_cast<unsigned>(sine.bytes.size()));
  wav.append(sine.bytes.begin(), sine.bytes.end());
  dir.Write("in.wav", wav);
  // One file takes the Ogg stream as given, the other is encoded by the tool from PCM. Both must
  // meet the same checks below.
  ASSERT_EQ(RunVaw("make in.ogg a.vaw"), 0) << ReadTextFile("err.txt");
  ASSERT_EQ(RunVaw("make in.wav b.vaw --ogg --quality 0.2"), 0) << ReadTextFile("err.txt");
  for (const char* name : {"a.vaw", "b.vaw"}) {
    const std::string bytes = ReadTextFile(name);
    // The sound data begins at 108: 64 header bytes, 12 of the RIFF head, 24 of the format chunk
    // and 8 of the "data" head. The size field is the last four of these, at 104.
    ASSERT_GT(bytes.size(), 108u) << name;
    EXPECT_EQ(bytes[57], '2') << name;
    EXPECT_EQ(bytes.substr(108, 4), "OggS") << name;
    CWaveBuffer w;
    ASSERT_EQ(w.LoadWave(std::fopen(name, "rb"), -1), 1) << name;
    EXPECT_EQ(w.Format().channels, 2) << name;
    EXPECT_EQ(w.Format().samplesPerSecond, 22050u) << name;
    // The "data" size is the PCM the decoder makes: the whole sound.
    const uint32_t field = static_cast<uint8_t>(bytes[104]) | static_cast<uint8_t>(bytes[105]) << 8 |
                           static_cast<uint8_t>(bytes[106]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(bytes[107])) << 24;
    EXPECT_EQ(w.PcmSize(), field) << name;
    // The length may differ from the source by 4096 frames of 4 bytes, while the size field above
    // has to match exactly.
    EXPECT_NEAR(static_cast<double>(w.PcmSize()), static_cast<double>(sine.bytes.size()), 4096.0 * 4) << name;
  }
  std::string out;
  ASSERT_EQ(RunVaw("show a.vaw", &out), 0);
  EXPECT_NE(out.find("kind 2 (Ogg Vorbis)\nformat 1 channels 2 rate 22050 bits 16 block 4 bytes/s 88200\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("engine: pcm "), std::string::npos) << out;
}

TEST(VawTool, PacksAndRefusals) {
  ScratchDir dir;
  dir.Write("gd0001.vaw", VawImage(ConstantWave(1, 8000, 80, 5)));
  dir.Write("gd0002.vaw", VawImage(ConstantWave(1, 8000, 40, 6)));
  dir.MakeDir("pack");
  ASSERT_EQ(RunVaw("pack pack gd gd0001.vaw gd0002.vaw"), 0) << ReadTextFile("err.txt");
  const std::string vtb = ReadTextFile("pack/gd.vtb");
  ASSERT_EQ(vtb.size(), 36u);
  // The length 8 is needed: without it the string would end at the first zero and lose the padding
  // of the name.
  EXPECT_EQ(vtb.substr(0, 8), std::string("gd0001\0\0", 8));
  // The pack is the voice files end to end, in the order of the arguments, with nothing between
  // them.
  EXPECT_EQ(ReadTextFile("pack/gd.vpk"), ReadTextFile("gd0001.vaw") + ReadTextFile("gd0002.vaw"));

  std::string wav24 = "RIFF";
  // Written out by hand because Format knows only 16 bits. The sizes and rates agree with each
  // other (8000 * 3 = 24000), so the sample depth is what the tool has to refuse.
  U32(&wav24, 36 + 6);
  wav24 += "WAVEfmt ";
  U32(&wav24, 16);
  U16(&wav24, 1);
  U16(&wav24, 1);
  U32(&wav24, 8000);
  U32(&wav24, 24000);
  U16(&wav24, 3);
  U16(&wav24, 24);
  wav24 += "data";
  U32(&wav24, 6);
  wav24 += std::string(6, '\1');
  dir.Write("deep.wav", wav24);
  dir.Write("text.wav", "hello");
  // The last case names an in.wav that this folder does not have, yet expects 2: the missing
  // argument has to be noticed before the missing file.
  const struct {
    const char* args;
    int status;
    const char* says;
  } cases[] = {
      {"make deep.wav x.vaw", 1, "24-bit samples"},
      {"make text.wav x.vaw", 1, "not a WAV file"},
      {"make nosuch.wav x.vaw", 1, "no file nosuch.wav"},
      {"make gd0001.vaw nofolder/x.vaw", 1, "no folder nofolder"},
      {"pack pack ab gd0001.vaw", 1, "does not begin with ab"},
      {"show text.wav", 1, "too short"},
      {"make in.wav", 2, "usage: zav-vaw"},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_EQ(RunVaw(c.args, nullptr, &err), c.status) << c.args;
    EXPECT_NE(err.find(c.says), std::string::npos) << c.args << ": " << err;
  }
}

}  // namespace
