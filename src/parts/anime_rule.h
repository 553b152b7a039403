// The one anime frame rule of every animated part: a pattern count, a speed
// (ticks per frame) and a type turn a tick counter into the shown frame, the
// next frame and a cross-fade percent.
//
//   type 1 loop, 2 once (stops on the last frame), 3 ping-pong loop,
//   4 ping-pong once (ends on frame 0); 5-8 as 1-4 with a cross-fade between
//   frames; any other type loops like 1, cross-fading from 9 on.
//
// Button looks, anime pictures, the face, the game mouse cursor and the
// screens' own animations all step through it; nothing else computes frames.
#pragma once

struct AnimeParams {
  int pattern = 1;
  int speed = 1;
  int type = 1;
};

struct AnimeFrame {
  int shown = 0;
  int next = 0;
  int percent = 100;  // the share of the shown frame; the next gets the rest
};

// The frame count n: the pattern count, or 2p - 2 for the ping-pong types
// (at least 1). Pattern counts and speeds below 1 count as 1.
int AnimeFrameCount(const AnimeParams& a);
// n x speed: the ticks of one cycle.
int AnimeCycleLength(const AnimeParams& a);
// Types 2, 4, 6 and 8 run once.
bool AnimeIsOnce(int type);
// The frames and the percent at tick counter c (without advancing).
AnimeFrame AnimeFrameAt(const AnimeParams& a, int c);
// The counter after d more ticks: held at the cycle length for the once
// types, wrapped for the others. *ended (when given) is 1 when c + d reached
// or passed the cycle length.
int AnimeAdvance(const AnimeParams& a, int c, int d, int* ended = nullptr);

// The rule as a stand-alone stepper with no picture.
class CAnimeCounter {
 public:
  void Init();
  // Advances by d ticks, then computes the frames; 1 when c + d reached or
  // passed the cycle length (once per cycle of a loop, every step after the
  // end of a once animation).
  int Step(int d);

  int pattern = 1;
  int speed = 1;
  int type = 1;
  int count = 0;
  int shown = 0;
  int next = 0;
  int percent = 100;
};
