// The message window family from any settings list text (the same bytes are
// the lists "messageWindow", "messageCursor", "gameMouse", "face" and
// "notice"), stepped and drawn for a few frames with choices, points and
// notices taken from the bytes; then the bytes as the face and okikae
// records of a save slot: no read outside a table, no crash, and every
// replacement string ends inside its entry.
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "base/graphics/all_geo.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/name_list.h"
#include "fuzz_support.h"
#include "parts/floating_layer_back.h"
#include "parts/okikae_data.h"
#include "parts/window/common_message_window.h"
#include "parts/window/face_control.h"
#include "parts/window/game_mouse.h"
#include "parts/window/message_cursor.h"
#include "parts/window/notice.h"

namespace {

const char* const kLists[] = {"messageWindow", "messageCursor", "gameMouse", "face", "notice"};

// A scratch game folder with small pictures of the default names.
std::string MakeFolder() {
  const std::string dir = FuzzFolder("window");
  if (dir.empty()) return "";
  HostCreateFolders((dir + "/init").c_str());
  FuzzPictures(dir, {24, 16, 0x00102030u, 7, 37},
               {"ta_meswin", "ta_namewin", "mes_cur", "ta_mouse", "ta_sys_face1", "ta_notice"});
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFolders* folders = FuzzFolderOnce(MakeFolder);
  if (!folders) return 0;
  static CAllGeo* const geo = new CAllGeo;  // the sparks' box painter
  (void)geo;
  for (const char* l : kLists) FuzzWriteFile(folders->dir + "/init/" + l + ".xtx", data, size);
  auto byte = [&](size_t i) { return size ? data[i % size] : 0; };

  CNameList faces(64);
  static const char kFaces[] = "0 none 1 aki 2 ren 3 mio";
  faces.AppendText(kFaces, sizeof kFaces - 1, "spt\\facelist.xtx");
  CFloatingLayerBack store;
  // In the scratch folder for the whole run, so that pictures asked for by
  // changed choices load too; back before libFuzzer writes its corpus.
  HostSetCurrentFolder(folders->dir.c_str());
  CNameList::ResetInit2State();
  CCommonMessageWindow window;
  CMessageCursor cursor(&store);
  CGameMouse mouse(&store);
  CNotice notice(&store);
  CFaceControl face(&faces);

  const char* speakers[] = {"aki", "REN", "mio", "nobody", ""};
  for (size_t f = 0; f < 12; ++f) {
    const uint8_t b = byte(f * 5 + 1), c = byte(f * 11 + 3);
    window.configIndex = b % 5 - 1;
    window.scriptIndex = c % 7 - 2;
    window.fontTypeIndex = (b ^ c) % 4;
    window.percent = c % 120 - 10;
    if (f % 2)
      window.PrintAt(1, b & 1, b % 80 - 8, c % 60 - 6);
    else
      window.Print(1, c & 1, b % 9 - 4, c % 9 - 4);
    cursor.configIndex = b % 3 - 1;
    cursor.scriptIndex = c % 3 - 1;
    cursor.SetPosition(b % 90 - 10, c % 70 - 10);
    cursor.Calcu(b % 4);
    cursor.Print(static_cast<int>(f % 4), 1);
    mouse.scriptIndex = c % 4 - 1;
    mouse.specialMode = b % 3;
    mouse.Calcu(1 + c % 3);
    mouse.Print(b % 80 - 8, c % 60 - 6, 0, 1);
    notice.Add(b % 4 - 1);
    notice.Calcu(1);
    face.SetFaceType(b % 6 - 1, c % 5 - 1);
    if (f == 3) face.SetForcedFace(static_cast<int>(static_cast<uint32_t>(b) << 16 | c % 5));
    face.Print(speakers[(b + c) % 5]);
    store.RestoreAll();
  }

  // The bytes as a save's records: as they are (short ones are refused) and
  // repeated to the okikae record's size.
  std::string record;
  while (size && record.size() < static_cast<size_t>(COkikaeData::kRecordBytes))
    record.append(reinterpret_cast<const char*>(data), size);
  COkikaeData okikae(0, byte(0) & 1);
  for (const auto& [bytes, n] : {std::pair<const char*, long long>{reinterpret_cast<const char*>(data), size},
                                 std::pair<const char*, long long>{record.data(), record.size()}}) {
    LoadSubData(&face, bytes, n, 0);
    face.Print("aki");
    face.Print("ren");
    LoadSubData(&okikae, bytes, n, 0);
    for (int i = 0; i < COkikaeData::kCount; ++i)
      if (std::strlen(okikae.GetOkikae(i)) > 32) std::abort();
  }
  HostSetCurrentFolder(folders->start.c_str());
  HostTakeBoxes();
  return 0;
}
