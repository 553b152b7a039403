// The mixer heard through the headless device: gains, pan, 3D, notifications
// and resampling, all on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "host/headless/headless_backend.h"
#include "host/headless/headless_sound.h"
#include "host/host_event.h"

namespace {

// Plays small generated buffers through a headless device and checks the samples and events that
// come out. A typical test starts a buffer, moves the virtual clock forward and then reads the
// captured stereo output or polls an event, so results don't depend on real time. The fixture
// gives each test a new device with capture on. Its helpers supply a constant signal and return
// the last frame heard, so an expected level is just the input value times the gains.
struct Mixer : ::testing::Test {
  void SetUp() override {
    HostUseHeadless(HostHeadlessOptions());
    device = std::make_unique<CHeadlessSoundDevice>();
    device->Capture(44100 * 10);
  }
  // A looped buffer holding one constant 16-bit value.
  std::unique_ptr<CHostSoundBuffer> Constant(int16_t value, int channels, bool is3D = false) {
    HostPcmFormat f{channels, 44100, 16};
    // 4,410 frames last 100 ms at 44,100 Hz; the byte size passed below is twice the sample count,
    // because samples are 16-bit.
    std::vector<int16_t> pcm(4410 * static_cast<size_t>(channels), value);
    std::unique_ptr<CHostSoundBuffer> b(device->CreateBuffer(f, static_cast<uint32_t>(pcm.size() * 2), is3D));
    EXPECT_TRUE(b->Write(0, pcm.data(), static_cast<uint32_t>(pcm.size() * 2)));
    return b;
  }
  // The last stereo frame mixed after `ms` more of the clock.
  std::pair<int, int> Hear(uint32_t ms) {
    // Output captured earlier is dropped first, so the frame returned belongs to this clock step.
    device->TakeCaptured();
    HostHeadlessAdvanceClock(ms);
    std::vector<int16_t> out = device->TakeCaptured();
    // This value lies outside the 16-bit range, so a missing capture fails the comparison instead
    // of indexing an empty vector.
    if (out.size() < 2) return {-99999, -99999};
    return {out[out.size() - 2], out[out.size() - 1]};
  }
  std::unique_ptr<CHeadlessSoundDevice> device;
};

// The gain is 10^(hundredths / 2000), and pan attenuates only the side it moves away from. With
// volume -600 and pan -600 the left is 16384 * 0.501 = 8211, while the right takes both cuts,
// 10^(-1200 / 2000) = 0.251, giving 4115.
TEST_F(Mixer, VolumeAndPanInHundredthsOfADecibel) {
  struct Case {
    int volume, pan, left, right;
  } cases[] = {
      {0, 0, 16384, 16384},        {-600, 0, 8211, 8211},       {-2000, 0, 1638, 1638},
      {-10000, 0, 0, 0},           {-20000, 0, 0, 0},           {0, 2000, 1638, 16384},
      {0, -2000, 16384, 1638},     {0, 10000, 0, 16384},        {-600, -600, 8211, 4115},
  };
  auto b = Constant(16384, 1);
  b->Play(true);
  for (const Case& c : cases) {
    b->SetVolume(c.volume);
    b->SetPan(c.pan);
    auto [l, r] = Hear(20);
    EXPECT_NEAR(l, c.left, 1) << c.volume << " " << c.pan;
    EXPECT_NEAR(r, c.right, 1) << c.volume << " " << c.pan;
  }
}

// Up to distance 1 the level is full, then it falls as 1 / distance: z = 2 halves 16384 to 8192.
// At x = 3 the near side gets 16384 / 3 = 5461 and the far side about 0.316 of that. Moving along
// y or z alone does not pan.
TEST_F(Mixer, ThreeDimensionalPositionFallsWithDistanceAndPansBySide) {
  auto b = Constant(16384, 2, true);
  b->Play(true);
  struct Case {
    float x, y, z;
    int left, right;
  } cases[] = {
      {0, 0, 0, 16384, 16384},   {0, 0, 0.5f, 16384, 16384}, {0, 0, 2, 8192, 8192},
      {0, -4, 0, 4096, 4096},    {3, 0, 0, 1726, 5461},      {-3, 0, 0, 5461, 1726},
  };
  for (const Case& c : cases) {
    b->Set3DPosition(c.x, c.y, c.z);
    auto [l, r] = Hear(20);
    EXPECT_NEAR(l, c.left, 2) << c.x << "," << c.y << "," << c.z;
    EXPECT_NEAR(r, c.right, 2) << c.x << "," << c.y << "," << c.z;
  }
  // A 2D buffer ignores the 3D position.
  auto flat = Constant(8000, 1);
  // The 3D buffer must be silent here, or its signal would be added to the 8000 expected below.
  b->Stop();
  flat->Play(true);
  flat->Set3DPosition(10, 0, 0);
  EXPECT_EQ(Hear(20), std::make_pair(8000, 8000));
}

TEST_F(Mixer, BuffersAddUpAndTheMasterGainScalesTheSum) {
  auto a = Constant(10000, 1);
  auto b = Constant(-4000, 2);
  a->Play(true);
  b->Play(true);
  EXPECT_EQ(Hear(20), std::make_pair(6000, 6000));
  device->SetMasterGain(0.5f);
  EXPECT_EQ(Hear(20), std::make_pair(3000, 3000));
  b->Stop();
  auto c = Constant(30000, 1);
  c->Play(true);
  // The master gain stays on the device until changed. At 0.5 the sum 10000 + 30000 would come out
  // as 20000 and never reach the clipping limit.
  device->SetMasterGain(1.0f);
  EXPECT_EQ(Hear(20), std::make_pair(32767, 32767));  // clipped
}

TEST_F(Mixer, NotificationsFireAtTheirOffsetsAtTheStartAndAtTheStop) {
  HostPcmFormat f{2, 44100, 16};
  const uint32_t size = 4410 * 4;  // 100 ms
  std::unique_ptr<CHostSoundBuffer> b(device->CreateBuffer(f, size, false));
  CHostEvent start, half, stop;
  ASSERT_TRUE(b->SetNotifications({0, size / 2, kHostNotifyStop}, {&start, &half, &stop}));
  // An offset equal to the size is already past the last byte. The refused call leaves the earlier
  // notifications in place, as the waits below show.
  EXPECT_FALSE(b->SetNotifications({size}, {&start}));
  b->Play(true);
  EXPECT_TRUE(start.Wait(0));  // at once: playback starts at offset 0
  HostHeadlessAdvanceClock(40);
  EXPECT_FALSE(half.Wait(0));
  HostHeadlessAdvanceClock(20);
  EXPECT_TRUE(half.Wait(0));
  // The successful wait above consumed the signal, so a true result here would mean a second
  // firing.
  EXPECT_FALSE(start.Wait(0));
  HostHeadlessAdvanceClock(50);  // wraps
  EXPECT_TRUE(start.Wait(0));
  // After 110 ms the 100 ms loop is 10 ms into its second pass: 441 frames of 4 bytes, with one
  // such step of tolerance.
  EXPECT_NEAR(static_cast<int>(b->GetPosition()), 4 * 441, 4 * 441);
  EXPECT_EQ(b->GetPosition() % 4, 0u);
  b->Stop();
  EXPECT_TRUE(stop.Wait(0));
  // Resuming from the middle does not fire the start notification.
  b->Play(true);
  EXPECT_FALSE(start.Wait(0));
}

TEST_F(Mixer, OtherRatesAndSampleSizesAreResampledToTheOutput) {
  // 8-bit mono at 22,050 Hz: 0xC0 is half scale, 2,205 frames last 100 ms.
  HostPcmFormat f{1, 22050, 8};
  std::unique_ptr<CHostSoundBuffer> b(device->CreateBuffer(f, 2205, false));
  std::vector<uint8_t> pcm(2205, 0xC0);
  ASSERT_TRUE(b->Write(0, pcm.data(), 2205));
  EXPECT_FALSE(b->Write(1, pcm.data(), 2205));
  CHostEvent stop;
  b->SetNotifications({kHostNotifyStop}, {&stop});
  device->TakeCaptured();
  b->Play(false);
  // 200 ms is twice the sound's length, so the capture holds 4,410 frames of sound followed by
  // silence, and the natural end also signals the stop event.
  HostHeadlessAdvanceClock(200);
  std::vector<int16_t> out = device->TakeCaptured();
  ASSERT_EQ(out.size(), 8820u * 2);
  size_t heard = 0;
  for (size_t i = 0; i < out.size(); i += 2) {
    if (out[i] != 0) {
      EXPECT_EQ(out[i], 16384);
      ++heard;
    }
  }
  EXPECT_EQ(heard, 4410u);
  EXPECT_TRUE(stop.Wait(0));
  EXPECT_FALSE(b->IsPlaying());
  EXPECT_EQ(b->GetPosition(), 0u);

  // A 24-bit ramp at 88.2 kHz keeps every second frame.
  HostPcmFormat g{1, 88200, 24};
  std::unique_ptr<CHostSoundBuffer> ramp(device->CreateBuffer(g, 3 * 8, false));
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 8; ++i) {
    // The factor 256 puts i * 1000 in the upper 16 bits of the 24-bit sample, so frame 2 should
    // come out as exactly 2000.
    const int32_t v = i * 1000 * 256;
    bytes.push_back(static_cast<uint8_t>(v));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
    bytes.push_back(static_cast<uint8_t>(v >> 16));
  }
  ramp->Write(0, bytes.data(), 24);
  ramp->Play(false);
  HostHeadlessAdvanceClock(1);
  out = device->TakeCaptured();
  ASSERT_GE(out.size(), 8u);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[2], 2000);
  EXPECT_EQ(out[4], 4000);
  EXPECT_EQ(out[6], 6000);
}

TEST_F(Mixer, RefusesFormatsItCannotPlayAndOutlivesItsBuffers) {
  EXPECT_EQ(device->CreateBuffer(HostPcmFormat{3, 44100, 16}, 600, false), nullptr);
  EXPECT_EQ(device->CreateBuffer(HostPcmFormat{2, 44100, 12}, 600, false), nullptr);
  EXPECT_EQ(device->CreateBuffer(HostPcmFormat{2, 0, 16}, 600, false), nullptr);
  // Three bytes are less than one 4-byte stereo frame.
  EXPECT_EQ(device->CreateBuffer(HostPcmFormat{2, 44100, 16}, 3, false), nullptr);
  CHostSoundBuffer* orphan = device->CreateBuffer(HostPcmFormat{2, 44100, 16}, 400, false);
  orphan->Play(true);
  // The buffer is still playing when its device goes away; the caller owns it and must still be
  // able to use and delete it.
  device.reset();
  orphan->SetVolume(-100);
  orphan->Stop();
  delete orphan;
}

}  // namespace
