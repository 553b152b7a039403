// What the benchmark programs share: the pictures their games and stages are
// made of, the frame loop over a running game, and the reference every
// frame is read against, one memcpy of a back buffer of the same size.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/graphics/picture.h"
#include "writers/dwq_writer.h"
#include "writers/headless_game.h"

// The mask of a bench picture: none, opaque throughout, or a rounded figure
// whose soft edge fades out.
enum class BenchMask { kNone, kOpaque, kOval };

// A picture file of w x h: a gradient over `tint`.
std::vector<uint8_t> BenchPicture(int w, int h, uint32_t tint, BenchMask mask = BenchMask::kNone,
                                  DwqKind kind = DwqKind::kPng);

// A loaded picture of w x h filled with a hash of each pixel's index and `seed`.
std::unique_ptr<CPicture> SeededPicture(int w, int h, uint32_t seed);

// One frame step a turn (`step`, else the game's frame) of the running game,
// reported as the bytes of a w x h back buffer.
void RunGameFrames(benchmark::State& state, HeadlessGame& game, int w, int h,
                   const std::function<void()>& step = {});

// The reference: one memcpy of a w x h back buffer a turn (`bytes`: reported
// as bytes processed).
void BackBufferCopy(benchmark::State& state, int w, int h, bool bytes = true);

// A case and its reference: zav_NAME runs `ours`, ref_NAME runs `reference`
// (calls on the benchmark's state `s`), both reported in microseconds.
#define ZAV_BENCH_PAIR(name, ours, reference)              \
  void zav_##name(benchmark::State& s) { ours; }           \
  void ref_##name(benchmark::State& s) { reference; }      \
  BENCHMARK(zav_##name)->Unit(benchmark::kMicrosecond);    \
  BENCHMARK(ref_##name)->Unit(benchmark::kMicrosecond);
