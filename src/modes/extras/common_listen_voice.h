// The voice gallery (mode 44, settings list "ListenVoice"): per character a
// list of voices with a text and an unlock rule; the player picks a
// character with radio buttons, turns pages and clicks an unlocked row to
// hear its voice. A voice counts as heard when the system file holds the
// character-voice bit of any take of its group in "spt\voiceflag.tbl".
// It returns to the extras menu, or lets the calling script go on.
#pragma once

#include <memory>
#include <vector>

#include "modes/extras/voice_flag_table.h"
#include "modes/play/play_screen.h"

class CCommonRadioButtonGroup;
class CNameList;

class CCommonListenVoice : public CPlayScreen {
 public:
  static constexpr int kMode = 44;
  // Rows have a fixed layout: row i at (100 + 30 i, 200 + 50 i), 300 x 40.
  static constexpr int kRowX = 100, kRowY = 200, kRowStepX = 30, kRowStepY = 50, kRowW = 300, kRowH = 40;
  // The character buttons take system pictures 3 + i, which stop at 199.
  static constexpr int kFirstPicture = 3;
  static constexpr int kMaxCharas = 197;
  static constexpr int kMaxBoxes = 3;

  struct Entry {
    int control = 0;  // the rule's number, or the variable number (-1 unknown)
    int record = -1;  // the voice's record in the table, -1 not looked up or not found
    int first = 0, last = 0;  // its group's records (0, 0 without a record)
    bool unlocked = false;
  };

  explicit CCommonListenVoice(CGameCallBack* game);
  ~CCommonListenVoice() override;

  int Calcu() override;
  int Print() override;
  int Init() override;

  void LoadVoiceFlagTable();
  int FindVoiceFlag(const char* name) const { return table_.Find(name); }
  void ReloadPictures();
  // The first visible row of the page holding the point, or -1.
  int HitRow(int x, int y) const;

  int CharaCount() const { return static_cast<int>(charas_.size()); }
  int EntryCount(int chara) const;
  const Entry& GetEntry(int chara, int k) const;
  // Word w (0 rule, 1 voice, 2 text) of entry k of a character, or null.
  const char* Word(int chara, int k, int w) const;
  int Chara() const { return chara_; }
  int Page() const { return page_; }
  int PageCount() const { return pageCount_; }
  int PerPage() const { return perPage_; }
  int Pointed() const { return pointed_; }
  // Rows shown on the current page.
  int RowsOnPage() const;
  CCommonRadioButtonGroup* CharaButtons() const { return charaButtons_.get(); }
  const CVoiceFlagTable& Table() const { return table_; }

 private:
  struct CharaList {
    std::unique_ptr<CNameList> list;
    std::vector<Entry> entries;
  };
  void LoadChara(int j);
  void ReportEntry(bool variable, const char* name, int j, int k);
  void EvaluateUnlocks();
  void SelectChara(int c);
  void PrintRow(int row);
  int LeaveGallery();

  CVoiceFlagTable table_;
  std::vector<CharaList> charas_;
  std::unique_ptr<CCommonRadioButtonGroup> charaButtons_;
  const char* unknownVoice_ = nullptr;
  int perPage_ = 10;
  int boxes_ = 0;
  int chara_ = 0, page_ = 0, pageCount_ = 1, pointed_ = -1;
};
