// The save slot display from any bytes: the same bytes are the list
// "dataFile" (the look of every slot) and, repeated, the slot's INFO and
// GAMESTATUS records and its thumbnail; the slot is then drawn with each
// cursor for a few frames. No read outside a picture or record, no
// overflow, no crash.
#include <cstdint>
#include <string>

#include "base/graphics/screen_buffer.h"
#include "base/lists/name_list.h"
#include "fuzz_support.h"
#include "saves/data_file_setup.h"
#include "modes/loadsave/load_save_slot.h"

namespace {

// A scratch game folder with one small picture under each name the seeds
// and the defaults ask for.
std::string MakeFolder() {
  const std::string dir = FuzzFolder("slot");
  if (!dir.empty()) FuzzPictures(dir, {40, 24, 0x00203040u, 5, 29}, {"ta_sl_font", "slot_pic", "slot_cur"});
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFolders* folders = FuzzFolderOnce(MakeFolder);
  if (!folders) return 0;
  auto byte = [&](size_t i) { return size ? data[i % size] : uint8_t{0}; };
  // In the scratch folder while the pictures load; back before libFuzzer
  // writes its corpus.
  HostSetCurrentFolder(folders->dir.c_str());
  auto* list = new CNameList(1024);
  list->AppendText(reinterpret_cast<const char*>(data), static_cast<int64_t>(size), "init\\dataFile.xtx");
  {
    CDataFileSetup setup(list);
    CLoadSaveSlot slot(nullptr, &setup, nullptr);
    slot.x = byte(0) % 80 - 16;
    slot.y = byte(1) % 64 - 16;
    slot.hasData = 1;
    for (size_t i = 0; i < sizeof slot.info; ++i) slot.info[i] = byte(i);
    for (size_t i = 0; i < sizeof slot.gameStatus; ++i) slot.gameStatus[i] = byte(i + 7);
    // A thumbnail only when small: the display's own sizes may be large.
    if (static_cast<int64_t>(slot.thumbWidth) * slot.thumbHeight <= 64 * 64) {
      slot.thumbnail.resize(static_cast<size_t>(slot.thumbWidth) * static_cast<size_t>(slot.thumbHeight));
      for (size_t i = 0; i < slot.thumbnail.size(); ++i) slot.thumbnail[i] = 0x01010101u * byte(i + 3);
    }
    if (byte(2) & 1) slot.gameVar.assign(32 + 4000, byte(5));
    slot.quickSaveEnable = byte(3) & 1;
    slot.quickLoadEnable = byte(3) >> 1 & 1;
    // File numbers around the quick slot's (a screen has at most a few
    // thousand slots).
    const int quick = setup.quickSlotNumber > 0 && setup.quickSlotNumber < 10000 ? setup.quickSlotNumber : 1;
    for (int f = 0; f < 10; ++f) {
      const uint8_t b = byte(static_cast<size_t>(f) * 13 + 4);
      CScreenBuffer::ClearDirtyRects();
      slot.PrintSlot(b % 4, f % 4 == 3 ? 0 : (b >> 3) % 4, b % 3 - 2 + quick, b >> 5 & 1, b >> 6 & 1);
    }
    for (int k = 0; k < CDataFileSetup::kAnimeCount; ++k) {
      SlotCursorAnime a = slot.Anime(k);
      for (int f = 0; f < 40; ++f) {
        const SlotCursorFrame fr = CalcCursorFrame(a);
        if (fr.current < 0 || fr.next < 0 || (a.pattern > 1 && (fr.current >= a.pattern || fr.next >= a.pattern)))
          std::abort();
        StepCursorAnime(&a);
      }
    }
  }
  HostSetCurrentFolder(folders->start.c_str());
  HostTakeBoxes();
  return 0;
}
