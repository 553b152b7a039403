// The save thumbnail: the back buffer reduced by box averaging (132 x 100
// for an 800 x 600 screen), with an interface picture optionally blended
// over it through its mask.
#pragma once

#include <cstdint>

class CPicture;

class CThumbnail {
 public:
  // 800 x 600 screen, 132 x 100 thumbnail, factor 6, exact.
  CThumbnail() = default;

  // The window size, the thumbnail size and the factor from the settings
  // (sizes below 1 count as 1); then SetScale.
  void Setup(int screen_width, int screen_height, int thumb_width, int thumb_height, int factor);
  // Stores n and sets the exact flag when the screen divided by n is the
  // thumbnail (n below 1 counting as 1), or for factor 6 with an 800 x 600
  // screen and a 132 x 100 thumbnail. Factors outside 2..11 never take the
  // exact path: its 16-bit sums and multipliers hold only for those.
  void SetScale(int n);

  // Thumbnail width x height pixels, rows without padding, from the screen
  // (screen width x height pixels). Exact: the centred area in n x n blocks;
  // it falls back to the general form when the exact path does not apply.
  void MakeExact(const uint32_t* screen, uint32_t* thumb) const;
  // Any size: boxes of (screen / thumbnail) pixels starting at i * screen /
  // thumbnail.
  void MakeGeneral(const uint32_t* screen, uint32_t* thumb) const;
  // The thumbnail service's choice between the two.
  void Make(const uint32_t* screen, uint32_t* thumb) const;
  // Blends the picture over the thumbnail from their top-left corners
  // through its mask (weight mask / 2 of 127). A picture without a mask
  // plane, or an 8-bit one, is refused (0).
  int BlendToPicture(uint32_t* thumb, const CPicture* picture) const;

  int ScreenWidth() const { return screen_width_; }
  int ScreenHeight() const { return screen_height_; }
  int Width() const { return thumb_width_; }
  int Height() const { return thumb_height_; }
  int Factor() const { return factor_; }
  bool Exact() const { return exact_ != 0; }

 private:
  int32_t screen_width_ = 800;
  int32_t screen_height_ = 600;
  int32_t thumb_width_ = 132;
  int32_t thumb_height_ = 100;
  int32_t factor_ = 6;
  int32_t exact_ = 1;
};
