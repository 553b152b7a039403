// A small back buffer in a scratch game folder where the test writes the
// parts' settings lists ("init\NAME.xtx") and their pictures
// ("sys\NAME" as picture files), for the message window family.
#pragma once

#include <functional>
#include <string>

#include "host/host_dialog.h"
#include "parts/parts_fixture.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"

class WindowTest : public PartsTest {
 protected:
  void SetUp() override {
    PartsTest::SetUp();
    HostSetBoxEcho(false);
    CNameList::ResetInit2State();
    dir_ = std::make_unique<ScratchDir>();
  }
  void TearDown() override {
    dir_.reset();
    HostTakeBoxes();
    HostSetBoxEcho(true);
    PartsTest::TearDown();
  }

  void WriteList(const std::string& name, const std::string& text) const {
    dir_->Write("init/" + name + ".xtx", text + "\n");
  }
  // "sys\NAME": w x h pixels of colour(x, y), fully opaque through a mask
  // unless mask says otherwise.
  void WritePicture(const std::string& name, int w, int h, const std::function<uint32_t(int, int)>& colour,
                    const std::function<uint8_t(int, int)>& mask = nullptr) const {
    dir_->Write("dwq/sys/" + name + ".dwq",
                BuildDwq(DwqKind::kBmp, PaintedDwqImage(w, h, colour, mask ? mask : OpaqueMask)));
  }
  // A strip of cells of w x h, cell c filled with Cell(c).
  void WriteStrip(const std::string& name, int cells, int w, int h) const {
    WritePicture(name, cells * w, h, [w](int x, int) { return Cell(x / w); });
  }
  static uint32_t Cell(int c) { return 0x00101010u * static_cast<uint32_t>(c + 1); }

  std::unique_ptr<ScratchDir> dir_;
};
