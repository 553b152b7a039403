// Pictures the picture-file tests share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/scratch.h"
#include "writers/dwq_writer.h"

// w x h pixels of at most 40 colours in bands; with `masked`, a mask that is
// non-zero exactly in columns 5..30 and rows 3..19 (values 1..255).
DwqImage FixtureImage(int w, int h, bool masked);

// A PNG written with libpng's own interface: colour type and bit depth as
// given, rows of raw samples (ceil(w * channels * depth / 8) bytes each,
// back to back), a palette for colour type 3.
std::vector<uint8_t> RawPng(int w, int h, int color_type, int depth, const std::vector<uint8_t>& rows,
                            const std::vector<uint32_t>& palette, bool interlaced = false);
// A kind '8' picture file around a PNG (its size from the PNG header).
std::vector<uint8_t> PngDwq(const std::vector<uint8_t>& png);

// The pixels of a JPEG decoded by our decoder alone (the decode must take).
std::vector<uint32_t> DecodedJpeg(const std::vector<uint8_t>& jpeg);

// A scratch folder with a "dwq" folder for each test, boxes kept; the
// picture loader's switches and pack tables are put back after it.
class PictureFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  ScratchDir dir_;
};
