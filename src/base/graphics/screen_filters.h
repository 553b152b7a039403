// The whole-screen filters: each changes the back buffer's pixels in place,
// over the whole screen (Apply) or, for four of them, over a rectangle of it
// (ApplyRect, clipped to the screen first). Percentages are limited to
// 0..100 before use. Every pixel of the area is filtered, the last ones of
// the buffer included.
#pragma once

// Multiplies blue, green and red by percentages; the fourth byte becomes 0.
// green -1 takes the red value, blue -1 the green value.
class CMulti {
 public:
  virtual ~CMulti() = default;
  virtual void Apply(int red, int green, int blue);
  virtual void ApplyRect(int x, int y, int width, int height, int red, int green, int blue);
};

// Adds (positive) or subtracts (negative) -255..255 per colour channel with
// saturation; the fourth byte is kept. green -9999 takes the red value, blue
// -9999 the green value.
class CAddSub {
 public:
  virtual ~CAddSub() = default;
  virtual void Apply(int red, int green, int blue);
  virtual void ApplyRect(int x, int y, int width, int height, int red, int green, int blue);
};

// Grey from the colour channels; the fourth byte becomes 0.
class CGrey {
 public:
  virtual ~CGrey() = default;
  virtual void Apply();
  virtual void ApplyRect(int x, int y, int width, int height);
};

// Inverts blue, green and red; the fourth byte is kept.
class CNega {
 public:
  virtual ~CNega() = default;
  virtual void Apply();
  virtual void ApplyRect(int x, int y, int width, int height);
};

// Moves every byte towards a grey tinted by a tone, by level/256 (0..256).
class CLayerSepia {
 public:
  virtual ~CLayerSepia() = default;
  virtual void Apply(int level, int red, int green, int blue);
};

// Moves every byte, the fourth included, towards the grey by level/256.
class CLayerGrey {
 public:
  virtual ~CLayerGrey() = default;
  virtual void Apply(int level);
};

// Scales the screen by screenLevel % and adds colourLevel % of a colour
// (-1: 100 - screenLevel), saturated at 255. green -1 takes the red value,
// blue -1 the green value.
class CFade {
 public:
  virtual ~CFade() = default;
  virtual void Apply(int screenLevel, int red, int green, int blue, int colourLevel);
  // The same over the screen rows top <= y < bottom only.
  virtual void ApplyRows(int top, int bottom, int screenLevel, int red, int green, int blue, int colourLevel);
};

// Fills the screen with one colour. green -1 takes the red value, blue -1
// the green value.
class CFillScreen {
 public:
  virtual ~CFillScreen() = default;
  virtual void Apply(int red, int green, int blue);
};
